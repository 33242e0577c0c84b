#pragma once

#include "GameFramework/Actor.h"

class AController;
class APawn;
class APlayerController;

// Decides the rules of a game: which pawn the player gets and where.
class AGameModeBase : public AActor
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(AGameModeBase, AActor, CLASS_Intrinsic | 0x00000008, CASTCLASS_None, "/Script/Engine")
	DECLARE_CLASS_CONFIG("Game")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AGameModeBase)

public:
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Makes the local player's controller, spawns its pawn from
	// DefaultPawnClass at the start spot and has the controller possess it.
	virtual APlayerController* Login(const FTransform& StartSpot);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, const FTransform& StartSpot);

	// Reflected as "DefaultPawnClass", restricted to APawn; ADefaultPawn by default.
	TSubclassOf<APawn> DefaultPawnClass;
	TSubclassOf<APlayerController> PlayerControllerClass;
};
