#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"

namespace
{
	// How a velocity may change toward the input in one mode.
	struct FVelocityRules
	{
		float MaxSpeed = 0.f;
		float Acceleration = 0.f;
		float Friction = 0.f;
		float BrakingDeceleration = 0.f;
	};

	// Slows the velocity down, never below MinSpeed and never backwards. A
	// negative top speed set from code asks for a stop, not for a direction
	// out of a standing velocity.
	FVector ApplyBraking(const FVector& Velocity, float AskedMinSpeed, const FVelocityRules& Rules, float DeltaTime)
	{
		const float MinSpeed = FMath::Max(AskedMinSpeed, 0.f);
		const float Speed = Velocity.Size();
		if (Speed <= MinSpeed || (Rules.Friction <= 0.f && Rules.BrakingDeceleration <= 0.f))
		{
			return Velocity;
		}
		const FVector Direction = Velocity / Speed;
		const FVector Braked = Velocity - (Velocity * Rules.Friction + Direction * Rules.BrakingDeceleration) * DeltaTime;
		if (FVector::DotProduct(Braked, Velocity) <= 0.f || Braked.Size() < MinSpeed)
		{
			return Direction * MinSpeed;
		}
		return Braked;
	}

	// Input is at most of length 1; a half-tilted stick asks for half the top speed.
	FVector CalcVelocity(const FVector& Velocity, const FVector& Input, const FVelocityRules& Rules, float DeltaTime)
	{
		const float InputSize = Input.Size();
		if (InputSize <= KINDA_SMALL_NUMBER)
		{
			return ApplyBraking(Velocity, 0.f, Rules, DeltaTime);
		}
		const float MaxInputSpeed = Rules.MaxSpeed * InputSize;
		const float Speed = Velocity.Size();
		if (Speed > MaxInputSpeed)
		{
			// Faster than asked (after a launch, or with less input): slow down
			// to the asked speed without stopping short of it.
			return ApplyBraking(Velocity, MaxInputSpeed, Rules, DeltaTime);
		}
		// Friction turns the velocity toward the input, so that changing
		// direction on the ground does not slide.
		const FVector Direction = Input / InputSize;
		const FVector Turned = Velocity - (Velocity - Direction * Speed) * FMath::Min(DeltaTime * Rules.Friction, 1.f);
		return (Turned + Direction * (Rules.Acceleration * InputSize * DeltaTime)).GetClampedToMaxSize(MaxInputSpeed);
	}

	// The yaw after turning toward Target by at most MaxStep degrees, the shorter way round.
	float TurnToward(float Current, float Target, float MaxStep)
	{
		const float Difference = FRotator::NormalizeAxis(Target - Current);
		if (FMath::Abs(Difference) <= MaxStep)
		{
			return Target;
		}
		return Current + (Difference > 0.f ? MaxStep : -MaxStep);
	}

	constexpr float Floor = FCharacterMovementDefaults::FloorHeight;
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UCharacterMovementComponent::BeginPlay()
{
	Super::BeginPlay();
	// A launch asked for before play began belongs to no tick.
	bHasPendingLaunch = false;
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
	return Cast<ACharacter>(GetOwner());
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode)
{
	if (MovementMode == NewMovementMode)
	{
		return;
	}
	MovementMode = NewMovementMode;
	if (IsMovingOnGround())
	{
		Velocity.Z = 0.f;
	}
	else if (MovementMode == MOVE_None)
	{
		Velocity = FVector::ZeroVector();
	}
}

void UCharacterMovementComponent::Launch(const FVector& LaunchVelocity)
{
	PendingLaunchVelocity = LaunchVelocity;
	bHasPendingLaunch = true;
}

// Where the capsule is during one tick of movement: each mode moves this
// copy, and the capsule is moved once, at the end.
struct UCharacterMovementComponent::FCapsulePlace
{
	FVector Location;
	float HalfHeight = 0.f;

	float GetBottom() const { return Location.Z - HalfHeight; }
	void SetBottom(float Bottom) { Location.Z = Bottom + HalfHeight; }
};

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
	Super::TickComponent(DeltaTime);
	ACharacter* Character = GetCharacterOwner();
	UCapsuleComponent* Capsule = Character ? Character->GetCapsuleComponent() : nullptr;
	if (!Capsule || DeltaTime <= 0.f)
	{
		return;
	}
	// Consumed in every mode, so that input given while the character cannot
	// move does not pile up for later.
	const FVector RawInput = Character->ConsumeMovementInputVector();
	if (MovementMode == MOVE_None)
	{
		return;
	}
	ApplyPendingLaunch();
	// After the launch: a launched flier falls, and its input loses its height.
	const FVector Input = LimitInputToMode(RawInput);

