/*
 * Drives a character through its movement modes by ticking a world with fixed time steps, then
 * compares velocity, position and mode with values worked out by hand. Input goes in through the
 * pawn, a tick consumes it, and the movement component turns it into velocity and a new location.
 * Input therefore has to be given again before each tick that should use it. Steps are chosen so
 * that one tick gives an exact formula, while longer runs check the state the movement settles
 * into.
 */
#include "EngineWorldFixture.h"

#include <cmath>

namespace
{
	constexpr float Frame = 1.f / 60.f;

	// Ticks the world for Seconds with the same movement input given every frame.
	void Walk(UWorld& World, ACharacter& Character, const FVector& Input, float Seconds)
	{
		// Elapsed is a sum of rounded floats, so the number of ticks can be one off: 2 seconds are
		// about 120 frames. Callers should check settled speeds or bounds rather than exact
		// distances.
		for (float Elapsed = 0.f; Elapsed < Seconds; Elapsed += Frame)
		{
			Character.AddMovementInput(Input);
			World.Tick(Frame);
		}
	}
}

// Gives each test a fresh character standing at the origin. HalfHeight is the height of its centre
// while it stands, since the floor lies at Z = 0 and the actor's location is the middle of the
// capsule.
class CharacterMovementTest : public EngineWorldTest
{
protected:
	void SetUp() override
	{
		// The base set-up comes first, because spawning needs the world it provides.
		EngineWorldTest::SetUp();
		Character = SpawnStandingCharacter(0.f, 0.f);
		Movement = Character->GetCharacterMovement();
		HalfHeight = Character->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
	}

	ACharacter* Character = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
	float HalfHeight = 0.f;
};

