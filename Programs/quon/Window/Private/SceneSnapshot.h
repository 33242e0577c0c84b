#pragma once

#include "CoreMinimal.h"
#include "Window/GameWindow.h"

#include <optional>
#include <vector>

class AActor;
class UObject;
class UWorld;

// What a character's animation record says this frame, read by the names the
// animation Blueprint reads ("Speed", "Attack", "Flying", "Falling", "Dead").
struct FCharacterAnimFields
{
	float Speed = 0.f;
	int32 Attack = 0;
	bool bFlying = false;
	bool bFalling = false;
	bool bDead = false;

	// A record without some field reads the field's start value.
	static FCharacterAnimFields Read(const UObject* AnimInstance);
};

// One capsule to draw: a character, at its capsule's world place and size.
struct FCharacterFigure
{
	// Keeps a character's animation timing from one frame to the next.
	int32 ObjectId = INDEX_NONE;
	FVector Location;
	FRotator Rotation;
	float Radius = 0.f;
	float HalfHeight = 0.f;
	bool bIsPlayer = false;
	FCharacterAnimFields Anim;
};

// What the widget Blueprint reads from one widget ("Energy", "Score",
// "HighScore"); a widget without a field shows nothing for it.
struct FHudPanel
{
	std::optional<float> Energy;
	std::optional<int32> Score;
	std::optional<int32> HighScore;

	static FHudPanel Read(const UObject& Widget);
};

// The world as the window shows it in one frame, read before drawing so that
// the drawing code never touches engine objects.
struct FSceneSnapshot
{
	FTransform View;
	float FieldOfView = 90.f;
	std::vector<FCharacterFigure> Characters;
	std::vector<FVector> EnergySources;
	float EnergySourceReach = 0.f;
	// In the viewport's drawing order (ascending z-order).
	std::vector<FHudPanel> HudPanels;

	static FSceneSnapshot Capture(const UWorld& World, const FEnergySourceKind& EnergySourceKind);

private:
	void AddActor(const AActor& Actor, const AActor* PlayerPawn, const UClass* EnergySourceClass);
	void AddViewportWidgets(const UWorld& World);
};
