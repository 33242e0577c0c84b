/*
 * Runs the player. The handlers bound in SetupPlayerInput gather movement, flight and attacks, and
 * Tick turns them into animation, launch velocity and the head-up display. MoveInput, bIsFlying
 * and EnergyLevel link the two sides: handlers write them, Tick reads them and clears MoveInput.
 * Enemies reach the character through TakeEnemyHit, which drains energy and kills when too little
 * is left. While the character is dead, movement and flight input is dropped and the attack input
 * brings it back after a delay.
 */
#include "quon/quonCharacter.h"

#include "quon/CharacterAnimInstance.h"
#include "quon/CharacterMethodDelegate.h"
#include "quon/EnergySourceActor.h"
#include "quon/GameplayRules.h"
#include "quon/LiveInstanceWalk.h"
#include "quon/npcCharacter.h"

namespace
{
	constexpr float FullEnergy = 1.f;
	// Per evaluation of "Fly", that is per frame, not per second.
	constexpr float FlightCostPerFrame = 0.001f;
	constexpr float FlightAxisThreshold = 0.5f;
	// Squared to match SizeSquared: a reach of 400 units becomes 160000.
	constexpr float RechargeReachSquared = AEnergySourceActor::RechargeReach * AEnergySourceActor::RechargeReach;
	constexpr float RechargePerSecond = 0.2f;
	constexpr float EnemyHitCost = 0.25f;
	constexpr float AttackShownSeconds = 0.3f;
	constexpr float ComboWindowSeconds = 0.75f;
	constexpr int32 ComboSteps = 2;
	constexpr float RespawnDelaySeconds = 1.f;
	// Flight: no lift once rising this fast; lift along the facing plus straight up.
	constexpr float FlightMaxRisingSpeed = 500.f;
	constexpr float FlightFacingLift = 4.f;
	constexpr float FlightUpwardLift = 14.f;
	constexpr float FlightLiftScale = 120.f;
	constexpr float FlyingYawRate = 160.f;
	constexpr float GroundYawRate = 360.f;
}

AquonCharacter::AquonCharacter()
	: ACharacter(FObjectInitializer::Get())
{
	GetCapsuleComponent()->InitCapsuleSize(42.f, 96.f);

	// The controller's rotation turns the camera, not the character.
	bUseControllerRotationPitch = false;
	bUseControllerRotationYaw = false;
	bUseControllerRotationRoll = false;

	BaseTurnRate = 45.f;
	BaseLookUpRate = 45.f;

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->bOrientRotationToMovement = true;
	Movement->RotationRate = FRotator(0.f, 540.f, 0.f);
	Movement->JumpZVelocity = 600.f;
	Movement->AirControl = 0.2f;
	Movement->bAllowPhysicsRotationDuringAnimRootMotion = true;

	CameraBoom = CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
	CameraBoom->SetupAttachment(RootComponent, NAME_None);
	CameraBoom->TargetArmLength = 300.f;
	CameraBoom->bUsePawnControlRotation = true;

	FollowCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("FollowCamera"));
	FollowCamera->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);
	// The boom already carries the controller's rotation, and the camera rides on its end.
	FollowCamera->bUsePawnControlRotation = false;
}

AquonCharacter::AquonCharacter(FVTableHelper& Helper)
	: ACharacter(Helper)
	, UIClass(nullptr)
{
}

void AquonCharacter::BeginPlay()
{
	Super::BeginPlay();

	// Flight, the combo step and the death timer keep their values.
	EnergyLevel = FullEnergy;
	CurrentScore = 0;
	// Lies beyond the combo window of 0.75 seconds, so an attack made at once starts at step 1.
	TimeSinceAttack = 1.f;
	bIsDead = false;

	// The class reference yields null unless the class is the game's widget class or derives from it.
	UClass* WidgetClass = UIClass.Get();
	if (!WidgetClass)
	{
		// Play goes on without a head-up display; later uses of HudWidget check it for null.
		return;
	}
	HudWidget = Cast<UguiWidget>(CreateWidget(WidgetClass, nullptr, GetWorld(), nullptr));
	if (HudWidget)
	{
		HudWidget->AddToViewport(0);
		HudWidget->Energy = FullEnergy;
	}
}

void AquonCharacter::SetupPlayerInput(UInputComponent* PlayerInputComponent)
{
	check(PlayerInputComponent);
	BindCharacterAction(PlayerInputComponent, FName("Attack"), IE_Pressed, this, &AquonCharacter::OnAttack);
	BindCharacterAction(PlayerInputComponent, FName("Exit"), IE_Pressed, this, &AquonCharacter::OnExit);
	BindCharacterAxis(PlayerInputComponent, FName("MoveForward"), this, &AquonCharacter::OnMoveForward);
	BindCharacterAxis(PlayerInputComponent, FName("MoveRight"), this, &AquonCharacter::OnMoveRight);
	BindCharacterAxis(PlayerInputComponent, FName("Fly"), this, &AquonCharacter::OnFly);
	// Through the pawn's virtual table, with the raw axis value: no rate, no frame time.
	BindCharacterAxis(PlayerInputComponent, FName("Turn"), this, &APawn::AddControllerYawInput);
	BindCharacterAxis(PlayerInputComponent, FName("TurnRate"), this, &AquonCharacter::OnTurnAtRate);
	BindCharacterAxis(PlayerInputComponent, FName("LookUp"), this, &APawn::AddControllerPitchInput);
	BindCharacterAxis(PlayerInputComponent, FName("LookUpRate"), this, &AquonCharacter::OnLookUpAtRate);
}

