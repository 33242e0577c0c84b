/*
 * Drives a player's attack, damage, death and respawn by calling OnAttack and TakeEnemyHit
 * directly, without input or world ticks. SetUp spawns an unpossessed player and caches its mesh
 * and animation record by hand, since no frame runs to do it. A press either respawns a player
 * dead for more than a second or restarts the combo timer, and on the ground with a record it also
 * steps the combo and kills enemies in reach. Timers stand still between calls, so the tests write
 * them to hit exact boundaries.
 */
#include "CoreTesting.h"
#include "GameWorldFixture.h"

class PlayerCombatTest : public GameWorldFixture
{
protected:
	void SetUp() override
	{
		GameWorldFixture::SetUp();
		// Facing +X, standing on the floor.
		Player = SpawnPlayer(FVector(0.f, 0.f, 96.f));
		CacheRecords(*Player);
		ASSERT_NE(Player->CachedAnimInstance, nullptr);
		ASSERT_NE(Player->HudWidget, nullptr);
	}

	AnpcCharacter* EnemyAt(const FVector& Offset) { return SpawnEnemy(Player->GetActorLocation() + Offset); }

	AquonCharacter* Player = nullptr;
};

TEST_F(PlayerCombatTest, PressesOnTheGroundStepATwoStepComboWithinThreeQuartersOfASecond)
{
	struct FCase
	{
		float TimeSinceAttack;
		int32 AttackIndexBefore;
		int32 ExpectedStep;
	};
	// A press after exactly 0.75 seconds is still in time, so index 1 goes to 2, while 0.76 is
	// late and starts again at 1. From index 2 a press in time goes back to 1, as there is no
	// third step.
	const FCase Cases[] = {
		{ 1.f, 0, 1 },
		{ 0.75f, 1, 2 },
		{ 0.76f, 1, 1 },
		{ 0.1f, 2, 1 },
		{ 0.f, 1, 2 },
	};
	for (const FCase& Case : Cases)
	{
		Player->TimeSinceAttack = Case.TimeSinceAttack;
		Player->AttackIndex = Case.AttackIndexBefore;
		Player->OnAttack();
		EXPECT_EQ(Player->CachedAnimInstance->Attack, Case.ExpectedStep) << Case.TimeSinceAttack << " after " << Case.AttackIndexBefore;
		EXPECT_EQ(Player->AttackIndex, Case.ExpectedStep);
		EXPECT_EQ(Player->TimeSinceAttack, 0.f);
	}
}

TEST_F(PlayerCombatTest, PressesOffTheGroundOrWithoutARecordOnlyRestartTheComboWindow)
{
	AnpcCharacter* Enemy = EnemyAt(FVector(100.f, 0.f, 0.f));
	struct FCase
	{
		const char* Name;
		EMovementMode Mode;
		bool bWithRecord;
	};
	const FCase Cases[] = {
		{ "falling", MOVE_Falling, true },
		{ "flying", MOVE_Flying, true },
		{ "no record", MOVE_Walking, false },
	};
	// Kept aside because the case without a record clears the player's pointer.
	UCharacterAnimInstance* Record = Player->CachedAnimInstance;
	for (const FCase& Case : Cases)
	{
		Player->GetCharacterMovement()->MovementMode = Case.Mode;
		Player->CachedAnimInstance = Case.bWithRecord ? Record : nullptr;
		Player->AttackIndex = 1;
		Record->Attack = 0;
		Player->TimeSinceAttack = 2.f;
		Player->OnAttack();
		EXPECT_EQ(Player->AttackIndex, 1) << Case.Name;
		EXPECT_EQ(Record->Attack, 0) << Case.Name;
		EXPECT_EQ(Player->TimeSinceAttack, 0.f) << Case.Name;
		// The enemy stands 100 units ahead, within reach, so a press that struck would have killed
		// it.
		EXPECT_EQ(Enemy->AiState, AnpcCharacter::Swinging) << Case.Name;
		EXPECT_EQ(Player->CurrentScore, 0) << Case.Name;
	}
	// The restarted window lets the next press on the ground continue the combo.
	Player->CachedAnimInstance = Record;
	Player->GetCharacterMovement()->MovementMode = MOVE_Walking;
	Player->TimeSinceAttack = 0.5f;
	Player->OnAttack();
	EXPECT_EQ(Player->AttackIndex, 2);
}

