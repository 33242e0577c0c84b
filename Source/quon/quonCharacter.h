#pragma once

#include "EngineMinimal.h"
#include "quon/guiWidget.h"

class UCharacterAnimInstance;

// The player: moved by the engine's character movement, seen through a follow
// camera on a spring arm, and the holder of the player's game state. Fields
// the constructor does not set start at zero from the engine's zero-filled memory.
class AquonCharacter : public ACharacter
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(AquonCharacter, ACharacter, CLASS_Intrinsic, CASTCLASS_None, "/Script/quon")
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(AquonCharacter)

public:
	AquonCharacter();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void SetupPlayerInput(UInputComponent* PlayerInputComponent) override;

	// Input handlers, bound by SetupPlayerInput.
	void OnMoveForward(float Value);
	void OnMoveRight(float Value);
	void OnFly(float Value);
	void OnTurnAtRate(float Value);
	void OnLookUpAtRate(float Value);
	void OnAttack();
	void OnExit();

	// One enemy swing that reached the player.
	void TakeEnemyHit();

	USpringArmComponent* CameraBoom;
	UCameraComponent* FollowCamera;
	USkeletalMeshComponent* CachedMesh;
	UCharacterAnimInstance* CachedAnimInstance;
	UguiWidget* HudWidget;
	// Movement requested since the last frame; drives the animation's "Speed".
	FVector MoveInput;
	float EnergyLevel;
	TSubclassOf<UguiWidget> UIClass;
	// Degrees per second at full deflection of "TurnRate" and "LookUpRate".
	float BaseTurnRate;
	float BaseLookUpRate;
	// The last combo step given.
	int32 AttackIndex;
	float TimeSinceAttack;
	bool bIsFlying;
	bool bIsDead;
	float TimeSinceDeath;
	int32 CurrentScore;

private:
	void AddMovementAlongControlYaw(FVector (FRotator::*Axis)() const, float Value);
	void RechargeNearEnergySources(float DeltaSeconds);
	void ApplyFlightOrGroundMovement(float DeltaSeconds);
	void StepAttackCombo();
	void KillEnemiesInReach();
	void Respawn();
	void Die();
};
