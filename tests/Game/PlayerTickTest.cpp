/*
 * Checks what one tick of the character does, mostly by calling Tick directly with a chosen frame
 * time after setting the state it reads. A tick looks up the mesh and animation record, recharges
 * energy from nearby sources and shows it on the widget, smooths the speed, advances the timers,
 * and then takes a flight or a ground branch. Several tests first tick with 0 seconds to get the
 * record filled in. The movement component acts on a launch only in its own tick, so tests of real
 * motion run that or whole frames as well.
 */
#include "GameWorldFixture.h"

class PlayerTickTest : public GameWorldFixture
{
protected:
	void SetUp() override
	{
		GameWorldFixture::SetUp();
		Player = SpawnPlayer(FVector(0.f, 0.f, 96.f));
	}

	AquonCharacter* Player = nullptr;
};

TEST_F(PlayerTickTest, FirstTickFindsTheMeshAndItsRecordAndKeepsThem)
{
	// Zero seconds is enough for the lookup and moves no timer.
	Player->Tick(0.f);
	EXPECT_EQ(Player->CachedMesh, Player->GetMesh());
	ASSERT_NE(Player->CachedAnimInstance, nullptr);
	EXPECT_EQ(Player->CachedAnimInstance, Player->GetMesh()->GetAnimInstance());

	// Kept even when the mesh makes a new instance.
	UCharacterAnimInstance* First = Player->CachedAnimInstance;
	// The mesh now has a new instance, but the lookup runs only while the cached pointer is null,
	// so the first one stays in use.
	Player->GetMesh()->InitAnim();
	Player->Tick(0.f);
	EXPECT_EQ(Player->CachedAnimInstance, First);
}

TEST_F(PlayerTickTest, ARecordOfAnotherClassIsNotTakenAndTheLookupRepeats)
{
	// The last argument gives a player that starts without a record, so the test can choose the
	// class itself.
	AquonCharacter* Other = SpawnPlayer(FVector(500.f, 0.f, 96.f), 0.f, false);
	Other->GetMesh()->AnimClass = UAnimInstance::StaticClass();
	Other->GetMesh()->InitAnim();
	Other->Tick(0.f);
	// The mesh is kept although its record is refused. The record is looked up again each tick
	// until one of the right class appears.
	EXPECT_EQ(Other->CachedMesh, Other->GetMesh());
	EXPECT_EQ(Other->CachedAnimInstance, nullptr);

	Other->GetMesh()->AnimClass = UCharacterAnimInstance::StaticClass();
	Other->GetMesh()->InitAnim();
	Other->Tick(0.f);
	EXPECT_NE(Other->CachedAnimInstance, nullptr);
}

TEST_F(PlayerTickTest, EnergySourcesWithinFourHundredUnitsRechargeFromTheirCurrentPlace)
{
	struct FCase
	{
		const char* Name;
		FVector Offset;
		bool bRecharges;
	};
	// The distance is measured in all three dimensions and must be strictly below 400: 300 aside
	// and 300 up is about 424, which is too far.
	const FCase Cases[] = {
		{ "399 to the side", FVector(399.f, 0.f, 0.f), true },
		{ "exactly 400", FVector(0.f, -400.f, 0.f), false },
		{ "300 aside and 300 up", FVector(300.f, 0.f, 300.f), false },
		{ "straight above", FVector(0.f, 0.f, 250.f), true },
	};
	AEnergySourceActor* Source = SpawnEnergySource(FVector());
	for (const FCase& Case : Cases)
	{
		// One source is moved around for all cases, so a position remembered from an earlier tick
		// would fail the test.
		Source->SetActorLocation(Player->GetActorLocation() + Case.Offset);
		Player->EnergyLevel = 0.5f;
		Player->Tick(0.1f);
		// A source gives 0.2 per second, here 0.02. The comparison is exact, so the expected value
		// is computed in float from the same factors.
		EXPECT_EQ(Player->EnergyLevel, Case.bRecharges ? 0.1f * 0.2f + 0.5f : 0.5f) << Case.Name;
		// The widget is written after the recharge, so it shows this tick's energy and not the
		// last one's.
		EXPECT_EQ(Player->HudWidget->Energy, Player->EnergyLevel) << Case.Name;
	}
}

