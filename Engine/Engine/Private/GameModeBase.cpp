/*
 * Brings a player into the world. Login spawns the controller, gives it its input object and makes
 * it the world's first player controller, then has it possess a newly spawned pawn. Both
 * constructors set the same default classes, which can be replaced until Login reads them.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

namespace
{
	void SetDefaultClasses(AGameModeBase& GameMode)
	{
		GameMode.DefaultPawnClass = ADefaultPawn::StaticClass();
		GameMode.PlayerControllerClass = APlayerController::StaticClass();
	}
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	SetDefaultClasses(*this);
}

AGameModeBase::AGameModeBase(FVTableHelper& Helper) : AActor(Helper)
{
	SetDefaultClasses(*this);
}

APlayerController* AGameModeBase::Login(const FTransform& StartSpot)
{
	UWorld* World = GetWorld();
	check(World);
	// A cleared controller class falls back to the stock one, whereas a cleared pawn class leaves
	// the player without a pawn.
	UClass* ControllerClass = PlayerControllerClass.Get() ? PlayerControllerClass.Get() : APlayerController::StaticClass();
	APlayerController* NewPlayer = static_cast<APlayerController*>(World->SpawnActor(ControllerClass, StartSpot));
	if (!NewPlayer)
	{
		return nullptr;
	}
	NewPlayer->PlayerInput = NewObject<UPlayerInput>(NewPlayer, UPlayerInput::StaticClass(), FName(TEXT("PlayerInput0")));
	World->SetFirstPlayerController(NewPlayer);
	// Failing to get a pawn does not fail the login: the controller is returned all the same.
	if (APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, StartSpot))
	{
		NewPlayer->Possess(NewPawn);
	}
	return NewPlayer;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* /*NewPlayer*/, const FTransform& StartSpot)
{
	UClass* PawnClass = DefaultPawnClass.Get();
	if (!PawnClass)
	{
		UE_LOG(LogGameMode, Warning, "%s: DefaultPawnClass names no pawn class; the player gets no pawn", GetName().ToUtf8().c_str());
		return nullptr;
	}
	return static_cast<APawn*>(GetWorld()->SpawnActor(PawnClass, StartSpot));
}
