#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FContentLoader;

// What every fuzz target shares: the object system started once with the
// game's classes and the project's content, a quiet log, and the rule that a
// rejected input is told apart by a message naming its file.
struct FFuzzSupport
{
	// Once per process, before the first input.
	static void StartEngine();
	static FContentLoader& GetContentLoader();

	static std::string ToText(const uint8_t* Data, size_t Size) { return std::string(reinterpret_cast<const char*>(Data), Size); }

	// Ends the process (a finding) when a parser refused an input without
	// saying why, or without naming the file the input came from.
	static void CheckOutcome(bool bAccepted, const std::string& Error, const std::string& FileName);
};