TEST_F(PlayerTickTest, EachSourceAddsItsShareAndTheClampFollowsEachAddition)
{
	SpawnEnergySource(Player->GetActorLocation() + FVector(100.f, 0.f, 0.f));
	SpawnEnergySource(Player->GetActorLocation() + FVector(-100.f, 0.f, 0.f));
	Player->EnergyLevel = 0.5f;
	Player->Tick(0.5f);
	// Two sources for half a second: 0.5 + 2 * 0.5 * 0.2 = 0.7.
	EXPECT_FLOAT_EQ(Player->EnergyLevel, 0.7f);
	Player->EnergyLevel = 0.99f;
	Player->Tick(0.1f);
	// The first source alone gives 0.99 + 0.02 = 1.01, cut to 1, and the second is cut again.
	EXPECT_EQ(Player->EnergyLevel, 1.f);

	// Dead or flying, the player recharges all the same.
	Player->bIsDead = true;
	// The tick takes no energy for flight; the drain is in OnFly, so the full recharge shows.
	Player->bIsFlying = true;
	Player->EnergyLevel = 0.f;
	Player->Tick(0.5f);
	EXPECT_FLOAT_EQ(Player->EnergyLevel, 0.2f);
}

TEST_F(PlayerTickTest, WhichSourcesCount)
{
	// A Blueprint of the source counts; one without a root stands at the origin.
	AEnergySourceActor* Derived = World->SpawnActor<AEnergySourceActor>(TestContentClass("Crystal", AEnergySourceActor::StaticClass()),
		Player->GetActorLocation() + FVector(0.f, 200.f, 0.f), FRotator());
	AEnergySourceActor* Rootless = SpawnEnergySource(FVector(5000.f, 0.f, 0.f));
	// Without a root its place reads as the origin, no longer 5000 units away.
	Rootless->SetRootComponent(nullptr);
	// Puts the player 300 from the origin and, after the next line, 200 from the other source.
	// Both are in range: 2 * 0.2 = 0.4.
	Player->SetActorLocation(FVector(0.f, 0.f, 300.f));
	Derived->SetActorLocation(FVector(0.f, 200.f, 300.f));
	Player->EnergyLevel = 0.f;
	Player->Tick(1.f);
	EXPECT_FLOAT_EQ(Player->EnergyLevel, 0.4f);

	// Marked for destruction, a source counts until it is collected.
	Derived->Destroy();
	Player->EnergyLevel = 0.f;
	Player->Tick(1.f);
	EXPECT_FLOAT_EQ(Player->EnergyLevel, 0.4f);
	// After this Derived no longer points to a live object, and only the rootless source is left
	// to give 0.2.
	CollectGarbage();
	Player->EnergyLevel = 0.f;
	Player->Tick(1.f);
	EXPECT_FLOAT_EQ(Player->EnergyLevel, 0.2f);
}

TEST_F(PlayerTickTest, SpeedMovesEightPercentTowardTheInputLengthPerFrameWhateverTheFrameTime)
{
	UCharacterAnimInstance* Record = nullptr;
	const float FrameTimes[] = { 0.5f, 0.001f };
	// The horizontal input (0.6, -0.8) has length 1, and the 5 in Z is ignored. From 0 the speed
	// goes to 0.08, then to 0.08 + 0.08 * 0.92 = 0.1536, the same step for both frame times.
	const float Expected[] = { 0.08f, 0.1536f };
	for (int32 Index = 0; Index < 2; ++Index)
	{
		Player->MoveInput = FVector(0.6f, -0.8f, 5.f);
		Player->Tick(FrameTimes[Index]);
		Record = Player->CachedAnimInstance;
		EXPECT_FLOAT_EQ(Record->Speed, Expected[Index]);
		EXPECT_EQ(Player->MoveInput, FVector(0.f, 0.f, 0.f));
	}
	// The last tick used up the input, so the target is now 0 and the speed loses 8%.
	Player->Tick(0.1f);
	EXPECT_FLOAT_EQ(Record->Speed, 0.1536f * 0.92f);
}

