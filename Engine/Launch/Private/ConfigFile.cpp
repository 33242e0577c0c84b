/*
 * Reads ini text into sections of key and value entries, each with its line number. Read fetches
 * the file and hands its text to Parse, which passes it line by line to ParseLine: a header
 * selects the current section, and the lines after it add entries there. A plain assignment
 * replaces what the key had, while one that starts with '+' adds to it. FindEntries returns
 * pointers into the stored sections, so a new Parse invalidates them.
 */
#include "Launch/ConfigFile.h"

#include "Misc/QuotedValue.h"
#include "TextUtils.h"

#include <algorithm>
#include <sstream>

bool FConfigFile::Read(const std::string& Path, std::string& OutError)
{
	std::string Text;
	if (!FTextUtils::ReadFile(Path, Text, OutError))
	{
		return false;
	}
	return Parse(Text, Path, OutError);
}

bool FConfigFile::Parse(const std::string& Text, const std::string& InFileName, std::string& OutError)
{
	// Set before any line is parsed, because FormatError puts it in front of each message.
	FileName = InFileName;
	Sections.clear();
	std::istringstream Stream(Text);
	std::string Line;
	// Points into Sections. Adding a section may move the others, but the header that adds one
	// also sets this pointer anew.
	FSection* CurrentSection = nullptr;
	for (int32 LineNumber = 1; std::getline(Stream, Line); ++LineNumber)
	{
		if (!ParseLine(Line, LineNumber, CurrentSection, OutError))
		{
			return false;
		}
	}
	return true;
}

bool FConfigFile::ParseSectionHeader(std::string_view Text, int32 LineNumber, FSection*& CurrentSection, std::string& OutError)
{
	// A lone "[" fails here, so the text has at least two characters below and size() - 2 cannot
	// wrap.
	if (Text.back() != ']')
	{
		OutError = FormatError(LineNumber, "unterminated section header " + QuoteValue(Text));
		return false;
	}
	const std::string_view Name = FTextUtils::Trim(Text.substr(1, Text.size() - 2));
	if (Name.empty())
	{
		OutError = FormatError(LineNumber, "empty section name");
		return false;
	}
	// A header that appears again reopens its section instead of starting a second one.
	CurrentSection = &FindOrAddSection(std::string(Name));
	return true;
}

bool FConfigFile::ParseLine(const std::string& Line, int32 LineNumber, FSection*& CurrentSection, std::string& OutError)
{
	std::string Reason;
	if (!FTextUtils::CheckNoNul(Line, Reason))
	{
		OutError = FormatError(LineNumber, Reason);
		return false;
	}
	const std::string_view Text = FTextUtils::Trim(Line);
	// A semicolon starts a comment only at the front of a line; after a value it is part of the
	// value.
	if (Text.empty() || Text.front() == ';')
	{
		return true;
	}
	if (Text.front() == '[')
	{
		return ParseSectionHeader(Text, LineNumber, CurrentSection, OutError);
	}
	// The first '=' separates, so "A=B=C" gives the key "A" and the value "B=C".
	const size_t Equals = Text.find('=');
	if (Equals == std::string_view::npos)
	{
		OutError = FormatError(LineNumber, "expected Key=Value, got " + QuoteValue(Text));
		return false;
	}
	const bool bAppend = Text.front() == '+';
	// For "+Key=V" Equals is 4, and the key is the 3 characters from index 1.
	const std::string Key(FTextUtils::Trim(Text.substr(bAppend ? 1 : 0, Equals - (bAppend ? 1 : 0))));
	if (Key.empty())
	{
		OutError = FormatError(LineNumber, "missing key before '='");
		return false;
	}
	if (!CurrentSection)
	{
		OutError = FormatError(LineNumber, QuoteValue(Key) + " comes before any [Section] header");
		return false;
	}
	if (!bAppend)
	{
		// This also drops entries added with '+': after "A=1", "+A=2" and "A=3" only 3 remains.
		std::erase_if(CurrentSection->Entries, [&Key](const FEntry& Entry) { return Entry.Key == Key; });
	}
	CurrentSection->Entries.push_back(FEntry{Key, std::string(FTextUtils::Trim(Text.substr(Equals + 1))), LineNumber});
	return true;
}

FConfigFile::FSection& FConfigFile::FindOrAddSection(const std::string& Name)
{
	if (const FSection* Found = FindSection(Name))
	{
		// The cast only removes the const that FindSection added; this method is not const, so the
		// section may be changed.
		return const_cast<FSection&>(*Found);
	}
	Sections.push_back(FSection{Name, {}});
	return Sections.back();
}

const FConfigFile::FSection* FConfigFile::FindSection(const std::string& Name) const
{
	const auto Found = std::find_if(Sections.begin(), Sections.end(), [&Name](const FSection& Section) { return Section.Name == Name; });
	return Found == Sections.end() ? nullptr : &*Found;
}

std::vector<const FConfigFile::FEntry*> FConfigFile::FindEntries(const std::string& SectionName, const std::string& Key) const
{
	std::vector<const FEntry*> Found;
	if (const FSection* Section = FindSection(SectionName))
	{
		for (const FEntry& Entry : Section->Entries)
		{
			if (Entry.Key == Key)
			{
				Found.push_back(&Entry);
			}
		}
	}
	return Found;
}

std::string FConfigFile::FormatError(int32 Line, const std::string& Message) const
{
	return FileName + ":" + std::to_string(Line) + ": " + Message;
}
