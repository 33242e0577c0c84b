#include "TextUtils.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string_view FTextUtils::Trim(std::string_view Text)
{
	const char* Whitespace = " \t\r\n";
	const size_t First = Text.find_first_not_of(Whitespace);
	if (First == std::string_view::npos)
	{
		return std::string_view();
	}
	const size_t Last = Text.find_last_not_of(Whitespace);
	return Text.substr(First, Last - First + 1);
}

std::vector<std::string> FTextUtils::SplitWords(std::string_view Text)
{
	std::vector<std::string> Words;
	std::istringstream Stream{std::string(Text)};
	std::string Word;
	while (Stream >> Word)
	{
		Words.push_back(Word);
	}
	return Words;
}

bool FTextUtils::ParseFloat(std::string_view Text, float& OutValue)
{
	// from_chars refuses a leading '+', which people write in front of scales.
	if (!Text.empty() && Text.front() == '+')
	{
		Text.remove_prefix(1);
	}
	float Value = 0.f;
	const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
	if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool FTextUtils::ParseInt(std::string_view Text, int32& OutValue)
{
	int32 Value = 0;
	const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
	if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
	{
		return false;
	}
	OutValue = Value;
	return true;
}

std::string_view FTextUtils::StripQuotes(std::string_view Text)
{
	if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"')
	{
		return Text.substr(1, Text.size() - 2);
	}
	return Text;
}

bool FTextUtils::ReadFile(const std::string& Path, std::string& OutText, std::string& OutError)
{
	std::error_code Error;
	std::ifstream File(Path, std::ios::binary);
	std::ostringstream Contents;
	// A folder opens like a file here and reads as nothing.
	const bool bIsFile = std::filesystem::is_regular_file(Path, Error);
	if (bIsFile && File)
	{
		Contents << File.rdbuf();
	}
	if (!bIsFile || !File || File.bad())
	{
		OutError = Path + ": cannot read the file";
		return false;
	}
	OutText = Contents.str();
	return true;
}
