/*
 * Calls the character's input handlers directly, with no key or binding involved, and checks what
 * each leaves on the character, its movement component, its animation record and its controller.
 * The fixture logs a player in and then fills the cached record, which the flight tests read. Most
 * tests run a table of cases on that one player, so state left by one case is reset before the
 * next. Movement and flight are refused to the dead, while turning, looking and quitting are not.
 */
#include "GameWorldFixture.h"

#include <functional>

class PlayerHandlersTest : public GameWorldFixture
{
protected:
	void SetUp() override
	{
		GameWorldFixture::SetUp();
		Player = LoginPlayer(FVector(0.f, 0.f, 96.f));
		// A failed assertion here also keeps the test body from running, so the tests can use the
		// pointers unchecked.
		ASSERT_NE(Player, nullptr);
		Controller = World->GetFirstPlayerController();
		CacheRecords(*Player);
		ASSERT_NE(Player->CachedAnimInstance, nullptr);
	}

	AquonCharacter* Player = nullptr;
	APlayerController* Controller = nullptr;
};

TEST_F(PlayerHandlersTest, MoveHandlersAddTheViewYawsAxesTimesTheValue)
{
	struct FCase
	{
		const char* Name;
		// A member pointer lets one table drive both handlers.
		void (AquonCharacter::*Handler)(float);
		float Value;
		FVector Expected;
	};
	// Looking down does not tilt or slow the movement.
	const FCase Cases[] = {
		{ "forward", &AquonCharacter::OnMoveForward, 1.f, FVector(0.f, 1.f, 0.f) },
		{ "backward", &AquonCharacter::OnMoveForward, -1.f, FVector(0.f, -1.f, 0.f) },
		{ "right", &AquonCharacter::OnMoveRight, 1.f, FVector(-1.f, 0.f, 0.f) },
		{ "half left", &AquonCharacter::OnMoveRight, -0.5f, FVector(0.5f, 0.f, 0.f) },
	};
	// At yaw 90 forward is +Y and right is -X. If the pitch of -60 counted, forward would shrink
	// to cos 60 = 0.5.
	Controller->SetControlRotation(FRotator(-60.f, 90.f, 0.f));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Player->MoveInput = FVector(0.f, 0.f, 0.f);
		// Clears the pending input as well, or each case would add to the one before.
		Player->ConsumeMovementInputVector();
		std::invoke(Case.Handler, Player, Case.Value);
		for (const FVector& Added : { Player->MoveInput, Player->GetPendingMovementInputVector() })
		{
			EXPECT_NEAR(Added.X, Case.Expected.X, 1e-6f);
			EXPECT_NEAR(Added.Y, Case.Expected.Y, 1e-6f);
			EXPECT_EQ(Added.Z, 0.f);
		}
	}

	// Both axes in one frame add up.
	Player->MoveInput = FVector(0.f, 0.f, 0.f);
	// At yaw 0 forward is +X and right is +Y. The sum is not normalised: (1, 1, 0) is about 1.41
	// long.
	Controller->SetControlRotation(FRotator());
	Player->OnMoveForward(1.f);
	Player->OnMoveRight(1.f);
	EXPECT_EQ(Player->MoveInput, FVector(1.f, 1.f, 0.f));
}

TEST_F(PlayerHandlersTest, MoveHandlersDoNothingForZeroForTheDeadAndWithoutController)
{
	struct FCase
	{
		const char* Name;
		float Value;
		bool bDead;
		bool bPossessed;
	};
	const FCase Cases[] = {
		{ "zero", 0.f, false, true },
		{ "dead", 1.f, true, true },
		{ "not possessed", 1.f, false, false },
	};
	for (const FCase& Case : Cases)
	{
		Player->bIsDead = Case.bDead;
		// Cuts only the character's link; the controller itself stays as it is.
		Player->Controller = Case.bPossessed ? Controller : nullptr;
		Player->MoveInput = FVector(0.f, 0.f, 0.f);
		Player->ConsumeMovementInputVector();
		Player->OnMoveForward(Case.Value);
		Player->OnMoveRight(Case.Value);
		EXPECT_EQ(Player->MoveInput, FVector(0.f, 0.f, 0.f)) << Case.Name;
		EXPECT_EQ(Player->GetPendingMovementInputVector(), FVector(0.f, 0.f, 0.f)) << Case.Name;
	}
	// The last case leaves the link null, so it is restored before teardown.
	Player->Controller = Controller;
}

