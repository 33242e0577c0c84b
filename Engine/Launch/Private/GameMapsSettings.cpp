/*
 * Copies the two default settings of one config section into members, and beside each the
 * "file:line" it came from. An unknown key or an empty value ends the reading with an error that
 * names its line.
 */
#include "Launch/GameMapsSettings.h"

#include "Launch/ConfigFile.h"
#include "Misc/QuotedValue.h"
#include "TextUtils.h"

bool FGameMapsSettings::Read(const FConfigFile& Config, std::string& OutError)
{
	const FConfigFile::FSection* Section = Config.FindSection(SectionName);
	if (!Section)
	{
		// A config without the section is no error: both settings keep what they held.
		return true;
	}
	for (const FConfigFile::FEntry& Entry : Section->Entries)
	{
		const bool bGameMode = Entry.Key == "GlobalDefaultGameMode";
		std::string* Setting = bGameMode ? &GlobalDefaultGameMode : Entry.Key == "GameDefaultMap" ? &GameDefaultMap : nullptr;
		if (!Setting)
		{
			OutError = Config.FormatError(Entry.Line, "unknown setting " + QuoteValue(Entry.Key) + " in [" + SectionName + "]");
			return false;
		}
		*Setting = std::string(FTextUtils::StripQuotes(Entry.Value));
		(bGameMode ? GlobalDefaultGameModePlace : GameDefaultMapPlace) = Config.GetFileName() + ":" + std::to_string(Entry.Line);
		// Tested after the quotes are stripped, since that is the text that gets used.
		if (Setting->empty())
		{
			OutError = Config.FormatError(Entry.Line, Entry.Key + " is empty");
			return false;
		}
	}
	return true;
}
