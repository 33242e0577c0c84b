/*
 * Reads the purge interval in seconds from one config section, where IntervalKey is the one key
 * accepted; if several entries carry it, the last one wins.
 */
#include "Launch/GarbageCollectionSettings.h"

#include "Launch/ConfigFile.h"
#include "Misc/QuotedValue.h"
#include "TextUtils.h"

bool FGarbageCollectionSettings::Read(const FConfigFile& Config, std::string& OutError)
{
	const FConfigFile::FSection* Section = Config.FindSection(SectionName);
	if (!Section)
	{
		return true;
	}
	for (const FConfigFile::FEntry& Entry : Section->Entries)
	{
		if (Entry.Key != IntervalKey)
		{
			OutError = Config.FormatError(Entry.Line, "unknown setting " + QuoteValue(Entry.Key) + " in [" + SectionName + "]");
			return false;
		}
		float Seconds = 0.f;
		// 0 passes and -1 is refused. The number goes into a local first, so a refused value never
		// reaches the member.
		if (!FTextUtils::ParseFloat(FTextUtils::StripQuotes(Entry.Value), Seconds) || Seconds < 0.f)
		{
			OutError = Config.FormatError(Entry.Line, Entry.Key + " must be a number of seconds, 0 or more, not " + QuoteValue(Entry.Value));
			return false;
		}
		TimeBetweenPurgingPendingKillObjects = Seconds;
	}
	return true;
}
