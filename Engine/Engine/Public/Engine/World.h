#pragma once

#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"

class AGameModeBase;
class APlayerController;
class UGameViewportClient;

struct FActorSpawnParameters
{
	FName Name;
	// Leaves BeginPlay and the start of play to FinishSpawningActor, so that
	// the caller can set properties first.
	bool bDeferConstruction = false;
};

// The place a game plays in: its actors in spawn order, its game mode and
// local player, game time and the frame. One frame runs, in this order: input
// processing for the local player controller (also while paused), then, unless
// paused, actor ticks in the world's order, component ticks (character
// movement) and the camera update. Game time stands still while paused.
class UWorld : public UObject
{
	DECLARE_CLASS(UWorld, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UWorld)

public:
	explicit UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	// A new world in the transient package, rooted until DestroyWorld.
	static UWorld* CreateWorld(FName WorldName);
	void DestroyWorld();

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Spawns an actor of Class (an AActor subclass) at the transform. An actor
	// without a root component gets a plain scene component as its root, so that
	// its place is kept. Without deferral, and once play has begun, its BeginPlay runs at once.
	AActor* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	template <typename T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		check(Class && Class->IsChildOf(T::StaticClass()));
		return static_cast<T*>(SpawnActor(Class, FTransform(Rotation, Location), SpawnParameters));
	}
	void FinishSpawningActor(AActor* Actor);
	// Removes the actor from the actor list; called by AActor::Destroy.
	void RemoveActor(AActor* Actor);
	const TArray<AActor*>& GetActors() const { return Actors; }

	// Spawns the game mode of GameModeClass and logs in the local player at the player start.
	AGameModeBase* SpawnGameMode(UClass* GameModeClass, const FTransform& PlayerStart);
	AGameModeBase* GetAuthGameMode() const { return GameMode; }
	APlayerController* GetFirstPlayerController() const { return PlayerController; }
	void SetFirstPlayerController(APlayerController* NewPlayerController) { PlayerController = NewPlayerController; }

	// Begins play for every actor, in the world's order.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// One frame of DeltaSeconds.
	void Tick(float DeltaSeconds);

	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	float GetTimeSeconds() const { return TimeSeconds; }
	bool IsPaused() const { return bPaused; }
	void SetPaused(bool bNewPaused) { bPaused = bNewPaused; }

	UGameViewportClient* GetGameViewport() const { return GameViewport; }

	// The local player's view: its pawn's camera, else the pawn, else the controller.
	FTransform GetPlayerViewTransform() const;

private:
	TArray<AActor*> Actors;
	AGameModeBase* GameMode = nullptr;
	APlayerController* PlayerController = nullptr;
	UGameViewportClient* GameViewport = nullptr;
	float DeltaTimeSeconds = 0.f;
	float TimeSeconds = 0.f;
	bool bPaused = false;
	bool bBegunPlay = false;
};

// The game-time seconds of the current frame of the object's world; 0 without one.
float GetWorldDeltaSeconds(const UObject* WorldContextObject);
