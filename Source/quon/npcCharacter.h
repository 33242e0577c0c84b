#pragma once

#include "EngineMinimal.h"

class UCharacterAnimInstance;

// The enemy: chases the nearest living player, swings at players in reach,
// and after being killed comes back at a random point. Placed in the level;
// the game never spawns or destroys one.
class AnpcCharacter : public ACharacter
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(AnpcCharacter, ACharacter, CLASS_Intrinsic, CASTCLASS_None, "/Script/quon")
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(AnpcCharacter)

public:
	enum EAiState : int32
	{
		Chasing = 0,
		Swinging = 1,
		Respawning = 2,
	};

	AnpcCharacter();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	// The enemy binds no input of its own.
	void SetupPlayerInput(UInputComponent* PlayerInputComponent) override;

	// Killed by the player's attack: waits out its countdown, then comes back.
	void Die();

	void UpdateChase(float DeltaSeconds);
	void UpdateSwing(float DeltaSeconds);
	void UpdateRespawn(float DeltaSeconds);

	// The unnormalised offsets this tick chased along; the next tick's "Speed" follows them.
	FVector MoveInput;
	// One of EAiState. A new enemy plays one swing that reaches nobody before it chases.
	int32 AiState = Swinging;
	float RespawnTimer = 0.f;
	bool IsEnemy;
	USkeletalMeshComponent* CachedMesh;
	UCharacterAnimInstance* CachedAnimInstance;
	// Time spent in the current swing; a death keeps it, and the next swing counts on.
	float AttackTimer;
	// Time left before the next swing may start, counted down only within swing range.
	float AttackCooldown;

private:
	void StartSwing(const FVector& Location);
};
