#pragma once

#include <string>

// Finds a font file for a family through fontconfig.
struct FFontLocator
{
	// False, with OutError naming the family, when fontconfig has no font file
	// for it (not even a substitute) or the file it names is not there.
	static bool FindFontFile(const std::string& Family, std::string& OutFilePath, std::string& OutError);
};
