/*
 * Gives the player tests a running world, a possessed pawn and a way to run one frame of input at
 * a time. Input goes in through Input(), Frame() processes it, and the handler calls come back as
 * text from the pawn's call log. Both UInputSettings and that log outlive a single test, so the
 * settings are saved and restored around it and the log is cleared first.
 */
#pragma once

#include "EngineMinimal.h"
#include "TestInputPawn.h"

#include <gtest/gtest.h>

inline FKey Key(const char* Name)
{
	return FKey(FName(Name));
}

// A world that has begun play, a test pawn possessed by a player controller
// with its own player input, and key mappings of the tests' own.
class PlayerWorldFixture : public testing::Test
{
protected:
	void SetUp() override
	{
		// Save before overwriting: TearDown puts exactly these values back, or later tests would
		// run with the mappings below.
		UInputSettings* Settings = UInputSettings::Get();
		SavedActionMappings = Settings->ActionMappings;
		SavedAxisMappings = Settings->AxisMappings;
		SavedAxisConfig = Settings->AxisConfig;
		Settings->AxisConfig = {};
		Settings->ActionMappings = {
			{ FName("Attack"), Key("LeftMouseButton") },
			{ FName("Attack"), Key("Enter") },
			{ FName("Jump"), Key("SpaceBar") },
		};
		Settings->AxisMappings = {
			{ FName("MoveForward"), Key("W"), 1.f },
			{ FName("MoveForward"), Key("S"), -1.f },
			{ FName("MoveForward"), Key("Up"), 0.5f },
			{ FName("Turn"), Key("MouseX"), 1.f },
		};
		ATestInputPawn::CallLog().clear();

		World = UWorld::CreateWorld(FName("PlayerTestWorld"));
		World->BeginPlay();
		Pawn = World->SpawnActor<ATestInputPawn>(ATestInputPawn::StaticClass(), FVector(), FRotator(0.f, 30.f, 0.f));
		Controller = World->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector(), FRotator());
		// Input() dereferences this object without a check, so it has to exist before a test sends
		// events.
		Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
		World->SetFirstPlayerController(Controller);
		// Comes last because possession makes the pawn's input component and binds its handlers.
		Controller->Possess(Pawn);
	}

	void TearDown() override
	{
		World->DestroyWorld();
		CollectGarbage();
		UInputSettings* Settings = UInputSettings::Get();
		Settings->ActionMappings = SavedActionMappings;
		Settings->AxisMappings = SavedAxisMappings;
		Settings->AxisConfig = SavedAxisConfig;
	}

	// One frame of input; returns the handler calls it made.
	std::vector<std::string> Frame(bool bPaused = false)
	{
		// Drops calls logged outside this frame. The log is returned by value, so a result stays
		// intact when the next frame clears it.
		ATestInputPawn::CallLog().clear();
		Controller->ProcessPlayerInput(1.f / 60.f, bPaused);
		return ATestInputPawn::CallLog();
	}

	UPlayerInput& Input() { return *Controller->PlayerInput; }

	UWorld* World = nullptr;
	ATestInputPawn* Pawn = nullptr;
	APlayerController* Controller = nullptr;

private:
	TArray<FInputActionKeyMapping> SavedActionMappings;
	TArray<FInputAxisKeyMapping> SavedAxisMappings;
	TArray<FInputAxisConfigEntry> SavedAxisConfig;
};
