#pragma once

#include "EngineMinimal.h"
#include "quon/CharacterAnimInstance.h"
#include "quon/EnergySourceActor.h"
#include "quon/guiWidget.h"
#include "quon/npcCharacter.h"
#include "quon/quonCharacter.h"

#include <gtest/gtest.h>

inline FKey Key(const char* Name)
{
	return FKey(FName(Name));
}

// A class defined by test content, made once per process and kept from the
// garbage collector: Blueprints of the game's classes, as the assets would be.
UClass* TestContentClass(const char* Name, UClass* ParentClass);

// A world that has begun play, with the key mappings the game's input names
// need; every object of a test is collected before the next one, so that the
// game's walks over all live objects see only the test's own.
class GameWorldFixture : public testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// A player as placed or spawned, with an animation record and the
	// game's widget when asked; not possessed.
	AquonCharacter* SpawnPlayer(const FVector& Location, float Yaw = 0.f, bool bWithRecords = true);
	AnpcCharacter* SpawnEnemy(const FVector& Location, float Yaw = 0.f, bool bWithRecord = true);
	AEnergySourceActor* SpawnEnergySource(const FVector& Location);
	// The road of the game: the game mode logs the player in and its pawn binds its input.
	AquonCharacter* LoginPlayer(const FVector& Location);

	// Gives the character what its first frame would: the mesh and its record.
	static void CacheRecords(AquonCharacter& Player);
	static void CacheRecords(AnpcCharacter& Enemy);
	// Takes the character's capsule away, as if it had been destroyed and collected.
	static void RemoveCapsule(ACharacter& Character);

	void Frame(float DeltaSeconds = 1.f / 60.f);
	UPlayerInput& Input() const;

	UWorld* World = nullptr;

private:
	TArray<FInputActionKeyMapping> SavedActionMappings;
	TArray<FInputAxisKeyMapping> SavedAxisMappings;
};
