/*
 * Runs the enemy as a state machine stepped once per tick: chasing, swinging and respawning. Tick
 * first smooths the animation speed from the movement gathered a tick earlier, clears that
 * movement, then runs the current state's update. A chase turns into a swing when the cooldown
 * runs out within range, and a finished swing returns to the chase. Die is called from the
 * player's attack and enters the respawning state from outside Tick; its countdown leads back to
 * chasing.
 */
#include "quon/npcCharacter.h"

#include "quon/CharacterAnimInstance.h"
#include "quon/GameplayRules.h"
#include "quon/LiveInstanceWalk.h"
#include "quon/quonCharacter.h"

namespace
{
	// No squared distance reaches this, so the first living player becomes the target.
	constexpr float NoTargetDistanceSquared = 2147483648.f;
	// Compared with squared distances, which spares a square root: 1000 units here, 300 units for
	// the swing below.
	constexpr float ChaseReachSquared = 1000000.f;
	constexpr float SwingReachSquared = 90000.f;
	constexpr float MaxSwingCooldown = 0.75f;
	constexpr float MaxExtraScale = 0.15f;
	constexpr float SwingShownSeconds = 0.2f;
	constexpr float SwingSeconds = 0.6f;
	constexpr float RespawnSeconds = 10.f;
	constexpr float YawRate = 360.f;
	constexpr float DegreesPerHalfTurn = 180.f;
	constexpr float InversePi = 0.318309886f;
}

AnpcCharacter::AnpcCharacter()
	: ACharacter(FObjectInitializer::Get())
{
	PrimaryActorTick.bCanEverTick = true;
}

AnpcCharacter::AnpcCharacter(FVTableHelper& Helper)
	: ACharacter(Helper)
{
}

void AnpcCharacter::BeginPlay()
{
	Super::BeginPlay();
	FGameplayRules::SetCapsulePawnResponse(*this, ECR_Block);
	bUseControllerRotationPitch = false;
	bUseControllerRotationYaw = false;
	bUseControllerRotationRoll = false;
	AttackTimer = 0.f;
	AttackCooldown = FGameplayRules::DrawRandomFraction() * MaxSwingCooldown;
	const float Scale = 1.f + FGameplayRules::DrawRandomFraction() * MaxExtraScale;
	SetActorScale3D(FVector(Scale, Scale, Scale));
}

void AnpcCharacter::SetupPlayerInput(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInput(PlayerInputComponent);
}

void AnpcCharacter::Die()
{
	if (CachedAnimInstance)
	{
		CachedAnimInstance->Dead = true;
	}
	AiState = Respawning;
	// The body stops blocking other pawns until UpdateRespawn sets the capsule to block again.
	FGameplayRules::SetCapsulePawnResponse(*this, ECR_Ignore);
	RespawnTimer = RespawnSeconds;
}

void AnpcCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	FGameplayRules::FindAnimationRecord(*this, CachedMesh, CachedAnimInstance);

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->bAllowPhysicsRotationDuringAnimRootMotion = true;
	Movement->bOrientRotationToMovement = true;
	Movement->RotationRate = FRotator(0.f, YawRate, 0.f);

	if (CachedAnimInstance)
	{
		// Has to come before the reset below, or the speed would only ever be smoothed toward
		// zero.
		FGameplayRules::SmoothAnimationSpeed(*CachedAnimInstance, MoveInput);
	}
	MoveInput = FVector(0.f, 0.f, 0.f);

	switch (AiState)
	{
	case Chasing:
		UpdateChase(DeltaSeconds);
		break;
	case Swinging:
		UpdateSwing(DeltaSeconds);
		break;
	case Respawning:
		UpdateRespawn(DeltaSeconds);
		break;
	default:
		break;
	}
}

void AnpcCharacter::UpdateChase(float DeltaSeconds)
{
	const FVector Location = GetActorLocation();
	AquonCharacter* Target = nullptr;
	float TargetDistanceSquared = NoTargetDistanceSquared;
	// Strictly nearer only, so of two players at one distance the first in the walk stays the target.
	ForEachLiveInstance<AquonCharacter>([&](AquonCharacter* Player)
	{
		if (Player->bIsDead)
		{
			return;
		}
		const float DistanceSquared = (Player->GetActorLocation() - Location).SizeSquared();
		if (DistanceSquared < TargetDistanceSquared)
		{
			Target = Player;
			TargetDistanceSquared = DistanceSquared;
		}
	});
	if (!Target)
	{
		return;
	}
	const FVector Offset = Target->GetActorLocation() - Location;
	if (TargetDistanceSquared >= ChaseReachSquared)
	{
		return;
	}
	if (TargetDistanceSquared > SwingReachSquared)
	{
		// The movement component turns the enemy toward where it walks.
		AddMovementInput(Offset, 1.f, false);
		// The offset goes in at full length, so a level target 500 units away moves "Speed" from 0
		// to 40 in one tick.
		MoveInput += Offset;
		return;
	}
	AttackCooldown -= DeltaSeconds;
	if (AttackCooldown <= 0.f)
	{
		StartSwing(Location);
	}
	// Atan2 gives radians, scaled here to degrees: an offset of (0, 100) yields a yaw of 90.
	const float Yaw = FMath::Atan2(Offset.Y, Offset.X) * DegreesPerHalfTurn * InversePi;
	SetActorRotation(FRotator(0.f, Yaw, 0.f), ETeleportType::None);
}

void AnpcCharacter::StartSwing(const FVector& Location)
{
	AiState = Swinging;
	// Drawn now but not counted down until the chase resumes, so the pause comes on top of the
	// swing's own length.
	AttackCooldown = FGameplayRules::DrawRandomFraction() * MaxSwingCooldown;
	// The facing before this tick's turn toward the target decides who is hit.
	const FVector Facing = GetActorForwardVector();
	// Every player in reach is hit, dead ones and those other than the target included.
	ForEachLiveInstance<AquonCharacter>([&](AquonCharacter* Player)
	{
		if (FGameplayRules::IsWithinMeleeReach(Facing, Player->GetActorLocation() - Location))
		{
			Player->TakeEnemyHit();
		}
	});
}

void AnpcCharacter::UpdateSwing(float DeltaSeconds)
{
	// The hit already landed in StartSwing; this only times the animation. The attack shows for
	// the first 0.2 seconds, then the enemy stands idle until more than 0.6 have passed.
	AttackTimer += DeltaSeconds;
	if (AttackTimer < SwingShownSeconds)
	{
		if (CachedAnimInstance)
		{
			CachedAnimInstance->Attack = 1;
		}
		return;
	}
	if (CachedAnimInstance)
	{
		CachedAnimInstance->Attack = 0;
	}
	if (AttackTimer > SwingSeconds)
	{
		AiState = Chasing;
		AttackTimer = 0.f;
	}
}

void AnpcCharacter::UpdateRespawn(float DeltaSeconds)
{
	RespawnTimer -= DeltaSeconds;
	if (RespawnTimer >= 0.f)
	{
		return;
	}
	// Moved without a sweep, so nothing between the old place and the new one stops it.
	SetActorLocation(FGameplayRules::DrawRespawnPoint(), false, nullptr, ETeleportType::None);
	AiState = Chasing;
	RespawnTimer = 0.f;
	FGameplayRules::SetCapsulePawnResponse(*this, ECR_Block);
	if (CachedAnimInstance)
	{
		// A death in mid-swing leaves this at 1, because UpdateSwing no longer runs to clear it.
		CachedAnimInstance->Attack = 0;
		CachedAnimInstance->Dead = false;
	}
}
