#pragma once

#include "Components/ActorComponent.h"

class ACharacter;
class UCapsuleComponent;

// The values a character moves with where nothing else says: one place, so
// that tuning and tests agree.
struct FCharacterMovementDefaults
{
	static constexpr float Gravity = -980.f;
	static constexpr float MaxWalkSpeed = 600.f;
	static constexpr float MaxFlySpeed = 600.f;
	static constexpr float MaxAcceleration = 2048.f;
	static constexpr float BrakingDecelerationWalking = 2048.f;
	static constexpr float BrakingDecelerationFlying = 0.f;
	static constexpr float GroundFriction = 8.f;
	static constexpr float JumpZVelocity = 420.f;
	static constexpr float AirControl = 0.05f;
	static constexpr float FloorHeight = 0.f;
	// A walking capsule this far above the floor still stands on it; higher up it falls.
	static constexpr float MaxFloorDistance = 2.4f;
	// Falling speed is capped, as air resistance would.
	static constexpr float TerminalVelocity = 4000.f;
};

// Moves its character: walking on the floor (a plane at height 0) with
// acceleration, a top speed and braking; falling under gravity with limited
// air control until it lands; flying without gravity. Pawns whose capsules
// block ECC_Pawn push each other apart.
class UCharacterMovementComponent : public UActorComponent
{
	DECLARE_CLASS(UCharacterMovementComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCharacterMovementComponent)

public:
	explicit UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime) override;

	// Changes the mode with the engine's mode-change handling (a plain store
	// into MovementMode skips it).
	void SetMovementMode(EMovementMode NewMovementMode);
	// Adds the velocity and starts falling, on the next tick.
	void Launch(const FVector& LaunchVelocity);
	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking; }
	ACharacter* GetCharacterOwner() const;

	EMovementMode MovementMode = MOVE_Walking;
	FVector Velocity;
	float MaxWalkSpeed = FCharacterMovementDefaults::MaxWalkSpeed;
	float MaxFlySpeed = FCharacterMovementDefaults::MaxFlySpeed;
	float MaxAcceleration = FCharacterMovementDefaults::MaxAcceleration;
	float BrakingDecelerationWalking = FCharacterMovementDefaults::BrakingDecelerationWalking;
	float BrakingDecelerationFlying = FCharacterMovementDefaults::BrakingDecelerationFlying;
	float GroundFriction = FCharacterMovementDefaults::GroundFriction;
	float GravityScale = 1.f;
	float JumpZVelocity = FCharacterMovementDefaults::JumpZVelocity;
	float AirControl = FCharacterMovementDefaults::AirControl;
	FRotator RotationRate = FRotator(0.f, 360.f, 0.f);
	bool bOrientRotationToMovement = false;
	bool bAllowPhysicsRotationDuringAnimRootMotion = false;

private:
	struct FCapsulePlace;

	void ApplyPendingLaunch();
	FVector LimitInputToMode(const FVector& RawInput) const;
	void FallIfOffTheFloor(const FCapsulePlace& Place);
	void MoveWalking(FCapsulePlace& Place, const FVector& Input, float DeltaTime);
	void MoveFalling(FCapsulePlace& Place, const FVector& Input, float DeltaTime);
	void MoveFlying(FCapsulePlace& Place, const FVector& Input, float DeltaTime);
	void OrientToMovement(ACharacter& Character, const FVector& Input, float DeltaTime) const;

	FVector PendingLaunchVelocity;
	bool bHasPendingLaunch = false;
};
