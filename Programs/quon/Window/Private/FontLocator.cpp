/*
 * Asks fontconfig for the best match to a family name and accepts the file it names only if this
 * process can read it, so callers get a usable path or an error message.
 */
#include "FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <unistd.h>

namespace
{
	// The matched font's file, empty when fontconfig has none.
	std::string MatchFontFile(const std::string& Family)
	{
		FcConfig* Config = FcInitLoadConfigAndFonts();
		if (!Config)
		{
			return std::string();
		}
		FcPattern* Pattern = FcNameParse(reinterpret_cast<const FcChar8*>(Family.c_str()));
		std::string FilePath;
		if (Pattern)
		{
			// Both substitutions must precede the match: they fill in the configured aliases and
			// default properties that it compares.
			FcConfigSubstitute(Config, Pattern, FcMatchPattern);
			FcDefaultSubstitute(Pattern);
			FcResult Result = FcResultNoMatch;
			if (FcPattern* Match = FcFontMatch(Config, Pattern, &Result))
			{
				FcChar8* File = nullptr;
				if (FcPatternGetString(Match, FC_FILE, 0, &File) == FcResultMatch && File)
				{
					// File points into Match, so the path is copied before Match is destroyed.
					FilePath = reinterpret_cast<const char*>(File);
				}
				FcPatternDestroy(Match);
			}
			FcPatternDestroy(Pattern);
		}
		FcConfigDestroy(Config);
		return FilePath;
	}
}

bool FFontLocator::FindFontFile(const std::string& Family, std::string& OutFilePath, std::string& OutError)
{
	OutFilePath = MatchFontFile(Family);
	if (OutFilePath.empty() || access(OutFilePath.c_str(), R_OK) != 0)
	{
		OutError = "no font found for \"" + Family + "\": fontconfig names no readable font file (install fonts-dejavu-core)";
		return false;
	}
	return true;
}
