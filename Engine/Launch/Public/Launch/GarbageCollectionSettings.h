#pragma once

#include <string>

class FConfigFile;

// "[/Script/Engine.GarbageCollectionSettings]": how often the engine loop
// collects garbage. Steady play makes little or none, and a full collection
// reads every object, so it runs once in a while rather than every frame.
class FGarbageCollectionSettings
{
public:
	static constexpr const char* SectionName = "/Script/Engine.GarbageCollectionSettings";
	static constexpr const char* IntervalKey = "gc.TimeBetweenPurgingPendingKillObjects";

	bool Read(const FConfigFile& Config, std::string& OutError);

	// Seconds of game time between collections; 0 collects after every frame.
	float TimeBetweenPurgingPendingKillObjects = 61.1f;
};
