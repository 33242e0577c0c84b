/*
 * Covers the enemy's cycle of chasing, swinging and respawning, and what each state does to its
 * timers, animation record and capsule. Most tests put an enemy into a state by hand and call
 * UpdateChase, UpdateSwing, Tick or Die with a chosen time step. FScopedRandFeed fixes the random
 * draws, and its Remaining() shows whether they were used. EnemyFrameTest instead runs whole
 * frames, where the order of the enemies and the pause matter.
 */
#include "CoreTesting.h"
#include "GameWorldFixture.h"
#include "quon/LiveInstanceWalk.h"

class EnemyTest : public GameWorldFixture
{
protected:
	// An enemy ready to act: begun play, its record found, chasing.
	AnpcCharacter* ChasingEnemy(const FVector& Location, float Yaw = 0.f)
	{
		AnpcCharacter* Enemy = SpawnEnemy(Location, Yaw);
		CacheRecords(*Enemy);
		// A spawned enemy starts out in Swinging, so the state is set by hand. With a cooldown of
		// 0.5, one update of 0.1 does not yet start a swing.
		Enemy->AiState = AnpcCharacter::Chasing;
		Enemy->AttackCooldown = 0.5f;
		return Enemy;
	}

	// A living player that nothing else touches: no records, no possession.
	AquonCharacter* Target(const FVector& Location) { return SpawnPlayer(Location, 0.f, false); }

	// Tells whether the capsule stops other pawns: ECR_Block for an enemy in play, ECR_Ignore for
	// one that has died.
	static ECollisionResponse PawnResponse(const AnpcCharacter& Enemy) { return Enemy.GetCapsuleComponent()->GetCollisionResponseToChannel(ECC_Pawn); }
};

TEST_F(EnemyTest, ConstructionLeavesEverythingButTheStateAndTickAtZero)
{
	FActorSpawnParameters Deferred;
	// Deferring stops the spawn before BeginPlay, which would otherwise replace the constructor's
	// values under test.
	Deferred.bDeferConstruction = true;
	auto* Enemy = static_cast<AnpcCharacter*>(World->SpawnActor(AnpcCharacter::StaticClass(), FTransform(), Deferred));
	// The class default object goes through the same constructor, so it must show the same values.
	for (const AnpcCharacter* Character : { Enemy, AnpcCharacter::StaticClass()->GetDefaultObject<AnpcCharacter>() })
	{
		EXPECT_EQ(Character->AiState, AnpcCharacter::Swinging);
		EXPECT_EQ(Character->RespawnTimer, 0.f);
		EXPECT_EQ(Character->MoveInput, FVector(0.f, 0.f, 0.f));
		EXPECT_FALSE(Character->IsEnemy);
		EXPECT_EQ(Character->CachedMesh, nullptr);
		EXPECT_EQ(Character->CachedAnimInstance, nullptr);
		EXPECT_EQ(Character->AttackTimer, 0.f);
		EXPECT_EQ(Character->AttackCooldown, 0.f);
		EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);
	}
	World->FinishSpawningActor(Enemy);
}

