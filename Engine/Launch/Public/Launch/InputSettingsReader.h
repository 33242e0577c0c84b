#pragma once

#include <string>

class FConfigFile;
class UInputSettings;

// Reads the key mappings of "[/Script/Engine.InputSettings]":
//   +ActionMappings=(ActionName="Attack",Key=LeftMouseButton)
//   +AxisMappings=(AxisName="MoveForward",Key=W,Scale=1.000000)
class FInputSettingsReader
{
public:
	static constexpr const char* SectionName = "/Script/Engine.InputSettings";

	// Replaces the settings' mappings with the file's; on an error (an unknown
	// key name, a malformed mapping, an unknown setting) the settings keep
	// their old mappings and OutError names file, line and value.
	static bool Read(const FConfigFile& Config, UInputSettings& Settings, std::string& OutError);
};
