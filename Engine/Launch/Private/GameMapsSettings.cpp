#include "Launch/GameMapsSettings.h"

#include "Launch/ConfigFile.h"

namespace
{
	std::string Unquoted(const std::string& Value)
	{
		if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
		{
			return Value.substr(1, Value.size() - 2);
		}
		return Value;
	}
}

bool FGameMapsSettings::Read(const FConfigFile& Config, std::string& OutError)
{
	const FConfigFile::FSection* Section = Config.FindSection(SectionName);
	if (!Section)
	{
		return true;
	}
	for (const FConfigFile::FEntry& Entry : Section->Entries)
	{
		std::string* Setting = Entry.Key == "GlobalDefaultGameMode" ? &GlobalDefaultGameMode : Entry.Key == "GameDefaultMap" ? &GameDefaultMap : nullptr;
		if (!Setting)
		{
			OutError = Config.FormatError(Entry.Line, "unknown setting '" + Entry.Key + "' in [" + SectionName + "]");
			return false;
		}
		*Setting = Unquoted(Entry.Value);
		if (Setting->empty())
		{
			OutError = Config.FormatError(Entry.Line, Entry.Key + " is empty");
			return false;
		}
	}
	return true;
}