TEST_F(EnemyTest, BeginPlayDrawsTheFirstCooldownThenTheScale)
{
	struct FCase
	{
		int32 CooldownDraw;
		int32 ScaleDraw;
		float ExpectedCooldown;
		float ExpectedScale;
	};
	// The draws are opposite extremes in each case, so swapping their order would be noticed. A
	// draw of 0 gives a cooldown of 0 or a scale of 1, and 32767 gives 0.75 or 1.15.
	const FCase Cases[] = { { 0, 32767, 0.f, 1.15f }, { 32767, 0, 0.75f, 1.f } };
	for (const FCase& Case : Cases)
	{
		FActorSpawnParameters Deferred;
		Deferred.bDeferConstruction = true;
		auto* Enemy = static_cast<AnpcCharacter*>(World->SpawnActor(AnpcCharacter::StaticClass(), FTransform(), Deferred));
		// These settings, the timer and the capsule response are set to the opposite of what is
		// expected, so the checks below pass only if starting play resets them.
		Enemy->bUseControllerRotationPitch = true;
		Enemy->bUseControllerRotationYaw = true;
		Enemy->bUseControllerRotationRoll = true;
		Enemy->AttackTimer = 0.3f;
		Enemy->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
		{
			// The feed is limited to this block, so that the two draws are spent on finishing the
			// spawn.
			FScopedRandFeed Draws({ Case.CooldownDraw, Case.ScaleDraw });
			World->FinishSpawningActor(Enemy);
			EXPECT_EQ(Draws.Remaining(), 0);
		}
		EXPECT_EQ(Enemy->AttackCooldown, Case.ExpectedCooldown);
		EXPECT_EQ(Enemy->GetActorScale3D(), FVector(Case.ExpectedScale, Case.ExpectedScale, Case.ExpectedScale));
		EXPECT_EQ(Enemy->AttackTimer, 0.f);
		EXPECT_EQ(Enemy->AiState, AnpcCharacter::Swinging);
		EXPECT_EQ(PawnResponse(*Enemy), ECR_Block);
		EXPECT_FALSE(Enemy->bUseControllerRotationPitch);
		EXPECT_FALSE(Enemy->bUseControllerRotationYaw);
		EXPECT_FALSE(Enemy->bUseControllerRotationRoll);
	}
}

TEST_F(EnemyTest, DieInAnyStateStartsTheTenSecondCountdownAndKeepsTheSwing)
{
	const int32 States[] = { AnpcCharacter::Chasing, AnpcCharacter::Swinging, AnpcCharacter::Respawning };
	for (int32 State : States)
	{
		AnpcCharacter* Enemy = SpawnEnemy(FVector());
		CacheRecords(*Enemy);
		Enemy->AiState = State;
		// Differs from 10, so an enemy that is already respawning shows that Die restarts the
		// countdown.
		Enemy->RespawnTimer = 4.f;
		Enemy->AttackTimer = 0.1f;
		Enemy->AttackCooldown = 0.2f;
		Enemy->CachedAnimInstance->Attack = 1;
		Enemy->Die();
		EXPECT_EQ(Enemy->AiState, AnpcCharacter::Respawning) << State;
		EXPECT_EQ(Enemy->RespawnTimer, 10.f) << State;
		EXPECT_EQ(PawnResponse(*Enemy), ECR_Ignore) << State;
		EXPECT_TRUE(Enemy->CachedAnimInstance->Dead) << State;
		// Die leaves the attack flag and both timers alone. The interrupted swing is dealt with
		// after the respawn.
		EXPECT_EQ(Enemy->CachedAnimInstance->Attack, 1) << State;
		EXPECT_EQ(Enemy->AttackTimer, 0.1f) << State;
		EXPECT_EQ(Enemy->AttackCooldown, 0.2f) << State;
	}
}

TEST_F(EnemyTest, DieWithoutRecordOrCapsuleDoesTheRest)
{
	AnpcCharacter* Enemy = SpawnEnemy(FVector(), 0.f, false);
	// A tick of no length lets the enemy look for its animation record without moving any timer.
	// None is found, and Die has to cope with that.
	Enemy->Tick(0.f);
	EXPECT_EQ(Enemy->CachedAnimInstance, nullptr);
	Enemy->Die();
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Respawning);
	EXPECT_EQ(PawnResponse(*Enemy), ECR_Ignore);

	AnpcCharacter* Capsuleless = SpawnEnemy(FVector(500.f, 0.f, 0.f));
	RemoveCapsule(*Capsuleless);
	Capsuleless->Die();
	// Without a capsule there is no collision response to change, but state and countdown must
	// still be set.
	EXPECT_EQ(Capsuleless->AiState, AnpcCharacter::Respawning);
	EXPECT_EQ(Capsuleless->RespawnTimer, 10.f);
}

