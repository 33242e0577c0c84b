/*
 * Plain value types shared by the engine's components, actors and world: collision channels and
 * responses, movement modes, sweep results and tick settings.
 */
#pragma once

#include "CoreUObject.h"

enum ECollisionChannel : uint8
{
	ECC_WorldStatic = 0,
	ECC_WorldDynamic = 1,
	ECC_Pawn = 2,
	ECC_Visibility = 3,
	ECC_Camera = 4,
	ECC_PhysicsBody = 5,
	ECC_Vehicle = 6,
	ECC_Destructible = 7,
	// Evaluates to 8 and sizes UPrimitiveComponent's response array, whose initializer lists eight
	// ECR_Block values; a ninth channel without a ninth value there would start at 0, ECR_Ignore.
	ECC_MAX,
};

enum ECollisionResponse : uint8
{
	ECR_Ignore = 0,
	ECR_Overlap = 1,
	ECR_Block = 2,
	ECR_MAX,
};

enum class ETeleportType : uint8
{
	None = 0,
	TeleportPhysics = 1,
};

enum EMovementMode : uint8
{
	MOVE_None = 0,
	MOVE_Walking = 1,
	MOVE_NavWalking = 2,
	MOVE_Falling = 3,
	MOVE_Swimming = 4,
	MOVE_Flying = 5,
	MOVE_Custom = 6,
	MOVE_MAX,
};

enum ETickingGroup : uint8
{
	TG_PrePhysics = 0,
	TG_DuringPhysics,
	TG_PostPhysics,
};

// What a swept move ran into.
struct FHitResult
{
	bool bBlockingHit = false;
	float Time = 1.f;
	FVector Location;
	FVector ImpactNormal;
	class AActor* HitActor = nullptr;
};

// Whether and how an actor or component is ticked each frame.
struct FTickFunction
{
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;
	ETickingGroup TickGroup = TG_PrePhysics;

	// Needs both flags: bCanEverTick starts false, so SetTickFunctionEnable(true) alone still
	// gives false here.
	bool IsTickFunctionEnabled() const { return bCanEverTick && bTickEnabled; }
	void SetTickFunctionEnable(bool bEnabled) { bTickEnabled = bEnabled; }

private:
	bool bTickEnabled = true;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};
