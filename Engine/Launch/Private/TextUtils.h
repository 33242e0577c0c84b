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
	static bool ParseInt(std::string_view Text, int32& OutValue);
	// A file's whole contents; false when it cannot be read.
	static bool ReadFile(const std::string& Path, std::string& OutText);
};