TEST_F(PlayerHandlersTest, FlyGoesOnAboveHalfWithEnergyLeftAndStopsOtherwise)
{
	struct FCase
	{
		const char* Name;
		float Value;
		float Energy;
		bool bDead;
		EMovementMode ModeBefore;
		bool bExpectFlying;
		float ExpectedEnergy;
		EMovementMode ExpectedMode;
	};
	// Flight needs a value strictly above 0.5 and energy strictly above 0, and each accepted call
	// costs 0.001. With 0.0005 left the call is still accepted and leaves -0.0005. A refused call
	// turns MOVE_Flying into MOVE_Falling and leaves other modes alone.
	const FCase Cases[] = {
		{ "held", 1.f, 1.f, false, MOVE_Walking, true, 1.f - 0.001f, MOVE_Walking },
		{ "just above half", 0.51f, 0.5f, false, MOVE_Falling, true, 0.5f - 0.001f, MOVE_Falling },
		{ "exactly half", 0.5f, 1.f, false, MOVE_Flying, false, 1.f, MOVE_Falling },
		{ "no energy", 0.51f, 0.f, false, MOVE_Walking, false, 0.f, MOVE_Walking },
		{ "last drop", 1.f, 0.0005f, false, MOVE_Walking, true, 0.0005f - 0.001f, MOVE_Walking },
		{ "released while flying", 0.f, 1.f, false, MOVE_Flying, false, 1.f, MOVE_Falling },
		{ "released while falling", 0.f, 1.f, false, MOVE_Falling, false, 1.f, MOVE_Falling },
		{ "dead", 1.f, 1.f, true, MOVE_Walking, true, 1.f, MOVE_Walking },
	};
	UCharacterAnimInstance* Record = Player->CachedAnimInstance;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Player->EnergyLevel = Case.Energy;
		Player->bIsDead = Case.bDead;
		// A dead player's flight state and record stay as they were: start them flying.
		Player->bIsFlying = Case.bDead;
		Record->Flying = Case.bDead;
		Record->Falling = false;
		Player->GetCharacterMovement()->MovementMode = Case.ModeBefore;

		Player->OnFly(Case.Value);

		EXPECT_EQ(Player->bIsFlying, Case.bExpectFlying);
		EXPECT_EQ(Player->EnergyLevel, Case.ExpectedEnergy);
		EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, Case.ExpectedMode);
		EXPECT_EQ(Record->Flying, Case.bExpectFlying);
		// An accepted call sets Falling as well as Flying. For the dead nothing is written, so it
		// stays false.
		EXPECT_EQ(Record->Falling, Case.bExpectFlying && !Case.bDead);
	}
}

TEST_F(PlayerHandlersTest, AFullChargeLastsOneThousandAndOneFramesOfFlight)
{
	Player->EnergyLevel = 1.f;
	int32 FlightFrames = 0;
	// The bound of 2000 only ends the loop if flight never stops.
	for (int32 Frame = 0; Frame < 2000; ++Frame)
	{
		Player->OnFly(1.f);
		if (!Player->bIsFlying)
		{
			break;
		}
		++FlightFrames;
	}
	// Exact arithmetic would reach 0 after 1000 frames. Float rounding leaves a trace above 0,
	// which buys one more frame and ends just below zero.
	EXPECT_EQ(FlightFrames, 1001);
	EXPECT_LT(Player->EnergyLevel, 0.f);
	EXPECT_GT(Player->EnergyLevel, -0.001f);
}

TEST_F(PlayerHandlersTest, FlyWithoutARecordStillFliesAndDrains)
{
	Player->CachedAnimInstance = nullptr;
	Player->EnergyLevel = 1.f;
	Player->OnFly(1.f);
	EXPECT_TRUE(Player->bIsFlying);
	EXPECT_EQ(Player->EnergyLevel, 1.f - 0.001f);
	Player->OnFly(0.f);
	EXPECT_FALSE(Player->bIsFlying);
}

TEST_F(PlayerHandlersTest, RateHandlersScaleByTheRateAndTheFramesTime)
{
	struct FCase
	{
		float DeltaSeconds;
		float Value;
		bool bDead;
		float Expected;
	};
	const FCase Cases[] = {
		{ 0.02f, 1.f, false, 0.9f },
		{ 0.01f, 1.f, false, 0.45f },
		{ 0.02f, -0.5f, true, -0.45f },
	};
	for (const FCase& Case : Cases)
	{
		// The handlers get no time argument, so this frame sets the length they scale by. The rate
		// is 45 degrees per second: 0.02 * 45 = 0.9.
		Frame(Case.DeltaSeconds);
		Player->bIsDead = Case.bDead;
		Player->OnTurnAtRate(Case.Value);
		Player->OnLookUpAtRate(Case.Value);
		EXPECT_FLOAT_EQ(Controller->GetRotationInput().Yaw, Case.Expected);
		EXPECT_FLOAT_EQ(Controller->GetRotationInput().Pitch, Case.Expected);
		// Passes the input on between cases, as each check expects its own share and not a running
		// sum.
		Controller->UpdateRotation(Case.DeltaSeconds);
	}
}

TEST_F(PlayerHandlersTest, ExitAsksForAGracefulQuitAliveOrDead)
{
	Player->bIsDead = true;
	Player->OnExit();
	EXPECT_TRUE(IsEngineExitRequested());
}