TEST_F(EnemyTest, TheEnemyBindsNoInput)
{
	AnpcCharacter* Enemy = SpawnEnemy(FVector());
	UInputComponent* Component = NewObject<UInputComponent>(Enemy);
	Enemy->SetupPlayerInput(Component);
	EXPECT_EQ(Component->GetNumActionBindings(), 0);
	EXPECT_EQ(Component->AxisBindings.Num(), 0);
}

TEST_F(EnemyTest, EveryTickReappliesTheMovementSettingsAndSmoothsSpeedTowardTheLastChase)
{
	AnpcCharacter* Enemy = ChasingEnemy(FVector(0.f, 0.f, 96.f));
	Target(FVector(800.f, 0.f, 96.f));
	UCharacterMovementComponent* Movement = Enemy->GetCharacterMovement();
	// Wrong values on purpose: the tick has to put all three settings back, not rely on an earlier
	// setup.
	Movement->bOrientRotationToMovement = false;
	Movement->bAllowPhysicsRotationDuringAnimRootMotion = false;
	Movement->RotationRate = FRotator();

	Enemy->Tick(0.1f);
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	EXPECT_TRUE(Movement->bAllowPhysicsRotationDuringAnimRootMotion);
	EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 360.f, 0.f));
	// Speed is smoothed before the chase runs, so the first tick still sees no movement. The
	// second sees the 800 units chosen by the first and goes part of the way, to 64.
	EXPECT_EQ(Enemy->CachedAnimInstance->Speed, 0.f) << "the chase of this tick counts in the next";
	EXPECT_EQ(Enemy->MoveInput, FVector(800.f, 0.f, 0.f));
	Enemy->Tick(0.1f);
	EXPECT_FLOAT_EQ(Enemy->CachedAnimInstance->Speed, 64.f);
}

TEST_F(EnemyTest, ChaseFollowsTheNearestLivingPlayerBetweenThreeHundredAndOneThousandUnits)
{
	struct FCase
	{
		const char* Name;
		FVector Offset;
		bool bMoves;
		bool bTurnsAndCountsDown;
	};
	// Both limits are exact: a player at 1000 is ignored, and one at 300 already counts as close.
	// Height is part of the distance, as the case 999 up shows. A close player stops the movement,
	// turns the enemy to yaw 90 and takes 0.1 off the cooldown.
	const FCase Cases[] = {
		{ "exactly 1000", FVector(0.f, 1000.f, 0.f), false, false },
		{ "999 up and ahead", FVector(0.f, 0.f, 999.f), true, false },
		{ "800", FVector(0.f, 800.f, 0.f), true, false },
		{ "301", FVector(0.f, 301.f, 0.f), true, false },
		{ "exactly 300", FVector(0.f, 300.f, 0.f), false, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AnpcCharacter* Enemy = ChasingEnemy(FVector(0.f, 0.f, 96.f));
		AquonCharacter* Player = Target(Enemy->GetActorLocation() + Case.Offset);
		Enemy->UpdateChase(0.1f);
		EXPECT_EQ(Enemy->GetPendingMovementInputVector(), Case.bMoves ? Case.Offset : FVector(0.f, 0.f, 0.f));
		EXPECT_EQ(Enemy->MoveInput, Case.bMoves ? Case.Offset : FVector(0.f, 0.f, 0.f));
		EXPECT_FLOAT_EQ(Enemy->AttackCooldown, Case.bTurnsAndCountsDown ? 0.4f : 0.5f);
		EXPECT_FLOAT_EQ(Enemy->GetActorRotation().Yaw, Case.bTurnsAndCountsDown ? 90.f : 0.f);
		EXPECT_EQ(Enemy->AiState, AnpcCharacter::Chasing);
		// Both actors must be gone before the next case, whose enemy would otherwise find this
		// player as well.
		Enemy->Destroy();
		Player->Destroy();
		CollectGarbage();
	}
}

TEST_F(EnemyTest, ChaseIdlesWithoutALivingPlayer)
{
	AnpcCharacter* Enemy = ChasingEnemy(FVector(0.f, 0.f, 96.f), 30.f);
	// The first update runs with no player at all, the second with a dead one. The checks
	// afterwards cover both, since either could have run the cooldown down.
	Enemy->UpdateChase(0.1f);
	AquonCharacter* Dead = Target(FVector(100.f, 0.f, 96.f));
	Dead->bIsDead = true;
	Enemy->UpdateChase(0.1f);
	EXPECT_EQ(Enemy->AttackCooldown, 0.5f);
	EXPECT_FLOAT_EQ(Enemy->GetActorRotation().Yaw, 30.f);
	EXPECT_EQ(Enemy->GetPendingMovementInputVector(), FVector(0.f, 0.f, 0.f));
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Chasing);
}

