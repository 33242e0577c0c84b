/*
 * Copies what a frame needs out of the engine's world into plain values. Capture takes the view
 * first, then passes the live actors to AddActor, which sorts them into energy sources and capsule
 * figures, and last adds the viewport's widgets as panels. Fields of animation records and widgets
 * are looked up by name through reflection, so a class lacking one of them still gives a usable
 * result.
 */
#include "SceneSnapshot.h"

#include "UObject/ReflectedFields.h"

#include "EngineMinimal.h"

namespace
{
	const UObject* FindAnimInstance(const AActor& Actor)
	{
		const USkeletalMeshComponent* Mesh = Actor.FindComponentOfClass<USkeletalMeshComponent>();
		return Mesh ? Mesh->GetAnimInstance() : nullptr;
	}

	const APawn* FindPlayerPawn(const UWorld& World)
	{
		// Null without a controller or while it has no pawn; the capture then goes on without a
		// player figure.
		const APlayerController* PlayerController = World.GetFirstPlayerController();
		return PlayerController ? PlayerController->GetPawn() : nullptr;
	}

	// The camera the view comes from; the world's view falls back to the pawn without one.
	const UCameraComponent* FindViewCamera(const APawn* PlayerPawn)
	{
		return PlayerPawn ? PlayerPawn->FindComponentOfClass<UCameraComponent>() : nullptr;
	}
}

FCharacterAnimFields FCharacterAnimFields::Read(const UObject* AnimInstance)
{
	FCharacterAnimFields Fields;
	if (!AnimInstance)
	{
		return Fields;
	}
	// The fallback is the value the struct was initialised with, so a record without "Speed" reads
	// 0.
	Fields.Speed = FReflectedFields::ReadFloat(*AnimInstance, FName("Speed")).value_or(Fields.Speed);
	Fields.Attack = FReflectedFields::ReadInt(*AnimInstance, FName("Attack")).value_or(Fields.Attack);
	Fields.bFlying = FReflectedFields::ReadBool(*AnimInstance, FName("Flying")).value_or(Fields.bFlying);
	Fields.bFalling = FReflectedFields::ReadBool(*AnimInstance, FName("Falling")).value_or(Fields.bFalling);
	Fields.bDead = FReflectedFields::ReadBool(*AnimInstance, FName("Dead")).value_or(Fields.bDead);
	return Fields;
}

FHudPanel FHudPanel::Read(const UObject& Widget)
{
	FHudPanel Panel;
	// Unlike the animation fields, these stay optional: an absent score must stay distinct from a
	// score of 0.
	Panel.Energy = FReflectedFields::ReadFloat(Widget, FName("Energy"));
	Panel.Score = FReflectedFields::ReadInt(Widget, FName("Score"));
	Panel.HighScore = FReflectedFields::ReadInt(Widget, FName("HighScore"));
	return Panel;
}

FSceneSnapshot FSceneSnapshot::Capture(const UWorld& World, const FEnergySourceKind& EnergySourceKind)
{
	FSceneSnapshot Snapshot;
	Snapshot.EnergySourceReach = EnergySourceKind.Reach;
	const APawn* PlayerPawn = FindPlayerPawn(World);
	Snapshot.View = World.GetPlayerViewTransform();
	// Without a camera on the pawn the field of view keeps its default of 90 degrees.
	if (const UCameraComponent* Camera = FindViewCamera(PlayerPawn))
	{
		Snapshot.FieldOfView = Camera->FieldOfView;
	}
	for (const AActor* Actor : World.GetActors())
	{
		if (Actor && !Actor->IsPendingKill())
		{
			Snapshot.AddActor(*Actor, PlayerPawn, EnergySourceKind.Class);
		}
	}
	Snapshot.AddViewportWidgets(World);
	return Snapshot;
}

void FSceneSnapshot::AddActor(const AActor& Actor, const AActor* PlayerPawn, const UClass* EnergySourceClass)
{
	// Content may derive its own classes from the game's energy source.
	if (EnergySourceClass && Actor.IsA(EnergySourceClass))
	{
		// Returning here keeps an energy source that has a capsule from also being drawn as a
		// character.
		EnergySources.push_back(Actor.GetActorLocation());
		return;
	}
	const UCapsuleComponent* Capsule = Actor.FindComponentOfClass<UCapsuleComponent>();
	if (!Capsule)
	{
		return;
	}
	FCharacterFigure Figure;
	Figure.ObjectId = Actor.GetUniqueID();
	// Place and size both come from the capsule, so the figure matches it even where the capsule
	// is offset from the actor's origin.
	Figure.Location = Capsule->GetComponentLocation();
	Figure.Rotation = Capsule->GetComponentRotation();
	Figure.Radius = Capsule->GetScaledCapsuleRadius();
	Figure.HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
	// Compared by address, so at most one figure is the player's, and none is when PlayerPawn is
	// null.
	Figure.bIsPlayer = &Actor == PlayerPawn;
	Figure.Anim = FCharacterAnimFields::Read(FindAnimInstance(Actor));
	Characters.push_back(Figure);
}

void FSceneSnapshot::AddViewportWidgets(const UWorld& World)
{
	const UGameViewportClient* Viewport = World.GetGameViewport();
	if (!Viewport)
	{
		return;
	}
	// The viewport keeps its widgets in drawing order already.
	for (const UGameViewportClient::FViewportWidget& Entry : Viewport->GetViewportWidgets())
	{
		if (Entry.Widget && !Entry.Widget->IsPendingKill())
		{
			HudPanels.push_back(FHudPanel::Read(*Entry.Widget));
		}
	}
}
