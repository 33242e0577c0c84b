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
	static bool ParseFloat(std::string_view Text, double& OutValue);
	static bool ParseInt(std::string_view Text, int32& OutValue);
	// Text without one pair of surrounding double quotes, if it has them.
	static std::string_view StripQuotes(std::string_view Text);
	// A regular file's whole contents; false, with "PATH: cannot read the file" and the reason
	// (none for a missing file), for anything else. FIFOs, devices and folders are refused without
	// blocking on them.
	static bool ReadFile(const std::string& Path, std::string& OutText, std::string& OutError);
};