TEST_F(EnemyTest, TheNearestLivingPlayerIsTheTargetAndTheFirstInTheWalkWinsATie)
{
	AnpcCharacter* Enemy = ChasingEnemy(FVector(0.f, 0.f, 96.f));
	AquonCharacter* DeadNearest = Target(FVector(100.f, 0.f, 96.f));
	// Nearer than the other two and straight ahead: if the dead player were chosen, the yaw would
	// stay 0.
	DeadNearest->bIsDead = true;
	AquonCharacter* Left = Target(FVector(0.f, -250.f, 96.f));
	AquonCharacter* Right = Target(FVector(0.f, 250.f, 96.f));
	AquonCharacter* First = nullptr;
	// Does not assume an order for the walk. It asks which of the two tied players comes first and
	// expects the enemy to have turned to that one.
	ForEachLiveInstance<AquonCharacter>([&](AquonCharacter* Player)
	{
		if (!First && (Player == Left || Player == Right))
		{
			First = Player;
		}
	});
	Enemy->UpdateChase(0.1f);
	EXPECT_FLOAT_EQ(Enemy->GetActorRotation().Yaw, First == Left ? -90.f : 90.f);
}

TEST_F(EnemyTest, ASwingHitsEveryPlayerInReachInFrontOfTheFacingBeforeTheTurn)
{
	struct FPlayerCase
	{
		const char* Name;
		FVector Offset;
		// A hit needs a distance below 200 and a place ahead of the enemy. The offset (140, -130)
		// is about 191 away and is hit, while (20, 0, 250) is about 251 away and is not.
		bool bHit;
	};
	// The enemy faces +X; its target, the nearest, stands beside it.
	const FPlayerCase Cases[] = {
		{ "the target, beside", FVector(0.f, 120.f, 0.f), false },
		{ "ahead", FVector(150.f, 0.f, 0.f), true },
		{ "ahead and a little aside", FVector(140.f, -130.f, 0.f), true },
		{ "exactly 200 ahead", FVector(200.f, 0.f, 0.f), false },
		{ "behind", FVector(-150.f, 0.f, 0.f), false },
		{ "high above", FVector(20.f, 0.f, 250.f), false },
		{ "between 200 and 300", FVector(250.f, 0.f, 0.f), false },
	};
	AnpcCharacter* Enemy = ChasingEnemy(FVector(0.f, 0.f, 96.f));
	// Less than the 0.1 step, so the cooldown runs out within this one update and the swing
	// starts.
	Enemy->AttackCooldown = 0.05f;
	std::vector<AquonCharacter*> Players;
	for (const FPlayerCase& Case : Cases)
	{
		Players.push_back(Target(Enemy->GetActorLocation() + Case.Offset));
	}
	// A dead player in reach is hit too, and ignores it.
	AquonCharacter* Dead = Target(Enemy->GetActorLocation() + FVector(100.f, 0.f, 0.f));
	Dead->bIsDead = true;
	// Below full, so that a loss or a reset would both show.
	Dead->EnergyLevel = 0.5f;

	FScopedRandFeed Draw({ 32767 });
	Enemy->UpdateChase(0.1f);
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Swinging);
	// The fed draw of 32767 gives the longest cooldown, 0.75, chosen as the swing begins.
	EXPECT_EQ(Enemy->AttackCooldown, 0.75f);
	// Had the turn come first, the enemy would face +Y, and the target beside it would have been
	// hit.
	EXPECT_FLOAT_EQ(Enemy->GetActorRotation().Yaw, 90.f) << "turned to the target after the hits";
	for (size_t Index = 0; Index < Players.size(); ++Index)
	{
		// One hit takes a quarter of the energy, from 1 to 0.75.
		EXPECT_EQ(Players[Index]->EnergyLevel, Cases[Index].bHit ? 0.75f : 1.f) << Cases[Index].Name;
	}
	EXPECT_EQ(Dead->EnergyLevel, 0.5f);
}