TEST_F(CharacterMovementTest, WalkingAcceleratesToTheTopSpeedOnTheFloor)
{
	Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
	World->Tick(0.1f);
	// From rest, one tick of 0.1 s gives a tenth of the acceleration as speed, with nothing taken
	// off by friction.
	EXPECT_NEAR(Movement->Velocity.X, FCharacterMovementDefaults::MaxAcceleration * 0.1f, 1e-2f);

	// The upward part of the input must go before its length is clamped. Clamped first, (1, 0,
	// 0.5) with length 1.118 would leave 0.894 along X and a speed near 537 instead of 600.
	Walk(*World, *Character, FVector(1.f, 0.f, 0.5f), 2.f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_NEAR(Movement->Velocity.X, 600.f, 1e-3f);
	EXPECT_FLOAT_EQ(Movement->Velocity.Z, 0.f);
	EXPECT_FLOAT_EQ(Character->GetActorLocation().Z, HalfHeight);
	// Two seconds at 600 would cover 1200 units; the lower bound leaves room for the time spent
	// speeding up.
	EXPECT_GT(Character->GetActorLocation().X, 1000.f);
	EXPECT_EQ(Character->GetVelocity(), Movement->Velocity);
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
}

TEST_F(CharacterMovementTest, InputLongerThanOneIsClampedAndPartialInputAsksForLessSpeed)
{
	// The input has length 5 and is cut to (0.6, 0.8), so the velocity settles at (360, 480):
	// speed 600 with the direction kept.
	Walk(*World, *Character, FVector(3.f, 4.f, 0.f), 2.f);
	EXPECT_NEAR(Movement->Velocity.Size(), 600.f, 1e-2f);
	EXPECT_NEAR(Movement->Velocity.Y / Movement->Velocity.X, 4.f / 3.f, 1e-3f);

	// Half input asks for half of 600. The walker still carries the old velocity, so the run must
	// be long enough for the X part to die away as well.
	Walk(*World, *Character, FVector(0.f, 0.5f, 0.f), 3.f);
	EXPECT_NEAR(Movement->Velocity.Size(), 300.f, 1e-2f);
	EXPECT_NEAR(Movement->Velocity.X, 0.f, 1e-2f);
}

TEST_F(CharacterMovementTest, BrakingStopsAWalkWithoutGoingBack)
{
	Walk(*World, *Character, FVector(1.f, 0.f, 0.f), 2.f);
	float PreviousSpeed = Movement->Velocity.X;
	int32 FramesToStop = 0;
	// The frame limit keeps a walker that never stops from hanging the test.
	while (Movement->Velocity.X > 0.f && FramesToStop < 600)
	{
		World->Tick(Frame);
		EXPECT_LT(Movement->Velocity.X, PreviousSpeed);
		PreviousSpeed = Movement->Velocity.X;
		++FramesToStop;
	}
	// The loop also ends on a negative speed, so this exact comparison is what catches braking
	// that overshoots into a backward walk.
	EXPECT_EQ(Movement->Velocity, FVector());
	EXPECT_LT(FramesToStop, 60);
}

TEST_F(CharacterMovementTest, ANegativeTopSpeedFromCodeStopsTheWalkerInsteadOfPoisoningIt)
{
	Walk(*World, *Character, FVector(1.f, 0.f, 0.f), 1.f);
	// Set while the character is moving, so there is speed that has to be brought down to zero.
	Movement->MaxWalkSpeed = -600.f;
	Walk(*World, *Character, FVector(1.f, 0.f, 0.f), 1.f);
	EXPECT_EQ(Movement->Velocity, FVector());
	const FVector Location = Character->GetActorLocation();
	// A NaN in the location would stay there on later ticks, so it is checked apart from the
	// velocity.
	EXPECT_TRUE(std::isfinite(Location.X) && std::isfinite(Location.Y) && std::isfinite(Location.Z));
}

TEST_F(CharacterMovementTest, ALiftedWalkerFallsUnderGravityAndLands)
{
	Character->SetActorLocation(FVector(0.f, 0.f, 1000.f));
	// The character is still in walking mode here. One tick has to notice the missing floor,
	// switch to falling and apply gravity for its full length.
	World->Tick(0.1f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Falling);
	EXPECT_NEAR(Movement->Velocity.Z, FCharacterMovementDefaults::Gravity * 0.1f, 1e-3f);
	// The drop is half of gravity times 0.1 squared, which is 0.01. Moving by the velocity at the
	// end of the tick would fall twice as far.
	EXPECT_NEAR(Character->GetActorLocation().Z, 1000.f + 0.5f * FCharacterMovementDefaults::Gravity * 0.01f, 1e-2f);

	// Another 1.5 seconds, enough for the fall to end and the floor to put the character back into
	// walking.
	RunFrames(30, 0.05f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_FLOAT_EQ(Movement->Velocity.Z, 0.f);
	EXPECT_FLOAT_EQ(Character->GetActorLocation().Z, HalfHeight);
}

TEST_F(CharacterMovementTest, GravityScaleScalesTheFall)
{
	Movement->GravityScale = 0.5f;
	Character->SetActorLocation(FVector(0.f, 0.f, 1000.f));
	World->Tick(0.1f);
	EXPECT_NEAR(Movement->Velocity.Z, 0.5f * FCharacterMovementDefaults::Gravity * 0.1f, 1e-3f);
}

TEST_F(CharacterMovementTest, AirControlSteersAFallWithAFractionOfTheAcceleration)
{
	struct FCase
	{
		float AirControl;
	};
	for (const FCase Case : {FCase{0.f}, FCase{0.2f}, FCase{1.f}})
	{
		Movement->AirControl = Case.AirControl;
		// One character serves all cases, so speed left from the case before must be cleared.
		Movement->Velocity = FVector();
		Character->SetActorLocation(FVector(0.f, 0.f, 5000.f));
		// A short tick without input brings on the fall first, so that the measured tick is spent
		// entirely in the air.
		World->Tick(0.01f);
		ASSERT_EQ(Movement->MovementMode, MOVE_Falling);

		Character->AddMovementInput(FVector(0.f, 1.f, 0.f));
		World->Tick(0.1f);
		// With an air control of 0.2 the gain in 0.1 s is 0.02 of MaxAcceleration; with 0 the
		// input has no effect.
		EXPECT_NEAR(Movement->Velocity.Y, FCharacterMovementDefaults::MaxAcceleration * Case.AirControl * 0.1f, 1e-2f) << Case.AirControl;
		EXPECT_FLOAT_EQ(Movement->Velocity.X, 0.f);
	}
}

TEST_F(CharacterMovementTest, FallingKeepsItsCourseWithoutInput)
{
	// Both overrides are set, so the velocity becomes exactly the launch velocity. 900 lies above
	// the walking speed of 600, which shows that a fall neither brakes nor clamps sideways speed.
	Character->LaunchCharacter(FVector(900.f, 0.f, 300.f), true, true);
	RunFrames(10, 0.02f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Falling);
	EXPECT_FLOAT_EQ(Movement->Velocity.X, 900.f);
}

// Without an override the launch is added: 30 + 200 = 230 along X and 100 + 400 = 500 along Z.
// With one it replaces the old value, giving 200 or 400. Y starts at 0 and ends at 50 either way,
// so X alone tells whether bXYOverride worked.
TEST_F(CharacterMovementTest, LaunchAddsToOrReplacesTheVelocityAtTheNextTick)
{
	struct FCase
	{
		bool bXYOverride;
		bool bZOverride;
		FVector ExpectedBeforeGravity;
	};
	// The character moves at (30, 0, 100) when launched with (200, 50, 400).
	const FCase Cases[] = {
		{false, false, FVector(230.f, 50.f, 500.f)},
		{true, false, FVector(200.f, 50.f, 500.f)},
		{false, true, FVector(230.f, 50.f, 400.f)},
		{true, true, FVector(200.f, 50.f, 400.f)},
	};
	for (const FCase& Case : Cases)
	{
		// Starting each case in a fall high above the floor keeps walking from changing the
		// velocity that was set.
		Movement->SetMovementMode(MOVE_Falling);
		Character->SetActorLocation(FVector(0.f, 0.f, 3000.f));
		Movement->Velocity = FVector(30.f, 0.f, 100.f);
		Character->LaunchCharacter(FVector(200.f, 50.f, 400.f), Case.bXYOverride, Case.bZOverride);
		EXPECT_EQ(Movement->Velocity, FVector(30.f, 0.f, 100.f)) << "a launch waits for the next tick";

		World->Tick(0.01f);
		EXPECT_NEAR(Movement->Velocity.X, Case.ExpectedBeforeGravity.X, 1e-3f);
		EXPECT_NEAR(Movement->Velocity.Y, Case.ExpectedBeforeGravity.Y, 1e-3f);
		// The launch is applied before gravity, so the same tick already takes 0.01 s of gravity
		// off the new speed.
		EXPECT_NEAR(Movement->Velocity.Z, Case.ExpectedBeforeGravity.Z + FCharacterMovementDefaults::Gravity * 0.01f, 1e-3f);
		EXPECT_EQ(Movement->MovementMode, MOVE_Falling);
	}
}

TEST_F(CharacterMovementTest, LaunchFromTheGroundStartsAFall)
{
	// The character stands still, so adding gives the same result as replacing. The launch must
	// switch to falling before the floor can hold the character down.
	Character->LaunchCharacter(FVector(0.f, 0.f, Movement->JumpZVelocity), false, false);
	World->Tick(0.05f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Falling);
	EXPECT_GT(Character->GetActorLocation().Z, HalfHeight);
}

TEST_F(CharacterMovementTest, FlyingIgnoresGravityAndMovesInAllThreeAxes)
{
	Character->SetActorLocation(FVector(0.f, 0.f, 500.f));
	Movement->SetMovementMode(MOVE_Flying);
	// One second without input; any gravity would show in the height.
	RunFrames(10, 0.1f);
	EXPECT_EQ(Movement->MovementMode, MOVE_Flying);
	EXPECT_FLOAT_EQ(Character->GetActorLocation().Z, 500.f);

	Walk(*World, *Character, FVector(0.f, 0.f, 1.f), 1.f);
	EXPECT_GT(Character->GetActorLocation().Z, 600.f);
	EXPECT_NEAR(Movement->Velocity.Z, FCharacterMovementDefaults::MaxFlySpeed, 1e-2f);
}

TEST_F(CharacterMovementTest, OrientToMovementTurnsAtTheRotationRateTheShorterWay)
{
	Movement->bOrientRotationToMovement = true;
	// The arguments are pitch, yaw and roll, so this is a turn of 90 degrees per second.
	Movement->RotationRate = FRotator(0.f, 90.f, 0.f);
	// Otherwise the controller's yaw could set the facing too.
	Character->bUseControllerRotationYaw = false;

	for (int32 Step = 0; Step < 5; ++Step)
	{
		Character->AddMovementInput(FVector(0.f, 1.f, 0.f));
		World->Tick(0.1f);
	}
	// Five ticks turn 9 degrees each. The second that follows could turn 90 more, but the facing
	// stops at its target of 90.
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 45.f, 1e-3f);
	Walk(*World, *Character, FVector(0.f, 1.f, 0.f), 1.f);
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.f, 1e-3f);

	// From 170 toward -170 the short way passes 180.
	Character->SetActorRotation(FRotator(0.f, 170.f, 0.f));
	// The short way is 20 degrees and the long way 340. One tick turns 9 degrees, to 179; the
	// wrong way would give 161.
	Character->AddMovementInput(FRotator(0.f, -170.f, 0.f).Vector());
	World->Tick(0.1f);
	EXPECT_NEAR(FRotator::NormalizeAxis(Character->GetActorRotation().Yaw), 179.f, 1e-2f);
}

