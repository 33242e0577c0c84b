/*
 * Holds the arithmetic behind random draws, melee reach, animation speed and capsule responses. It
 * keeps no state of its own: callers own the cached pointers and the record that are passed in by
 * reference.
 */
#include "quon/GameplayRules.h"

#include "quon/CharacterAnimInstance.h"

namespace
{
	constexpr float RandScale = 1.f / 32767.f;
	constexpr float RespawnHalfExtent = 4000.f;
	constexpr float RespawnHeight = 1000.f;
	constexpr float MeleeReachSquared = 40000.f;
	constexpr float MeleeMinAhead = 0.5f;
	constexpr float SpeedSmoothing = 0.08f;

	float DrawRespawnCoordinate()
	{
		// Maps the fraction 0..1 onto both sides of the origin: 0 gives -4000, 0.5 gives 0 and 1
		// gives 4000.
		return (FGameplayRules::DrawRandomFraction() * 2.f - 1.f) * RespawnHalfExtent;
	}
}

float FGameplayRules::DrawRandomFraction()
{
	return static_cast<float>(FMath::Rand()) * RandScale;
}

FVector FGameplayRules::DrawRespawnPoint()
{
	// Separate statements fix the order of the draws; as arguments of one call their order would
	// be unspecified.
	const float X = DrawRespawnCoordinate();
	const float Y = DrawRespawnCoordinate();
	return FVector(X, Y, RespawnHeight);
}

bool FGameplayRules::IsWithinMeleeReach(const FVector& Facing, const FVector& Offset)
{
	// Facing must have unit length for the dot product to be a distance in units.
	return Offset.SizeSquared() < MeleeReachSquared && FVector::DotProduct(Facing, Offset) > MeleeMinAhead;
}

void FGameplayRules::FindAnimationRecord(AActor& Character, USkeletalMeshComponent*& CachedMesh, UCharacterAnimInstance*& CachedAnimInstance)
{
	if (!CachedMesh)
	{
		CachedMesh = Character.FindComponentOfClass<USkeletalMeshComponent>();
	}
	if (CachedMesh && !CachedAnimInstance)
	{
		CachedAnimInstance = Cast<UCharacterAnimInstance>(CachedMesh->GetAnimInstance());
	}
}

void FGameplayRules::SmoothAnimationSpeed(UCharacterAnimInstance& AnimInstance, const FVector& MoveInput)
{
	const float InputLength = FMath::Sqrt(MoveInput.X * MoveInput.X + MoveInput.Y * MoveInput.Y);
	// With an input length of 1, a speed of 0 becomes 0.08, then 0.1536.
	AnimInstance.Speed = (InputLength - AnimInstance.Speed) * SpeedSmoothing + AnimInstance.Speed;
}

void FGameplayRules::SetCapsulePawnResponse(AActor& Character, ECollisionResponse Response)
{
	if (UCapsuleComponent* Capsule = Character.FindComponentOfClass<UCapsuleComponent>())
	{
		Capsule->SetCollisionResponseToChannel(ECC_Pawn, Response);
	}
}
