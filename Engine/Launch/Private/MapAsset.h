#pragma once

#include "ContentPropertyValues.h"
#include "Math/Transform.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class UWorld;

// A map asset:
//   {"Type": "Map", "PlayerStart": {"Location": [0, 0, 100], "Rotation": [0, 0, 0]},
//    "Actors": [{"Class": "/Script/Game.EnemyCharacter", "Location": [600, 0, 100],
//                "Rotation": [0, 180, 0], "Properties": {"IsEnemy": true}}]}
// Rotations are [pitch, yaw, roll] in degrees and may be left out.
class FMapAsset
{
public:
	// Resolves every class and checks every value, so that a bad map spawns nothing.
	bool Parse(const nlohmann::json& Root, std::string& OutError);
	// Each actor is spawned deferred, given its properties, then finished.
	void SpawnActors(UWorld& World) const;
	const FTransform& GetPlayerStart() const { return PlayerStart; }

private:
	struct FActorEntry
	{
		UClass* Class = nullptr;
		FTransform Transform;
		FContentPropertyValues Values;
	};

	static bool ParsePlacement(const nlohmann::json& Object, const std::string& Place, FTransform& OutTransform, std::string& OutError);
	static bool ParseActor(const nlohmann::json& Actor, const std::string& Place, FActorEntry& OutEntry, std::string& OutError);

	FTransform PlayerStart;
	std::vector<FActorEntry> Actors; // in spawn order
};
