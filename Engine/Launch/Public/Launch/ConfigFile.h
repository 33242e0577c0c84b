#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One ini file in the engine's syntax: "[Section]" headers, "Key=Value" lines
// (a later one replaces the earlier values of the key), "+Key=Value" lines
// (appended to the key's values) and ";" comments. Entries keep their line
// numbers so that the readers of the values can point at a bad one.
class FConfigFile
{
public:
	struct FEntry
	{
		std::string Key;
		std::string Value;
		int32 Line = 0;
	};

	struct FSection
	{
		std::string Name;
		std::vector<FEntry> Entries; // file order
	};

	// A missing or unreadable file is an error.
	bool Read(const std::string& Path, std::string& OutError);
	// Text as though read from InFileName, which the messages name.
	bool Parse(const std::string& Text, const std::string& InFileName, std::string& OutError);

	const FSection* FindSection(const std::string& Name) const;
	// The entries of Key in the section, in file order; empty when there are none.
	std::vector<const FEntry*> FindEntries(const std::string& SectionName, const std::string& Key) const;

	// "FILE:LINE: Message", the form of every configuration error.
	std::string FormatError(int32 Line, const std::string& Message) const;
	const std::string& GetFileName() const { return FileName; }

private:
	FSection& FindOrAddSection(const std::string& Name);
	bool ParseLine(const std::string& Line, int32 LineNumber, FSection*& CurrentSection, std::string& OutError);
	// Text is a trimmed line that starts with '['.
	bool ParseSectionHeader(std::string_view Text, int32 LineNumber, FSection*& CurrentSection, std::string& OutError);

	std::string FileName;
	std::vector<FSection> Sections;
};