TEST_F(PlayerCombatTest, OnlyEnemiesWithinTwoHundredUnitsAndMoreThanHalfAUnitAheadDie)
{
	struct FCase
	{
		const char* Name;
		FVector Offset;
		bool bKilled;
	};
	// Distance is measured over all three axes and must be under 200, and the part along the
	// facing must exceed 0.5. For (0.75, 190, 0) the distance is about 190 and the forward part
	// 0.75, so the enemy dies; (0, 0, 150) is near enough but has no forward part.
	const FCase Cases[] = {
		{ "199 ahead", FVector(199.f, 0.f, 0.f), true },
		{ "exactly 200 ahead", FVector(200.f, 0.f, 0.f), false },
		{ "above, level facing", FVector(0.f, 0.f, 150.f), false },
		{ "half a unit ahead", FVector(0.5f, 150.f, 0.f), false },
		{ "a little more ahead, far to the side", FVector(0.75f, 190.f, 0.f), true },
		{ "behind", FVector(-50.f, 0.f, 0.f), false },
		{ "ahead and below", FVector(120.f, 0.f, -150.f), true },
	};
	for (const FCase& Case : Cases)
	{
		AnpcCharacter* Enemy = EnemyAt(Case.Offset);
		const int32 ScoreBefore = Player->CurrentScore;
		Player->TimeSinceAttack = 1.f;
		Player->OnAttack();
		EXPECT_EQ(Enemy->AiState == AnpcCharacter::Respawning, Case.bKilled) << Case.Name;
		EXPECT_EQ(Player->CurrentScore, ScoreBefore + (Case.bKilled ? 1 : 0)) << Case.Name;
		// Out of the way of the next case.
		Enemy->Die();
	}
}

TEST_F(PlayerCombatTest, OnePressKillsEveryEnemyInReachAndScoresEach)
{
	// The distances are 100, about 158 and 100, with forward parts of 100, 150 and 60, so all
	// three are in reach.
	AnpcCharacter* Enemies[] = { EnemyAt(FVector(100.f, 0.f, 0.f)), EnemyAt(FVector(150.f, 50.f, 0.f)), EnemyAt(FVector(60.f, -80.f, 0.f)) };
	AnpcCharacter* AlreadyDead = EnemyAt(FVector(120.f, 0.f, 40.f));
	AlreadyDead->Die();
	// A fresh death sets the timer to 10, so a 3 that survives the press shows the enemy was not
	// killed again.
	AlreadyDead->RespawnTimer = 3.f;
	AnpcCharacter* OutOfReach = EnemyAt(FVector(500.f, 0.f, 0.f));

	Player->OnAttack();
	for (AnpcCharacter* Enemy : Enemies)
	{
		EXPECT_EQ(Enemy->AiState, AnpcCharacter::Respawning);
		EXPECT_EQ(Enemy->RespawnTimer, 10.f);
	}
	EXPECT_EQ(AlreadyDead->RespawnTimer, 3.f) << "a respawning enemy is skipped";
	EXPECT_EQ(OutOfReach->AiState, AnpcCharacter::Swinging);
	EXPECT_EQ(Player->CurrentScore, 3);
	EXPECT_EQ(Player->HudWidget->Score, 3);

	// Without a widget the score still counts.
	Player->HudWidget = nullptr;
	// The three killed before are still respawning and are skipped, so this press adds one point
	// only.
	OutOfReach->SetActorLocation(Player->GetActorLocation() + FVector(100.f, 0.f, 0.f));
	Player->OnAttack();
	EXPECT_EQ(Player->CurrentScore, 4);
}

TEST_F(PlayerCombatTest, APlayerWithoutRootStandsAtTheOriginFacingForward)
{
	// Moved far off first: measured from here the enemy would be 4850 units behind, so the kill
	// shows that the origin is used once the root is gone.
	Player->SetActorLocation(FVector(5000.f, 0.f, 96.f));
	AnpcCharacter* Enemy = SpawnEnemy(FVector(150.f, 0.f, 0.f));
	Player->SetRootComponent(nullptr);
	Player->OnAttack();
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Respawning);
}

TEST_F(PlayerCombatTest, EnemyHitsCostAQuarterOfTheEnergyOrKill)
{
	struct FCase
	{
		const char* Name;
		float Energy;
		bool bFlying;
		bool bDeadBefore;
		float ExpectedEnergy;
		bool bExpectDead;
	};
	// A hit takes 0.25, and a player on foot dies once nothing is left: 0.5 leaves 0.25, but 0.25
	// leaves 0 and kills. The result stops at 0, so -0.0005 ends there too. A flying player
	// survives at 0, and a dead one loses nothing.
	const FCase Cases[] = {
		{ "half", 0.5f, false, false, 0.25f, false },
		{ "a quarter", 0.25f, false, false, 0.f, true },
		{ "just below zero after flight", -0.0005f, false, false, 0.f, true },
		{ "flying with none", 0.f, true, false, 0.f, false },
		{ "already dead", 0.1f, false, true, 0.1f, true },
	};
	for (const FCase& Case : Cases)
	{
		Player->EnergyLevel = Case.Energy;
		Player->bIsFlying = Case.bFlying;
		Player->bIsDead = Case.bDeadBefore;
		// A marker value: a new death resets it to 0, while a hit that does not kill, or lands on
		// a dead player, must leave 5.
		Player->TimeSinceDeath = 5.f;
		Player->CachedAnimInstance->Dead = Case.bDeadBefore;
		Player->TakeEnemyHit();
		EXPECT_EQ(Player->EnergyLevel, Case.ExpectedEnergy) << Case.Name;
		EXPECT_EQ(Player->bIsDead, Case.bExpectDead) << Case.Name;
		EXPECT_EQ(Player->CachedAnimInstance->Dead, Case.bExpectDead) << Case.Name;
		EXPECT_EQ(Player->TimeSinceDeath, Case.bExpectDead && !Case.bDeadBefore ? 0.f : 5.f) << Case.Name;
	}
}

