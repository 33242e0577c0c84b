#pragma once

#include <cmath>
#include <string>
#include <string_view>

// The numbers the program takes from content, configuration, input scripts
// and the command line. Within them a float still resolves far below a unit,
// and the products the simulation forms of a few of them (an axis value times
// its scale times a rate times the frame time, a distance squared) stay finite.
struct FInputLimits
{
	// Each coordinate of a location, in units: the world's half-extent (2^20).
	static constexpr float MaxCoordinate = 1048576.f;
	// The size of every other number: rotations in degrees, property values,
	// key-mapping scales and axis values.
	static constexpr float MaxMagnitude = 1048576.f;
	// The longest frame, in seconds, wherever a frame time is given.
	static constexpr float MaxDeltaSeconds = 1.f;

	static bool IsInRange(double Value, float Limit) { return !std::isnan(Value) && std::fabs(Value) <= static_cast<double>(Limit); }
	// Value, written as Text in the input, within Limit either way; otherwise
	// false with "What 'Text' is out of range (at most N either way)".
	static bool CheckRange(double Value, float Limit, const std::string& What, std::string_view Text, std::string& OutReason);
	// Text as a number within Limit either way; the reason says "What 'Text'
	// is not a number" or is CheckRange's.
	static bool ParseNumber(std::string_view Text, float Limit, const std::string& What, float& OutValue, std::string& OutReason);
	// A frame time: a number of seconds above 0 and at most MaxDeltaSeconds,
	// as the world's float and as written.
	static bool ParseDeltaSeconds(std::string_view Text, const std::string& What, float& OutSeconds, double& OutExactSeconds, std::string& OutReason);
};