	FCapsulePlace Place{Capsule->GetComponentLocation(), Capsule->GetScaledCapsuleHalfHeight()};
	FallIfOffTheFloor(Place);
	if (IsMovingOnGround())
	{
		MoveWalking(Place, Input, DeltaTime);
	}
	else if (MovementMode == MOVE_Falling)
	{
		MoveFalling(Place, Input, DeltaTime);
	}
	else if (MovementMode == MOVE_Flying)
	{
		MoveFlying(Place, Input, DeltaTime);
	}
	Capsule->SetWorldLocation(Place.Location);
	OrientToMovement(*Character, Input, DeltaTime);
}

void UCharacterMovementComponent::ApplyPendingLaunch()
{
	if (!bHasPendingLaunch)
	{
		return;
	}
	// The launch already holds whatever of the old velocity the launcher chose
	// to keep, so it becomes the velocity as it is.
	bHasPendingLaunch = false;
	Velocity = PendingLaunchVelocity;
	SetMovementMode(MOVE_Falling);
}

FVector UCharacterMovementComponent::LimitInputToMode(const FVector& RawInput) const
{
	// On the ground and in the air the input only steers; height comes from
	// the floor and from gravity.
	FVector Input = RawInput;
	if (MovementMode != MOVE_Flying)
	{
		Input.Z = 0.f;
	}
	// Several inputs in one frame (keys and a stick) ask for no more than full speed.
	return Input.GetClampedToMaxSize(1.f);
}

void UCharacterMovementComponent::FallIfOffTheFloor(const FCapsulePlace& Place)
{
	// Lifted above the floor by something other than its own movement (a
	// teleport, a push), a walking character would hover: it falls instead.
	if (IsMovingOnGround() && Place.GetBottom() > Floor + FCharacterMovementDefaults::MaxFloorDistance)
	{
		SetMovementMode(MOVE_Falling);
	}
}

void UCharacterMovementComponent::MoveWalking(FCapsulePlace& Place, const FVector& Input, float DeltaTime)
{
	Velocity.Z = 0.f;
	Velocity = CalcVelocity(Velocity, Input, FVelocityRules{MaxWalkSpeed, MaxAcceleration, GroundFriction, BrakingDecelerationWalking}, DeltaTime);
	Place.Location += Velocity * DeltaTime;
	// A walker stands on the floor, wherever within reach of it the tick began.
	Place.SetBottom(Floor);
}

void UCharacterMovementComponent::MoveFalling(FCapsulePlace& Place, const FVector& Input, float DeltaTime)
{
	// Air control steers with a fraction of the acceleration and neither
	// brakes nor rubs: without input a falling character keeps its course.
	const FVector OldVelocity = Velocity;
	const FVelocityRules AirRules{MaxWalkSpeed, MaxAcceleration * AirControl, 0.f, 0.f};
	const FVector Horizontal = CalcVelocity(FVector(Velocity.X, Velocity.Y, 0.f), Input, AirRules, DeltaTime);
	const float FallSpeed = FMath::Max(Velocity.Z + FCharacterMovementDefaults::Gravity * GravityScale * DeltaTime, -FCharacterMovementDefaults::TerminalVelocity);
	Velocity = FVector(Horizontal.X, Horizontal.Y, FallSpeed);

	// The mean of the old and new velocity keeps the height of a fall exact under constant gravity.
	Place.Location += (OldVelocity + Velocity) * (0.5f * DeltaTime);
	if (Place.GetBottom() <= Floor)
	{
		Place.SetBottom(Floor);
		// Only a character on its way down lands: one still rising keeps its
		// upward speed and stays in the air until gravity turns it.
		if (Velocity.Z <= 0.f)
		{
			SetMovementMode(MOVE_Walking);
		}
	}
}

void UCharacterMovementComponent::MoveFlying(FCapsulePlace& Place, const FVector& Input, float DeltaTime)
{
	// No friction: a flier glides on when the input ends, slowed only by its braking.
	Velocity = CalcVelocity(Velocity, Input, FVelocityRules{MaxFlySpeed, MaxAcceleration, 0.f, BrakingDecelerationFlying}, DeltaTime);
	Place.Location += Velocity * DeltaTime;
	// The floor stops a flier going down but lets it slide along and rise.
	if (Place.GetBottom() < Floor)
	{
		Place.SetBottom(Floor);
		Velocity.Z = FMath::Max(Velocity.Z, 0.f);
	}
}

void UCharacterMovementComponent::OrientToMovement(ACharacter& Character, const FVector& Input, float DeltaTime) const
{
	if (!bOrientRotationToMovement || Input.SizeSquared2D() <= SMALL_NUMBER)
	{
		return;
	}
	const FRotator Current = Character.GetActorRotation();
	const float TargetYaw = FMath::RadiansToDegrees(FMath::Atan2(Input.Y, Input.X));
	const float NewYaw = TurnToward(Current.Yaw, TargetYaw, FMath::Abs(RotationRate.Yaw) * DeltaTime);
	if (NewYaw != Current.Yaw)
	{
		Character.SetActorRotation(FRotator(Current.Pitch, NewYaw, Current.Roll));
	}
}
