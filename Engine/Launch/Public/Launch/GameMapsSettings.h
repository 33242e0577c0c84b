#pragma once

#include <string>

class FConfigFile;

// "[/Script/EngineSettings.GameMapsSettings]": which game mode plays and which
// map opens when none is given.
class FGameMapsSettings
{
public:
	static constexpr const char* SectionName = "/Script/EngineSettings.GameMapsSettings";

	bool Read(const FConfigFile& Config, std::string& OutError);

	std::string GlobalDefaultGameMode = "/Script/Engine.GameModeBase";
	std::string GameDefaultMap;
	// Where each was set, "FILE:LINE", for the messages about a bad one; empty while it keeps its default.
	std::string GlobalDefaultGameModePlace;
	std::string GameDefaultMapPlace;
};