void AquonCharacter::OnMoveForward(float Value)
{
	AddMovementAlongControlYaw(&FRotator::GetForwardAxis, Value);
}

void AquonCharacter::OnMoveRight(float Value)
{
	AddMovementAlongControlYaw(&FRotator::GetRightAxis, Value);
}

void AquonCharacter::AddMovementAlongControlYaw(FVector (FRotator::*Axis)() const, float Value)
{
	// Without a controller there is no yaw to steer by.
	if (bIsDead || !Controller || Value == 0.f)
	{
		return;
	}
	// Only the yaw counts, so looking up or down neither slows nor tilts the movement.
	const FRotator YawRotation(0.f, Controller->GetControlRotation().Yaw, 0.f);
	const FVector Direction = (YawRotation.*Axis)();
	AddMovementInput(Direction, Value, false);
	// Kept beside the engine's own input for the animation speed. Forward and right held together
	// add up to a length of about 1.41, not 1.
	MoveInput += Direction * Value;
}

void AquonCharacter::OnFly(float Value)
{
	// TakeEnemyHit spares a flying character, so bIsFlying is already false when death makes this
	// return take hold.
	if (bIsDead)
	{
		return;
	}
	// Full energy lasts about 1000 evaluations. The last one may take the level just below zero,
	// and the next then ends the flight.
	if (Value > FlightAxisThreshold && EnergyLevel > 0.f)
	{
		if (CachedAnimInstance)
		{
			CachedAnimInstance->Flying = true;
			// Stays set after the flight ends, until ApplyFlightOrGroundMovement finds the
			// character walking.
			CachedAnimInstance->Falling = true;
		}
		EnergyLevel = EnergyLevel - FlightCostPerFrame;
		bIsFlying = true;
		return;
	}
	// A plain store: the engine's mode-change handling is not wanted here.
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (Movement->MovementMode == MOVE_Flying)
	{
		Movement->MovementMode = MOVE_Falling;
	}
	if (CachedAnimInstance)
	{
		CachedAnimInstance->Flying = false;
	}
	bIsFlying = false;
}

void AquonCharacter::OnTurnAtRate(float Value)
{
	// Scaling by frame time makes the turn independent of the frame rate: a value of 1 over a
	// frame of 0.02 seconds adds 0.9.
	AddControllerYawInput(Value * BaseTurnRate * GetWorldDeltaSeconds(this));
}

void AquonCharacter::OnLookUpAtRate(float Value)
{
	AddControllerPitchInput(Value * BaseLookUpRate * GetWorldDeltaSeconds(this));
}

void AquonCharacter::OnExit()
{
	FPlatformMisc::RequestExit(false);
}

void AquonCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Counts on during life as well; the value matters only after Die has set it back to zero.
	TimeSinceDeath = DeltaSeconds + TimeSinceDeath;
	FGameplayRules::FindAnimationRecord(*this, CachedMesh, CachedAnimInstance);
	RechargeNearEnergySources(DeltaSeconds);
	if (CachedAnimInstance)
	{
		// Reads the movement gathered since the last tick, so it must run before MoveInput is
		// cleared below.
		FGameplayRules::SmoothAnimationSpeed(*CachedAnimInstance, MoveInput);
		// Measured before this frame's time is added.
		if (TimeSinceAttack > AttackShownSeconds)
		{
			CachedAnimInstance->Attack = 0;
		}
	}
	TimeSinceAttack = DeltaSeconds + TimeSinceAttack;
	MoveInput = FVector(0.f, 0.f, 0.f);
	ApplyFlightOrGroundMovement(DeltaSeconds);
	if (HudWidget)
	{
		HudWidget->Energy = EnergyLevel;
	}
}

void AquonCharacter::RechargeNearEnergySources(float DeltaSeconds)
{
	const FVector Location = GetActorLocation();
	ForEachLiveInstance<AEnergySourceActor>([&](AEnergySourceActor* Source)
	{
		// One source in reach fills an empty bar in five seconds, two in half that time.
		if ((Source->GetActorLocation() - Location).SizeSquared() < RechargeReachSquared)
		{
			// Each source in reach adds its share, and the clamp follows each addition.
			EnergyLevel = DeltaSeconds * RechargePerSecond + EnergyLevel;
			if (EnergyLevel > FullEnergy)
			{
				EnergyLevel = FullEnergy;
			}
		}
	});
}