TEST_F(PlayerTickTest, AttackIsClearedOnceMoreThanPointThreeSecondsHavePassedBeforeTheFrame)
{
	struct FCase
	{
		float TimeSinceAttack;
		int32 ExpectedAttack;
	};
	// The timer is compared before the frame's 0.25 is added. Starting at 0.3 it ends at 0.55, yet
	// the attack stays, because 0.3 is not above the limit.
	const FCase Cases[] = { { 0.f, 2 }, { 0.3f, 2 }, { 0.31f, 0 }, { 1.f, 0 } };
	Player->Tick(0.f);
	for (const FCase& Case : Cases)
	{
		Player->CachedAnimInstance->Attack = 2;
		Player->TimeSinceAttack = Case.TimeSinceAttack;
		Player->Tick(0.25f);
		EXPECT_EQ(Player->CachedAnimInstance->Attack, Case.ExpectedAttack) << Case.TimeSinceAttack;
		EXPECT_EQ(Player->TimeSinceAttack, 0.25f + Case.TimeSinceAttack);
	}
}

TEST_F(PlayerTickTest, TimersRunAliveOrDead)
{
	Player->bIsDead = true;
	Player->TimeSinceDeath = 0.5f;
	Player->Tick(0.25f);
	EXPECT_EQ(Player->TimeSinceDeath, 0.75f);
	// The attack timer starts at 1, past the limit, so a fresh player is not in the middle of an
	// attack.
	EXPECT_EQ(Player->TimeSinceAttack, 1.25f);
}

TEST_F(PlayerTickTest, GroundBranchFollowsTheMovementMode)
{
	struct FCase
	{
		EMovementMode Mode;
		bool bFallingBefore;
		bool bExpectFalling;
		ERootMotionMode::Type ExpectedRootMotion;
	};
	// Walking clears Falling and falling sets it. Flying mode without the flight flag leaves it as
	// it was, which takes two cases to show.
	const FCase Cases[] = {
		{ MOVE_Walking, true, false, ERootMotionMode::RootMotionFromEverything },
		{ MOVE_Falling, false, true, ERootMotionMode::IgnoreRootMotion },
		{ MOVE_Flying, true, true, ERootMotionMode::IgnoreRootMotion },
		{ MOVE_Flying, false, false, ERootMotionMode::IgnoreRootMotion },
	};
	Player->Tick(0.f);
	UCharacterAnimInstance* Record = Player->CachedAnimInstance;
	UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
	for (const FCase& Case : Cases)
	{
		Record->Falling = Case.bFallingBefore;
		Record->RootMotionMode = ERootMotionMode::IgnoreRootMotion;
		Movement->MovementMode = Case.Mode;
		// The settings start out wrong on purpose, so the checks prove that this tick wrote them.
		Movement->RotationRate = FRotator();
		Movement->bAllowPhysicsRotationDuringAnimRootMotion = false;
		Player->Tick(1.f / 60.f);
		EXPECT_EQ(Record->Falling, Case.bExpectFalling) << int(Case.Mode);
		EXPECT_EQ(Record->RootMotionMode, Case.ExpectedRootMotion) << int(Case.Mode);
		EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 360.f, 0.f));
		EXPECT_TRUE(Movement->bAllowPhysicsRotationDuringAnimRootMotion);
	}
}

