#pragma once

#include "GameFramework/Pawn.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

// A walking pawn: a capsule as its root, a skeletal mesh and a character movement component.
class ACharacter : public APawn
{
	DECLARE_CLASS(ACharacter, APawn, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DECLARE_CLASS_CONFIG("Game")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ACharacter)

public:
	explicit ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName CapsuleComponentName; // "CollisionCylinder"
	static const FName MeshComponentName; // "CharacterMesh0"
	static const FName CharacterMovementComponentName; // "CharMoveComp"

	void BeginPlay() override;
	FVector GetVelocity() const override;
	void SetupPlayerInput(UInputComponent* PlayerInputComponent) override;

	// Adds LaunchVelocity to the current velocity, or replaces the horizontal
	// (bXYOverride) or vertical (bZOverride) part, and sets the character falling.
	void LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride);

	UCapsuleComponent* GetCapsuleComponent() { return CapsuleComponent; }
	const UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	USkeletalMeshComponent* GetMesh() { return Mesh; }
	const USkeletalMeshComponent* GetMesh() const { return Mesh; }
	UCharacterMovementComponent* GetCharacterMovement() { return CharacterMovement; }
	const UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

	UCapsuleComponent* CapsuleComponent = nullptr;
	USkeletalMeshComponent* Mesh = nullptr;
	UCharacterMovementComponent* CharacterMovement = nullptr;
};
