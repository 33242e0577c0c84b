#pragma once

#include "EngineMinimal.h"

class UCharacterAnimInstance;

// The rules that the player and the enemy share.
struct FGameplayRules
{
	// rand() scaled into 0..1, both ends included; one new draw per call.
	static float DrawRandomFraction();
	// X then Y from two draws, each within -4000..4000, 1000 units up.
	static FVector DrawRespawnPoint();

	// Within 200 units and more than half a unit ahead of the plane through
	// the attacker square to its facing; Offset runs from the attacker to the target.
	static bool IsWithinMeleeReach(const FVector& Facing, const FVector& Offset);

	// Fills the caches until the mesh and an animation record of the game's class are found.
	static void FindAnimationRecord(AActor& Character, USkeletalMeshComponent*& CachedMesh, UCharacterAnimInstance*& CachedAnimInstance);
	// Moves "Speed" 8% of the way toward the horizontal length of the movement
	// input, once per frame whatever its length.
	static void SmoothAnimationSpeed(UCharacterAnimInstance& AnimInstance, const FVector& MoveInput);

	// Sets how the character's capsule, when it has one, answers other pawns.
	static void SetCapsulePawnResponse(AActor& Character, ECollisionResponse Response);
};
