#include "Launch/InputLimits.h"

#include "Misc/ExactFloat.h"
#include "Misc/QuotedValue.h"
#include "TextUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace
{
	// The whole text as a number, infinities and numbers beyond any float
	// included, so that the range check can judge them.
	bool ParseDouble(std::string_view Text, double& OutValue)
	{
		Text = FTextUtils::WithoutPlus(Text);
		const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), OutValue);
		if (Text.empty() || End != Text.data() + Text.size() || (Error != std::errc() && Error != std::errc::result_out_of_range))
		{
			return false;
		}
		if (Error == std::errc::result_out_of_range)
		{
			// Beyond a double either way: infinity, or a zero that a double cannot tell from it.
			OutValue = std::strtod(std::string(Text).c_str(), nullptr);
		}
		return true;
	}

	// The float nearest to the text itself rather than to its double (the two
	// can differ in the last bit); the double's float where the text is too
	// small for a normal float.
	float ToFloat(std::string_view Text, double Value)
	{
		float Nearest = 0.f;
		return FTextUtils::ParseFloat(Text, Nearest) ? Nearest : static_cast<float>(Value);
	}
}

bool FInputLimits::CheckRange(double Value, float Limit, const std::string& What, std::string_view Text, std::string& OutReason)
{
	if (!IsInRange(Value, Limit))
	{
		OutReason = What + " " + QuoteValue(Text) + " is out of range (at most " + FormatExactFloat(Limit) + " either way)";
		return false;
	}
	return true;
}

bool FInputLimits::ParseNumber(std::string_view Text, float Limit, const std::string& What, float& OutValue, std::string& OutReason)
{
	double Value = 0.0;
	if (!ParseDouble(Text, Value))
	{
		OutReason = What + " " + QuoteValue(Text) + " is not a number";
		return false;
	}
	if (!CheckRange(Value, Limit, What, Text, OutReason))
	{
		return false;
	}
	OutValue = ToFloat(Text, Value);
	return true;
}

bool FInputLimits::ParseDeltaSeconds(std::string_view Text, const std::string& What, float& OutSeconds, double& OutExactSeconds, std::string& OutReason)
{
	double Seconds = 0.0;
	// Rounded to a float first: a time too small for one is no frame at all.
	if (!ParseDouble(Text, Seconds) || !std::isfinite(Seconds) || !(static_cast<float>(Seconds) > 0.f))
	{
		OutReason = What + " " + QuoteValue(Text) + " is not a positive number of seconds";
		return false;
	}
	if (Seconds > static_cast<double>(MaxDeltaSeconds))
	{
		OutReason = What + " " + QuoteValue(Text) + " is longer than the longest frame (" + FormatExactFloat(MaxDeltaSeconds) + " second)";
		return false;
	}
	OutSeconds = ToFloat(Text, Seconds);
	OutExactSeconds = Seconds;
	return true;
}