void AquonCharacter::ApplyFlightOrGroundMovement(float DeltaSeconds)
{
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->bAllowPhysicsRotationDuringAnimRootMotion = true;
	if (bIsFlying)
	{
		if (CachedAnimInstance)
		{
			CachedAnimInstance->SetRootMotionEnabled(false);
		}
		Movement->RotationRate = FRotator(0.f, FlyingYawRate, 0.f);
		if (GetVelocity().Z < FlightMaxRisingSpeed)
		{
			const FVector Facing = GetActorForwardVector();
			// Facing level along X with a frame of 0.02 seconds, this gives 9.6 along X and 33.6
			// upward.
			const FVector LaunchVelocity(Facing.X * FlightFacingLift * FlightLiftScale * DeltaSeconds,
				Facing.Y * FlightFacingLift * FlightLiftScale * DeltaSeconds,
				(Facing.Z * FlightFacingLift + FlightUpwardLift) * FlightLiftScale * DeltaSeconds);
			// With both override flags false, the launch adds to the current velocity instead of
			// replacing it, so the lift builds up frame by frame.
			LaunchCharacter(LaunchVelocity, false, false);
		}
		return;
	}
	// In any movement mode other than walking or falling, "Falling" and the root motion mode keep
	// their last values.
	if (CachedAnimInstance && Movement->MovementMode == MOVE_Walking)
	{
		CachedAnimInstance->SetRootMotionEnabled(true);
		CachedAnimInstance->Falling = false;
	}
	else if (Movement->MovementMode == MOVE_Falling && CachedAnimInstance)
	{
		CachedAnimInstance->Falling = true;
	}
	Movement->RotationRate = FRotator(0.f, GroundYawRate, 0.f);
}

void AquonCharacter::OnAttack()
{
	if (bIsDead)
	{
		// The attack key doubles as the respawn key. A press within the first second after death
		// does nothing.
		if (TimeSinceDeath > RespawnDelaySeconds)
		{
			Respawn();
		}
		return;
	}
	// Off the ground, or before the animation record is found, a press hits nobody but still
	// restarts the attack timer below.
	if (CachedAnimInstance && GetCharacterMovement()->MovementMode == MOVE_Walking)
	{
		StepAttackCombo();
		KillEnemiesInReach();
	}
	// Must follow StepAttackCombo, which judges the combo by the time since the previous press.
	TimeSinceAttack = 0.f;
}

void AquonCharacter::StepAttackCombo()
{
	// A first press gives step 1 and another 0.5 seconds later step 2. A third, again 0.5 seconds
	// on, would give 3 and wraps to 1. A press after more than 0.75 seconds starts over at 1.
	int32 Step = TimeSinceAttack <= ComboWindowSeconds ? AttackIndex + 1 : 1;
	if (Step > ComboSteps)
	{
		Step = 1;
	}
	// Not checked here: OnAttack calls this only with an animation record at hand.
	CachedAnimInstance->Attack = Step;
	AttackIndex = Step;
}

void AquonCharacter::KillEnemiesInReach()
{
	const FVector Location = GetActorLocation();
	const FVector Facing = GetActorForwardVector();
	ForEachLiveInstance<AnpcCharacter>([&](AnpcCharacter* Enemy)
	{
		// An enemy waiting to respawn is passed over. Otherwise hitting its body would score again
		// and restart its countdown.
		if (Enemy->AiState == AnpcCharacter::Respawning)
		{
			return;
		}
		if (!FGameplayRules::IsWithinMeleeReach(Facing, Enemy->GetActorLocation() - Location))
		{
			return;
		}
		Enemy->Die();
		++CurrentScore;
		if (HudWidget)
		{
			HudWidget->Score = CurrentScore;
		}
	});
}

void AquonCharacter::Respawn()
{
	EnergyLevel = FullEnergy;
	SetActorLocation(FGameplayRules::DrawRespawnPoint(), false, nullptr, ETeleportType::None);
	FGameplayRules::SetCapsulePawnResponse(*this, ECR_Block);
	if (CachedAnimInstance)
	{
		CachedAnimInstance->Dead = false;
	}
	bIsDead = false;
	// The score can be dropped here because Die has already compared it with the high score.
	CurrentScore = 0;
	if (HudWidget)
	{
		HudWidget->Score = 0;
	}
}

void AquonCharacter::TakeEnemyHit()
{
	// An enemy's swing also reaches dead players. Without this check a further hit would run Die
	// again and push the respawn delay back.
	if (bIsDead || bIsFlying)
	{
		return;
	}
	// The comparison is strict, so with no recharge in between, three hits take full energy down
	// to 0.25 and the fourth kills.
	if (EnergyLevel > EnemyHitCost)
	{
		EnergyLevel -= EnemyHitCost;
		return;
	}
	Die();
}

void AquonCharacter::Die()
{
	EnergyLevel = 0.f;
	if (CachedAnimInstance)
	{
		CachedAnimInstance->Dead = true;
	}
	bIsDead = true;
	// Starts the delay that OnAttack waits out before it allows a respawn.
	TimeSinceDeath = 0.f;
	if (HudWidget && CurrentScore > HudWidget->HighScore)
	{
		HudWidget->HighScore = CurrentScore;
	}
}
