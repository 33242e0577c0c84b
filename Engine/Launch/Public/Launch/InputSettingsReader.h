#pragma once

#include <string>

class FConfigFile;
class UInputSettings;

// Reads the key mappings and analog keys' properties of "[/Script/Engine.InputSettings]":
//   +ActionMappings=(ActionName="Attack",Key=LeftMouseButton)
//   +AxisMappings=(AxisName="MoveForward",Key=W,Scale=1.000000)
//   +AxisConfig=(AxisKeyName="MouseX",AxisProperties=(DeadZone=0.000000,Exponent=1.000000,Sensitivity=0.070000,bInvert=False))
class FInputSettingsReader
{
public:
	static constexpr const char* SectionName = "/Script/Engine.InputSettings";
	static constexpr float MaxAxisExponent = 10.f;

	// Replaces the settings' mappings and axis properties with the file's; on
	// an error (an unknown key name, a malformed or incomplete line, a value
	// out of range, an unknown setting) the settings keep their old ones and
	// OutError names file, line and value.
	static bool Read(const FConfigFile& Config, UInputSettings& Settings, std::string& OutError);
};
