/*
 * Builds a character from a capsule, a movement component and a mesh, then leaves its motion to
 * the movement component. The capsule is the root, so it is what sweeps test and what the attached
 * mesh follows. Velocity is read from the movement component, and launches are handed to it.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
	// The capsule of a character whose class gives it no other size.
	constexpr float DefaultCapsuleRadius = 34.f;
	constexpr float DefaultCapsuleHalfHeight = 88.f;
}

const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
const FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(DefaultCapsuleRadius, DefaultCapsuleHalfHeight);
	CapsuleComponent->SetCollisionObjectType(ECC_Pawn);
	// Blocking needs consent from both sides; with this response and the pawn object type, two
	// characters stop each other by default.
	CapsuleComponent->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);

	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	Mesh->SetupAttachment(CapsuleComponent);
}

void ACharacter::BeginPlay()
{
	Super::BeginPlay();
}

FVector ACharacter::GetVelocity() const
{
	return CharacterMovement ? CharacterMovement->Velocity : Super::GetVelocity();
}

void ACharacter::SetupPlayerInput(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInput(PlayerInputComponent);
}

void ACharacter::LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride)
{
	if (!CharacterMovement)
	{
		return;
	}
	// Without overrides, a launch of (0, 0, 420) at velocity (300, 0, 0) becomes (300, 0, 420).
	// The sum uses the velocity at the time of the call, and a further launch before the next
	// movement tick replaces this one.
	FVector FinalVelocity = LaunchVelocity;
	const FVector Velocity = CharacterMovement->Velocity;
	if (!bXYOverride)
	{
		FinalVelocity.X += Velocity.X;
		FinalVelocity.Y += Velocity.Y;
	}
	if (!bZOverride)
	{
		FinalVelocity.Z += Velocity.Z;
	}
	CharacterMovement->Launch(FinalVelocity);
}
