/*
 * Turns a map's JSON into a player start and a list of actor entries, then spawns those entries
 * into a world. Parse does the checking and touches no world; SpawnActors works from what Parse
 * stored, so it is called only after a Parse that returned true.
 */
#include "MapAsset.h"

#include "Engine/World.h"
#include "JsonFile.h"
#include "Launch/InputLimits.h"
#include "Misc/QuotedValue.h"

bool FMapAsset::Parse(const nlohmann::json& Root, std::string& OutError)
{
	if (!FJsonFile::CheckObject(Root, {"Type", "PlayerStart", "Actors"}, "", OutError))
	{
		return false;
	}
	const auto Start = Root.find("PlayerStart");
	if (Start == Root.end())
	{
		OutError = "missing field 'PlayerStart'";
		return false;
	}
	if (!FJsonFile::CheckObject(*Start, {"Location", "Rotation"}, "PlayerStart", OutError) || !ParsePlacement(*Start, "PlayerStart", PlayerStart, OutError))
	{
		return false;
	}
	const auto ActorList = Root.find("Actors");
	if (ActorList == Root.end())
	{
		// A map without Actors is valid and just spawns nothing.
		return true;
	}
	if (!ActorList->is_array())
	{
		OutError = "Actors must be an array, not " + FJsonFile::DescribeType(*ActorList);
		return false;
	}
	for (size_t Index = 0; Index < ActorList->size(); ++Index)
	{
		FActorEntry Entry;
		// The place string names the entry in messages: the third actor is "Actors[2]", its
		// location "Actors[2].Location".
		if (!ParseActor((*ActorList)[Index], "Actors[" + std::to_string(Index) + "]", Entry, OutError))
		{
			return false;
		}
		Actors.push_back(Entry);
	}
	return true;
}

bool FMapAsset::ParsePlacement(const nlohmann::json& Object, const std::string& Place, FTransform& OutTransform, std::string& OutError)
{
	const auto Location = Object.find("Location");
	if (Location == Object.end())
	{
		OutError = "missing field " + QuoteValue(Place + ".Location");
		return false;
	}
	// Both parts are read into locals first, so OutTransform changes only once the whole placement
	// has passed. Location is required, Rotation is not.
	FVector NewLocation;
	FRotator NewRotation;
	const auto Rotation = Object.find("Rotation");
	if (!FJsonFile::ReadVector(*Location, FInputLimits::MaxCoordinate, Place + ".Location", NewLocation, OutError)
		|| (Rotation != Object.end() && !FJsonFile::ReadRotator(*Rotation, Place + ".Rotation", NewRotation, OutError)))
	{
		return false;
	}
	OutTransform = FTransform(NewRotation, NewLocation);
	return true;
}

bool FMapAsset::ParseActor(const nlohmann::json& Actor, const std::string& Place, FActorEntry& OutEntry, std::string& OutError)
{
	std::string ClassPath;
	if (!FJsonFile::CheckObject(Actor, {"Class", "Location", "Rotation", "Properties"}, Place, OutError)
		|| !FJsonFile::ReadString(Actor, "Class", true, Place, ClassPath, OutError) || !ParsePlacement(Actor, Place, OutEntry.Transform, OutError))
	{
		return false;
	}
	OutEntry.Class = StaticLoadClass(UObject::StaticClass(), FString(ClassPath));
	// The null test must stay first, since the two checks below call through the class.
	if (!OutEntry.Class)
	{
		OutError = Place + ": class " + QuoteValue(ClassPath) + " not found";
		return false;
	}
	if (!OutEntry.Class->IsChildOf(AActor::StaticClass()))
	{
		OutError = Place + ": class " + QuoteValue(ClassPath) + " is not an actor class";
		return false;
	}
	// An abstract class cannot be instantiated, so it is refused here rather than when the actors
	// spawn.
	if (OutEntry.Class->HasAnyClassFlags(CLASS_Abstract))
	{
		OutError = Place + ": class " + QuoteValue(ClassPath) + " is abstract";
		return false;
	}
	const auto Properties = Actor.find("Properties");
	// Values are parsed against the resolved class, so this comes last; an actor without
	// Properties succeeds with its entry's Values untouched.
	return Properties == Actor.end() || OutEntry.Values.Parse(OutEntry.Class, *Properties, true, Place + ".Properties", OutError);
}

void FMapAsset::SpawnActors(UWorld& World) const
{
	FActorSpawnParameters Parameters;
	Parameters.bDeferConstruction = true;
	for (const FActorEntry& Entry : Actors)
	{
		AActor* Actor = World.SpawnActor(Entry.Class, Entry.Transform, Parameters);
		// An actor that cannot be spawned is skipped and the rest still follow.
		if (!Actor)
		{
			continue; // the world has said why
		}
		Entry.Values.ApplyTo(Actor);
		World.FinishSpawningActor(Actor);
	}
}
