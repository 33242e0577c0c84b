#pragma once

#include "ContentPropertyValues.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// A Blueprint class asset:
//   {"Type": "Blueprint", "ParentClass": "/Script/Game.PlayerCharacter",
//    "Properties": {"UIClass": "/Game/X/HUD.HUD_C"},
//    "Components": {"CharacterMesh0": {"AnimClass": "/Game/X/Anim.Anim_C"}}}
// The class it makes derives from the parent; its default object takes the
// properties, and the default object's components take their values.
class FBlueprintAsset
{
public:
	// How deep Blueprints may stand on each other, as parents or as the
	// classes their values name: loading them nests once a level.
	static constexpr int32 MaxDepth = 64;

	// Resolves the parent class (loading a parent Blueprint if need be) and
	// checks every value, so that Create cannot fail half-way.
	bool Parse(const nlohmann::json& Root, std::string& OutError);
	// The package and its class "<AssetName>_C", both rooted.
	UPackage* Create(const std::string& PackageName) const;

private:
	struct FComponentValues
	{
		FName Name;
		FContentPropertyValues Values;
	};

	bool CheckParent(const std::string& ParentPath, std::string& OutError) const;
	bool ParseComponents(const nlohmann::json& Components, std::string& OutError);

	UClass* ParentClass = nullptr;
	FContentPropertyValues Defaults;
	std::vector<FComponentValues> Components;
};