TEST_F(EnemyTest, AFlyingPlayerIsChasedAndSwungAtButNotHurt)
{
	AnpcCharacter* Enemy = ChasingEnemy(FVector(0.f, 0.f, 96.f));
	Enemy->AttackCooldown = 0.f;
	// About 141 units away and ahead, so within reach of a hit. Flying is the one reason left for
	// the energy to stay at 1.
	AquonCharacter* Flyer = Target(FVector(100.f, 0.f, 196.f));
	Flyer->bIsFlying = true;
	Enemy->UpdateChase(0.1f);
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Swinging);
	EXPECT_EQ(Flyer->EnergyLevel, 1.f);
}

TEST_F(EnemyTest, ASwingShowsAttackForItsFirstFifthOfASecondAndEndsOnTheSeventhTenth)
{
	AnpcCharacter* Enemy = SpawnEnemy(FVector(0.f, 0.f, 96.f));
	CacheRecords(*Enemy);
	Enemy->AttackTimer = 0.f;
	// The flag is up after the first tick, at 0.1 seconds, and down from the second, at 0.2. The
	// swing itself goes on until the seventh tick, which resets the timer and returns to the
	// chase.
	const int32 ExpectedAttack[] = { 1, 0, 0, 0, 0, 0, 0 };
	for (int32 TickIndex = 0; TickIndex < 7; ++TickIndex)
	{
		EXPECT_EQ(Enemy->AiState, AnpcCharacter::Swinging) << "before tick " << TickIndex + 1;
		Enemy->UpdateSwing(0.1f);
		EXPECT_EQ(Enemy->CachedAnimInstance->Attack, ExpectedAttack[TickIndex]) << "tick " << TickIndex + 1;
	}
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Chasing);
	EXPECT_EQ(Enemy->AttackTimer, 0.f);
}

TEST_F(EnemyTest, AKilledEnemyComesBackOnceItsCountdownIsBelowZero)
{
	AnpcCharacter* Enemy = SpawnEnemy(FVector(300.f, 300.f, 96.f));
	CacheRecords(*Enemy);
	Enemy->AttackTimer = 0.1f;
	Enemy->CachedAnimInstance->Attack = 1;
	Enemy->Die();
	const FVector DeathPlace = Enemy->GetActorLocation();
	// The two draws place the respawn: 0 gives X -4000 and 32767 gives Y 4000, at a fixed height
	// of 1000.
	FScopedRandFeed Draws({ 0, 32767 });
	// Four ticks of 2.5 use up the 10 seconds exactly, without rounding. The enemy still waits at
	// 0 and comes back on the fifth tick, when the countdown drops below it.
	for (int32 TickIndex = 0; TickIndex < 4; ++TickIndex)
	{
		Enemy->Tick(2.5f);
		EXPECT_EQ(Enemy->AiState, AnpcCharacter::Respawning) << "a countdown at exactly 0 waits";
		EXPECT_EQ(Enemy->CachedAnimInstance->Attack, 1);
	}
	EXPECT_EQ(Enemy->RespawnTimer, 0.f);
	EXPECT_EQ(Enemy->GetActorLocation(), DeathPlace);
	Enemy->Tick(2.5f);
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Chasing);
	EXPECT_EQ(Enemy->RespawnTimer, 0.f);
	EXPECT_EQ(Enemy->GetActorLocation(), FVector(-4000.f, 4000.f, 1000.f));
	EXPECT_EQ(Enemy->CachedAnimInstance->Attack, 0);
	EXPECT_FALSE(Enemy->CachedAnimInstance->Dead);
	EXPECT_EQ(PawnResponse(*Enemy), ECR_Block);
	// Respawning clears the attack flag but keeps this timer, so the next swing continues from 0.1
	// instead of starting at 0.
	EXPECT_EQ(Enemy->AttackTimer, 0.1f) << "the cut-short swing counts on";
	EXPECT_EQ(Draws.Remaining(), 0);
}