TEST_F(PlayerTickTest, FlightBranchIgnoresRootMotionAndLiftsAlongTheFacingAndUp)
{
	struct FCase
	{
		const char* Name;
		FRotator Facing;
		FVector VelocityBefore;
		FVector ExpectedLaunch;
	};
	// 480 units per second along the facing and 1680 up, for a frame of 0.1 seconds.
	const FCase Cases[] = {
		{ "level", FRotator(0.f, 0.f, 0.f), FVector(0.f, 0.f, 0.f), FVector(48.f, 0.f, 168.f) },
		{ "facing down", FRotator(-90.f, 0.f, 0.f), FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 120.f) },
		{ "rising just below 500", FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 499.f), FVector(0.f, 48.f, 168.f) },
		{ "rising at 500", FRotator(0.f, 0.f, 0.f), FVector(0.f, 0.f, 500.f), FVector(0.f, 0.f, 0.f) },
	};
	const float DeltaSeconds = 0.1f;
	Player->Tick(0.f);
	UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// High enough that the movement tick below does not meet the ground.
		Player->SetActorLocation(FVector(0.f, 0.f, 2000.f));
		Player->SetActorRotation(Case.Facing);
		Movement->MovementMode = MOVE_Falling;
		Movement->Velocity = Case.VelocityBefore;
		Player->CachedAnimInstance->RootMotionMode = ERootMotionMode::RootMotionFromEverything;
		// The flight branch leaves Falling alone, unlike the root motion mode set just above,
		// which it must overwrite.
		Player->CachedAnimInstance->Falling = true;
		Player->bIsFlying = true;

		Player->Tick(DeltaSeconds);
		EXPECT_EQ(Player->CachedAnimInstance->RootMotionMode, ERootMotionMode::IgnoreRootMotion);
		EXPECT_TRUE(Player->CachedAnimInstance->Falling);
		// Turning is slower in flight: 160 degrees per second against 360 on the ground.
		EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 160.f, 0.f));
		// The launch adds to the velocity when the movement ticks, and gravity then pulls for the frame.
		Movement->TickComponent(DeltaSeconds);
		const FVector Expected = Case.VelocityBefore + Case.ExpectedLaunch + FVector(0.f, 0.f, FCharacterMovementDefaults::Gravity * DeltaSeconds);
		EXPECT_NEAR(Movement->Velocity.X, Expected.X, 1e-3f);
		EXPECT_NEAR(Movement->Velocity.Y, Expected.Y, 1e-3f);
		EXPECT_NEAR(Movement->Velocity.Z, Expected.Z, 1e-3f);
	}
}

TEST_F(PlayerTickTest, WithoutRecordsOrWidgetThePlayerStillRechargesAndFlies)
{
	AquonCharacter* Bare = SpawnPlayer(FVector(0.f, 3000.f, 96.f), 0.f, false);
	// At distance 0 the source gives 0.5 * 0.2 = 0.1, and a missing record or widget must not cut
	// the tick short before that.
	SpawnEnergySource(Bare->GetActorLocation());
	Bare->EnergyLevel = 0.5f;
	Bare->bIsFlying = true;
	Bare->Tick(0.5f);
	EXPECT_EQ(Bare->CachedAnimInstance, nullptr);
	EXPECT_EQ(Bare->HudWidget, nullptr);
	EXPECT_FLOAT_EQ(Bare->EnergyLevel, 0.6f);
	EXPECT_EQ(Bare->GetCharacterMovement()->RotationRate, FRotator(0.f, 160.f, 0.f));
}

TEST_F(PlayerTickTest, TheWidgetShowsTheEnergyEvenBelowZero)
{
	// OnFly can leave such a value, as it charges the full 0.001 even when less is left. With no
	// source near, the tick does not raise it to 0.
	Player->EnergyLevel = -0.0005f;
	Player->Tick(1.f / 60.f);
	EXPECT_EQ(Player->HudWidget->Energy, -0.0005f);
}

TEST_F(PlayerTickTest, FlightEndingInTheAirFallsThenLandsBackOnRootMotion)
{
	Player->Tick(0.f);
	Player->SetActorLocation(FVector(0.f, 0.f, 400.f));
	Player->GetCharacterMovement()->MovementMode = MOVE_Flying;
	Player->bIsFlying = true;
	Player->Tick(1.f / 60.f);
	// Ends flight between two ticks. The movement mode and Flying change at once, while Falling
	// follows from the next tick's ground branch.
	Player->OnFly(0.f);
	EXPECT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Falling);
	EXPECT_FALSE(Player->CachedAnimInstance->Flying);

	Frame();
	EXPECT_TRUE(Player->CachedAnimInstance->Falling);
	EXPECT_EQ(Player->CachedAnimInstance->RootMotionMode, ERootMotionMode::IgnoreRootMotion);
	// The bound keeps a player who never lands from looping forever; the assertion after the loop
	// then reports it.
	for (int32 Index = 0; Index < 120 && Player->GetCharacterMovement()->MovementMode != MOVE_Walking; ++Index)
	{
		Frame();
	}
	ASSERT_EQ(Player->GetCharacterMovement()->MovementMode, MOVE_Walking);
	// One more frame makes sure the character has ticked with walking mode in place before the
	// record is checked.
	Frame();
	EXPECT_FALSE(Player->CachedAnimInstance->Falling);
	EXPECT_EQ(Player->CachedAnimInstance->RootMotionMode, ERootMotionMode::RootMotionFromEverything);
}
