#pragma once

#include "CoreTesting.h"
#include "CoreUObject.h"

// The content the tests load, and what start-up reported while loading it.
// The game mode's class default object looks the pawn asset up once per
// process, during ProcessNewlyLoadedUObjects, so the asset's state is chosen
// per process: "QUON_TEST_PAWN_ASSET" = "present" (the default), "missing"
// or "notpawn" (a Blueprint of an actor that is no pawn).
struct FGameTestContent
{
	static constexpr const char* PawnAssetVariable = "QUON_TEST_PAWN_ASSET";
	static constexpr const TCHAR* PawnAssetPath = TEXT("/Game/OrvaniCPP/Blueprints/OrvaniCharacter");

	// Installs the loader and starts capturing the log; before ProcessNewlyLoadedUObjects.
	static void Install();
	// Every line logged since Install.
	static const FLogCapture& StartupLog();
	// The pawn Blueprint's class once loaded, else null.
	static UClass* LoadedPawnClass();
	// How many times the loader was asked for the pawn asset.
	static int32 PawnAssetLoads();
};
