#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

// Small text helpers shared by the readers of configuration, scripts and content.
struct FTextUtils
{
	static std::string_view Trim(std::string_view Text);
	// Whitespace-separated words.
	static std::vector<std::string> SplitWords(std::string_view Text);
	// The whole text as a number; false for anything else, trailing junk included.
	static bool ParseFloat(std::string_view Text, float& OutValue);
	// from_chars refuses a leading '+', which people write in front of scales.
	static std::string_view WithoutPlus(std::string_view Text);
	static bool ParseInt(std::string_view Text, int32& OutValue);
	// False, with the reason, when a line of a text file holds a NUL byte,
	// which would silently end any name or key read from it.
	static bool CheckNoNul(std::string_view Line, std::string& OutReason);
	// Text without one pair of surrounding double quotes, if it has them.
	static std::string_view StripQuotes(std::string_view Text);
	// A regular file's whole contents, without a leading UTF-8 byte order mark; false, with
	// "PATH: cannot read the file" and the reason (none for a missing file), for anything else.
	// FIFOs, devices and folders are refused without blocking on them.
	static bool ReadFile(const std::string& Path, std::string& OutText, std::string& OutError);
	// True only when nothing is at the path, or the name is too long to be
	// there. A file that may not be looked up (no permission, a loop of links)
	// is there but unreadable: reading it says why, where calling it missing
	// would silently drop what it holds.
	static bool IsMissing(const std::string& Path);
};