TEST_F(PlayerCombatTest, ADeathRaisesTheHighScoreOnlyUpwardsAndKeepsTheScoreShown)
{
	struct FCase
	{
		int32 Score;
		int32 HighScoreBefore;
		int32 ExpectedHighScore;
	};
	const FCase Cases[] = { { 5, 7, 7 }, { 9, 7, 9 }, { 7, 7, 7 } };
	for (const FCase& Case : Cases)
	{
		Player->bIsDead = false;
		Player->bIsFlying = false;
		Player->EnergyLevel = 0.25f;
		Player->CurrentScore = Case.Score;
		Player->HudWidget->Score = Case.Score;
		Player->HudWidget->HighScore = Case.HighScoreBefore;
		Player->TakeEnemyHit();
		EXPECT_TRUE(Player->bIsDead);
		EXPECT_EQ(Player->HudWidget->HighScore, Case.ExpectedHighScore) << Case.Score;
		EXPECT_EQ(Player->HudWidget->Score, Case.Score);
		EXPECT_EQ(Player->CurrentScore, Case.Score);
	}

	// Without a widget or a record the death happens all the same.
	Player->bIsDead = false;
	Player->EnergyLevel = 0.f;
	Player->HudWidget = nullptr;
	Player->CachedAnimInstance = nullptr;
	Player->TakeEnemyHit();
	EXPECT_TRUE(Player->bIsDead);
}

TEST_F(PlayerCombatTest, ThePressMoreThanASecondAfterDeathRespawnsAtARandomPoint)
{
	// Less than the 0.25 a hit costs, so the hit kills; the death also lifts HighScore from 2 to
	// 6.
	Player->EnergyLevel = 0.2f;
	Player->CurrentScore = 6;
	Player->HudWidget->Score = 6;
	Player->HudWidget->HighScore = 2;
	Player->TakeEnemyHit();
	ASSERT_TRUE(Player->bIsDead);
	// Switched away from blocking so that the ECR_Block checked below has to come from the
	// respawn.
	Player->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	Player->AttackIndex = 2;
	Player->CachedAnimInstance->Attack = 2;
	Player->TimeSinceAttack = 0.4f;
	const FRotator Rotation = Player->GetActorRotation();
	AnpcCharacter* Enemy = EnemyAt(FVector(100.f, 0.f, 0.f));

	// The first draw sets X and the second Y: 0 gives -4000 and 32767 gives 4000, while Z is 1000
	// without a draw. Both must still be unused after the early press.
	FScopedRandFeed Draws({ 0, 32767 });
	Player->TimeSinceDeath = 1.f;
	Player->OnAttack();
	EXPECT_TRUE(Player->bIsDead) << "exactly one second is not enough";
	EXPECT_EQ(Draws.Remaining(), 2);

	Player->TimeSinceDeath = 1.01f;
	Player->OnAttack();
	EXPECT_EQ(Draws.Remaining(), 0);
	EXPECT_FALSE(Player->bIsDead);
	EXPECT_EQ(Player->GetActorLocation(), FVector(-4000.f, 4000.f, 1000.f));
	EXPECT_EQ(Player->GetActorRotation(), Rotation);
	EXPECT_EQ(Player->EnergyLevel, 1.f);
	EXPECT_EQ(Player->CurrentScore, 0);
	EXPECT_EQ(Player->HudWidget->Score, 0);
	EXPECT_EQ(Player->HudWidget->HighScore, 6);
	EXPECT_FALSE(Player->CachedAnimInstance->Dead);
	EXPECT_EQ(Player->GetCapsuleComponent()->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
	// The respawning press neither steps the combo, nor kills, nor restarts the window.
	EXPECT_EQ(Player->AttackIndex, 2);
	EXPECT_EQ(Player->CachedAnimInstance->Attack, 2);
	EXPECT_EQ(Player->TimeSinceAttack, 0.4f);
	EXPECT_EQ(Enemy->AiState, AnpcCharacter::Swinging);
}

TEST_F(PlayerCombatTest, RespawnWithoutCapsuleOrRecordsStillHappens)
{
	Player->bIsDead = true;
	Player->TimeSinceDeath = 2.f;
	Player->HudWidget = nullptr;
	Player->CachedAnimInstance = nullptr;
	RemoveCapsule(*Player);
	FScopedRandFeed Draws({ 32767, 0 });
	Player->OnAttack();
	EXPECT_FALSE(Player->bIsDead);
	EXPECT_EQ(Player->EnergyLevel, 1.f);
	// Both draws are used, so a respawn point is still chosen without a capsule.
	EXPECT_EQ(Draws.Remaining(), 0);
}
