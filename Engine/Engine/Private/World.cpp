#include "Engine/World.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "PawnBlockingGrid.h"
#include "UObject/UObjectIterator.h"

#include <utility>

namespace
{
	bool IsPlaying(const AActor* Actor)
	{
		return Actor && !Actor->IsPendingKill() && Actor->HasActorBegunPlay();
	}

	void TickActors(const TArray<AActor*>& Snapshot, float DeltaSeconds)
	{
		for (AActor* Actor : Snapshot)
		{
			// An earlier tick in this frame may have destroyed it.
			if (IsPlaying(Actor) && Actor->PrimaryActorTick.IsTickFunctionEnabled())
			{
				Actor->Tick(DeltaSeconds);
			}
		}
	}

	void TickComponents(const TArray<AActor*>& Snapshot, float DeltaSeconds)
	{
		for (AActor* Actor : Snapshot)
		{
			if (!IsPlaying(Actor))
			{
				continue;
			}
			// By index: a tick may give the actor another component.
			for (int32 Index = 0; Index < Actor->GetComponents().Num(); ++Index)
			{
				UActorComponent* Component = Actor->GetComponents()[Index];
				if (Component && !Component->IsPendingKill() && Component->HasBegunPlay() && Component->PrimaryComponentTick.IsTickFunctionEnabled())
				{
					Component->TickComponent(DeltaSeconds);
				}
			}
		}
	}

	void ResolvePawnBlocking(const TArray<AActor*>& Actors)
	{
		TArray<UCapsuleComponent*> Capsules;
		Capsules.Reserve(Actors.Num());
		for (AActor* Actor : Actors)
		{
			UCapsuleComponent* Capsule = IsPlaying(Actor) && Actor->IsA<APawn>() ? Cast<UCapsuleComponent>(Actor->GetRootComponent()) : nullptr;
			if (Capsule)
			{
				Capsules.Add(Capsule);
			}
		}
		// Kept from frame to frame, so that once grown the grid allocates nothing.
		static FPawnBlockingGrid Grid;
		Grid.ResolveOverlaps(Capsules);
	}

	// Spring arms follow the control rotation, which input changes even while
	// the game is paused. Only players carry them, so the walk goes over the
	// arms themselves rather than over every component of every actor.
	void UpdateSpringArms(const UWorld& World)
	{
		ForEachObjectOfClass(USpringArmComponent::StaticClass(), [&World](UObject* Object)
		{
			USpringArmComponent* SpringArm = static_cast<USpringArmComponent*>(Object);
			const AActor* Owner = SpringArm->GetOwner();
			if (IsPlaying(Owner) && Owner->GetWorld() == &World)
			{
				SpringArm->UpdateDesiredArmLocation();
			}
		});
	}

	// Components whose relative transform was written directly (in constructors)
	// take their place in the world with their actor.
	void PlaceActorComponents(AActor& Actor, const FTransform& Transform)
	{
		USceneComponent* Root = Actor.GetRootComponent();
		Root->RelativeRotation = Transform.GetRotation();
		Root->RelativeLocation = Transform.GetTranslation();
		for (UActorComponent* Component : Actor.GetComponents())
		{
			USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
			if (SceneComponent && !SceneComponent->GetAttachParent())
			{
				SceneComponent->UpdateComponentToWorld();
			}
		}
	}
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

void UWorld::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(This, Collector);
	UWorld* World = static_cast<UWorld*>(This);
	Collector.AddReferencedObjects(World->Actors, This);
	Collector.AddReferencedObject(World->GameMode, This);
	Collector.AddReferencedObject(World->PlayerController, This);
	Collector.AddReferencedObject(World->GameViewport, This);
}

UWorld* UWorld::CreateWorld(FName WorldName)
{
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(), WorldName);
	World->AddToRoot();
	World->GameViewport = NewObject<UGameViewportClient>(World, UGameViewportClient::StaticClass(), FName(TEXT("GameViewport")));
	return World;
}

void UWorld::DestroyWorld()
{
	// Each actor's Destroy takes it out of the list: emptied first, the list is
	// not searched once per actor, which a map of a million actors would wait hours on.
	const TArray<AActor*> Snapshot = std::move(Actors);
	Actors.Reset();
	for (AActor* Actor : Snapshot)
	{
		if (Actor)
		{
			Actor->Destroy();
		}
	}
	GameMode = nullptr;
	PlayerController = nullptr;
	RemoveFromRoot();
	MarkPendingKill();
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, "SpawnActor failed because no class was given");
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, "SpawnActor failed because %s is not an actor class", Class->GetName().ToUtf8().c_str());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, "SpawnActor failed because class %s is abstract", Class->GetName().ToUtf8().c_str());
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(this, Class, SpawnParameters.Name);
	if (!Actor->GetRootComponent())
	{
		Actor->SetRootComponent(NewObject<USceneComponent>(Actor, USceneComponent::StaticClass(), FName(TEXT("DefaultSceneRoot"))));
	}
	PlaceActorComponents(*Actor, Transform);
	Actors.Add(Actor);
	if (!SpawnParameters.bDeferConstruction)
	{
		FinishSpawningActor(Actor);
	}
	return Actor;
}

void UWorld::FinishSpawningActor(AActor* Actor)
{
	if (Actor && bBegunPlay && !Actor->IsPendingKill())
	{
		Actor->DispatchBeginPlay();
	}
}

void UWorld::RemoveActor(AActor* Actor)
{
	Actors.Remove(Actor);
}

AGameModeBase* UWorld::SpawnGameMode(UClass* GameModeClass, const FTransform& PlayerStart)
{
	if (!GameModeClass || !GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
	{
		UE_LOG(LogWorld, Error, "Cannot spawn the game mode: %s is not a game mode class", GameModeClass ? GameModeClass->GetName().ToUtf8().c_str() : "None");
		return nullptr;
	}
	GameMode = Cast<AGameModeBase>(SpawnActor(GameModeClass, FTransform()));
	if (GameMode)
	{
		GameMode->Login(PlayerStart);
	}
	return GameMode;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set first: actors spawned by a BeginPlay begin play as they spawn.
	bBegunPlay = true;
	const TArray<AActor*> Snapshot = Actors;
	for (AActor* Actor : Snapshot)
	{
		FinishSpawningActor(Actor);
	}
}

void UWorld::Tick(float DeltaSeconds)
{
	DeltaTimeSeconds = DeltaSeconds;
	if (PlayerController && !PlayerController->IsPendingKill())
	{
		PlayerController->ProcessPlayerInput(DeltaSeconds, bPaused);
	}
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
		// Actors spawned during this frame's ticks wait for the next frame.
		const TArray<AActor*> Snapshot = Actors;
		TickActors(Snapshot, DeltaSeconds);
		TickComponents(Snapshot, DeltaSeconds);
		ResolvePawnBlocking(Actors);
	}
	UpdateSpringArms(*this);
}

FTransform UWorld::GetPlayerViewTransform() const
{
	if (!PlayerController || PlayerController->IsPendingKill())
	{
		return FTransform();
	}
	const FRotator ControlRotation = PlayerController->GetControlRotation();
	const APawn* Pawn = PlayerController->GetPawn();
	if (!Pawn || Pawn->IsPendingKill())
	{
		return FTransform(ControlRotation, PlayerController->GetActorLocation());
	}
	if (const UCameraComponent* Camera = Pawn->FindComponentOfClass<UCameraComponent>())
	{
		return Camera->GetViewTransform();
	}
	return FTransform(ControlRotation, Pawn->GetActorLocation());
}

float GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? World->GetDeltaSeconds() : 0.f;
}
