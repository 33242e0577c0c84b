#pragma once

#include "EngineMinimal.h"

// Makes the game's pawn Blueprint the player's pawn; the rest is the engine's game mode.
class AquonGameMode : public AGameModeBase
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(AquonGameMode, AGameModeBase, CLASS_Intrinsic | 0x00000008, CASTCLASS_None, "/Script/quon")
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(AquonGameMode)

public:
	AquonGameMode();
};