TEST_F(EnemyTest, AnEnemyWithoutRootStandsAtTheOriginFacingForward)
{
	AnpcCharacter* Enemy = ChasingEnemy(FVector(3000.f, 0.f, 96.f));
	Enemy->AttackCooldown = 0.f;
	// Without a root the enemy no longer has its location at X 3000. The player at 150 is hit only
	// if the enemy counts as standing at the origin and looking along +X.
	Enemy->SetRootComponent(nullptr);
	AquonCharacter* Player = Target(FVector(150.f, 0.f, 0.f));
	FScopedRandFeed Draw({ 0 });
	Enemy->UpdateChase(0.1f);
	EXPECT_EQ(Player->EnergyLevel, 0.75f);
}

class EnemyFrameTest : public GameWorldFixture
{
};

TEST_F(EnemyFrameTest, APlayerKilledByOneEnemysSwingIsNoTargetForTheEnemiesAfterIt)
{
	AquonCharacter* Player = SpawnPlayer(FVector(0.f, 0.f, 96.f), 0.f, false);
	// Both face the player from either side and are ready to swing.
	AnpcCharacter* First = SpawnEnemy(FVector(-150.f, 0.f, 96.f), 0.f);
	AnpcCharacter* Second = SpawnEnemy(FVector(150.f, 0.f, 96.f), 180.f);
	for (AnpcCharacter* Enemy : { First, Second })
	{
		Enemy->AiState = AnpcCharacter::Chasing;
		Enemy->AttackCooldown = 0.f;
	}
	// Exactly one hit's worth, so the first swing kills. The checks below rely on First acting
	// before Second.
	Player->EnergyLevel = 0.25f;

	FScopedRandFeed Draws({ 0, 0 });
	Frame(0.01f);
	EXPECT_TRUE(Player->bIsDead);
	EXPECT_EQ(Player->EnergyLevel, 0.f);
	EXPECT_EQ(First->AiState, AnpcCharacter::Swinging);
	EXPECT_EQ(Second->AiState, AnpcCharacter::Chasing);
	EXPECT_EQ(Second->AttackCooldown, 0.f) << "no target, so the cooldown does not run";
	// Each swing takes one draw for its next cooldown. The one left over shows that Second did not
	// swing.
	EXPECT_EQ(Draws.Remaining(), 1);
}

TEST_F(EnemyFrameTest, NothingTicksWhilePaused)
{
	AnpcCharacter* Enemy = SpawnEnemy(FVector(0.f, 0.f, 96.f));
	Enemy->Die();
	World->SetPaused(true);
	// A whole second passes in the paused frame without touching the countdown. The same frame
	// after the pause takes it from 10 to 9.
	Frame(1.f);
	EXPECT_EQ(Enemy->RespawnTimer, 10.f);
	World->SetPaused(false);
	Frame(1.f);
	EXPECT_FLOAT_EQ(Enemy->RespawnTimer, 9.f);
}