TEST_F(CharacterMovementTest, WithoutOrientToMovementTheFacingStays)
{
	Character->bUseControllerRotationYaw = false;
	Walk(*World, *Character, FVector(0.f, 1.f, 0.f), 0.5f);
	EXPECT_FLOAT_EQ(Character->GetActorRotation().Yaw, 0.f);
}

TEST_F(CharacterMovementTest, ModeNoneNeitherMovesNorKeepsInput)
{
	Movement->SetMovementMode(MOVE_None);
	Walk(*World, *Character, FVector(1.f, 0.f, 0.f), 0.5f);
	EXPECT_EQ(Character->GetActorLocation(), FVector(0.f, 0.f, HalfHeight));
	// Input is used up even in a mode that ignores it. Kept, it would pile up and take effect once
	// the mode changes.
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
}

TEST_F(EngineWorldTest, DefaultPawnFloatsWhereItsInputTakesIt)
{
	World->BeginPlay();
	ADefaultPawn* Pawn = Spawn<ADefaultPawn>(ADefaultPawn::StaticClass(), FVector(0.f, 0.f, 100.f));
	// Input of 2 counts as 1, and the pawn has its full speed from the first tick, so half a
	// second moves it by exactly half of MaxSpeed.
	Pawn->AddMovementInput(FVector(0.f, 0.f, 2.f));
	World->Tick(0.5f);
	EXPECT_FLOAT_EQ(Pawn->GetActorLocation().Z, 100.f + ADefaultPawn::MaxSpeed * 0.5f);
	EXPECT_EQ(Pawn->GetVelocity(), FVector(0.f, 0.f, ADefaultPawn::MaxSpeed));
}
