/*
 * Checks what the window is told about the game: a snapshot copied out of a live world. The
 * fixture builds a small world, a test changes one side of it, such as the camera, an animation
 * record or the widgets, and Capture then reads the result. Animation and widget values are read
 * through reflection by field name, so the last tests also cover fields that are missing or of
 * another kind.
 */
#include "UObject/ReflectedFields.h"
#include "SceneSnapshot.h"

#include "Blueprint/UserWidget.h"
#include "EngineMinimal.h"
#include "quon/CharacterAnimInstance.h"
#include "quon/EnergySourceActor.h"
#include "quon/guiWidget.h"
#include "quon/quonCharacter.h"

#include <gtest/gtest.h>

// A world with the game's player possessed by the local controller, two
// plain characters standing in for enemies, an energy source and a marker
// actor of no interest to the window.
class SceneSnapshotTest : public testing::Test
{
protected:
	void SetUp() override
	{
		World = UWorld::CreateWorld(FName("SnapshotWorld"));
		World->BeginPlay();
		// The tests index Characters by this spawn order: the player is 0, Enemy is 1 and
		// SecondEnemy is 2.
		Player = World->SpawnActor<AquonCharacter>(AquonCharacter::StaticClass(), FVector(0.f, 0.f, 96.f), FRotator(0.f, 30.f, 0.f));
		Controller = World->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector(), FRotator());
		Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
		// The controller is made the world's first one and possesses Player, which sets that
		// character apart from the two enemies.
		World->SetFirstPlayerController(Controller);
		Controller->Possess(Player);
		Enemy = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), FVector(500.f, 0.f, 88.f), FRotator());
		// A scale other than 1 makes the scaled and unscaled capsule sizes differ, so a snapshot
		// that ignored the scale would fail.
		Enemy->SetActorScale3D(FVector(2.f, 2.f, 2.f));
		SecondEnemy = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), FVector(-500.f, 0.f, 88.f), FRotator());
		World->SpawnActor<AActor>(AActor::StaticClass(), FVector(1.f, 2.f, 3.f), FRotator());
		World->SpawnActor<AEnergySourceActor>(AEnergySourceActor::StaticClass(), FVector(300.f, -200.f, 0.f), FRotator());
	}

	void TearDown() override
	{
		// The world goes first and the collection follows, so that its objects do not linger into
		// the next test.
		World->DestroyWorld();
		CollectGarbage();
	}

	// With the game's energy sources, as the program hands them to the window.
	FSceneSnapshot Capture() const
	{
		return FSceneSnapshot::Capture(*World, { AEnergySourceActor::StaticClass(), AEnergySourceActor::RechargeReach });
	}

	UCharacterAnimInstance* GiveAnimationRecord(ACharacter& Character)
	{
		// The class has to be set before InitAnim, which creates the instance from it. The cast
		// gives null if that did not happen, and tests that write to the record assert on it
		// first.
		Character.GetMesh()->AnimClass = UCharacterAnimInstance::StaticClass();
		Character.GetMesh()->InitAnim();
		return Cast<UCharacterAnimInstance>(Character.GetMesh()->GetAnimInstance());
	}

	UguiWidget* ShowWidget(int32 ZOrder, float Energy, int32 Score, int32 HighScore)
	{
		UguiWidget* Widget = CreateWidget<UguiWidget>(World);
		Widget->Energy = Energy;
		Widget->Score = Score;
		Widget->HighScore = HighScore;
		Widget->AddToViewport(ZOrder);
		return Widget;
	}

	UWorld* World = nullptr;
	AquonCharacter* Player = nullptr;
	APlayerController* Controller = nullptr;
	ACharacter* Enemy = nullptr;
	ACharacter* SecondEnemy = nullptr;
};

TEST_F(SceneSnapshotTest, CharactersAndEnergySourcesAreTakenFromTheWorld)
{
	const FSceneSnapshot Snapshot = Capture();
	// Five actors with a place in the scene were spawned; the marker and the energy source must
	// not count as characters.
	ASSERT_EQ(Snapshot.Characters.size(), 3u);
	const FCharacterFigure& PlayerFigure = Snapshot.Characters[0];
	const FCharacterFigure& EnemyFigure = Snapshot.Characters[1];
	EXPECT_TRUE(PlayerFigure.bIsPlayer);
	EXPECT_FALSE(EnemyFigure.bIsPlayer);
	EXPECT_FALSE(Snapshot.Characters[2].bIsPlayer);
	EXPECT_EQ(PlayerFigure.Location, Player->GetActorLocation());
	EXPECT_FLOAT_EQ(PlayerFigure.Rotation.Yaw, 30.f);
	EXPECT_FLOAT_EQ(PlayerFigure.Radius, 42.f);
	EXPECT_FLOAT_EQ(PlayerFigure.HalfHeight, 96.f);
	// The enemy's capsule at its actor's scale.
	EXPECT_FLOAT_EQ(EnemyFigure.Radius, 2.f * Enemy->GetCapsuleComponent()->GetUnscaledCapsuleRadius());
	EXPECT_FLOAT_EQ(EnemyFigure.HalfHeight, 2.f * Enemy->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight());
	ASSERT_EQ(Snapshot.EnergySources.size(), 1u);
	EXPECT_EQ(Snapshot.EnergySources[0], FVector(300.f, -200.f, 0.f));
	EXPECT_FLOAT_EQ(Snapshot.EnergySourceReach, AEnergySourceActor::RechargeReach);
}

TEST_F(SceneSnapshotTest, WithoutAnEnergySourceClassNoActorIsOne)
{
	// The energy source is still in the world, but with no class to match it must not be reported.
	// The characters do not depend on that argument.
	const FSceneSnapshot Snapshot = FSceneSnapshot::Capture(*World, {});
	EXPECT_TRUE(Snapshot.EnergySources.empty());
	EXPECT_EQ(Snapshot.Characters.size(), 3u);
}

TEST_F(SceneSnapshotTest, TheViewIsThePlayersFollowCamera)
{
	Player->FollowCamera->FieldOfView = 75.f;
	// The camera is compared after this tick, and the snapshot is taken after it too, so both
	// describe the same frame.
	World->Tick(1.f / 60.f);
	const FSceneSnapshot Snapshot = Capture();
	EXPECT_EQ(Snapshot.View.GetTranslation(), Player->FollowCamera->GetViewTransform().GetTranslation());
	EXPECT_FLOAT_EQ(Snapshot.FieldOfView, 75.f);
}

TEST_F(SceneSnapshotTest, AnimationFieldsAreReadByName)
{
	UCharacterAnimInstance* Record = GiveAnimationRecord(*Enemy);
	ASSERT_TRUE(Record);
	Record->Speed = 0.75f;
	Record->Attack = 2;
	Record->Flying = true;
	Record->Falling = true;
	Record->Dead = true;
	const FSceneSnapshot Snapshot = Capture();
	const FCharacterAnimFields& Anim = Snapshot.Characters[1].Anim;
	EXPECT_FLOAT_EQ(Anim.Speed, 0.75f);
	EXPECT_EQ(Anim.Attack, 2);
	EXPECT_TRUE(Anim.bFlying);
	EXPECT_TRUE(Anim.bFalling);
	EXPECT_TRUE(Anim.bDead);
	// A character without a record stands idle.
	const FCharacterAnimFields& Idle = Snapshot.Characters[2].Anim;
	EXPECT_EQ(Idle.Attack, 0);
	EXPECT_FALSE(Idle.bDead);
}

TEST_F(SceneSnapshotTest, EachFlagIsReadFromItsOwnField)
{
	UCharacterAnimInstance* Record = GiveAnimationRecord(*Enemy);
	ASSERT_TRUE(Record);
	// In the same order as the snapshot's flags are listed in the comparison below.
	bool* const Flags[] = { &Record->Flying, &Record->Falling, &Record->Dead };
	// One flag is set at a time, because two fields read the wrong way round would go unnoticed
	// when they hold the same value, as in the test above.
	for (int32 Set = 0; Set < 3; ++Set)
	{
		for (int32 Index = 0; Index < 3; ++Index)
		{
			*Flags[Index] = Index == Set;
		}
		// Copied by value: the snapshot is a temporary that ends with this statement, and a
		// reference into it would dangle.
		const FCharacterAnimFields Anim = Capture().Characters[1].Anim;
		// The extra parentheses keep the commas inside the braces from splitting the macro's
		// arguments.
		EXPECT_EQ((std::vector<bool>{ Anim.bFlying, Anim.bFalling, Anim.bDead }), (std::vector<bool>{ Set == 0, Set == 1, Set == 2 })) << "flag " << Set;
	}
}

TEST_F(SceneSnapshotTest, HudPanelsFollowTheViewportsZOrder)
{
	// Added with the higher Z order first, so the expected order, -1 before 5, cannot come from
	// the order of adding.
	ShowWidget(5, 0.25f, 3, 9);
	ShowWidget(-1, 1.f, 0, 4);
	const FSceneSnapshot Snapshot = Capture();
	ASSERT_EQ(Snapshot.HudPanels.size(), 2u);
	EXPECT_EQ(Snapshot.HudPanels[0].Energy, 1.f);
	EXPECT_EQ(Snapshot.HudPanels[0].HighScore, 4);
	EXPECT_EQ(Snapshot.HudPanels[1].Energy, 0.25f);
	EXPECT_EQ(Snapshot.HudPanels[1].Score, 3);
	EXPECT_EQ(Snapshot.HudPanels[1].HighScore, 9);
}

TEST_F(SceneSnapshotTest, AnObjectWithoutTheFieldsShowsNothingForThem)
{
	// The animation record has none of the widget's fields.
	const UCharacterAnimInstance* Record = GiveAnimationRecord(*Enemy);
	const FHudPanel Panel = FHudPanel::Read(*Record);
	// Empty is not the same as zero: a field that does not exist gives no value, so a missing
	// score is not shown as 0.
	EXPECT_FALSE(Panel.Energy);
	EXPECT_FALSE(Panel.Score);
	EXPECT_FALSE(Panel.HighScore);
	// A field of the name but another kind is not read either.
	EXPECT_FALSE(FReflectedFields::ReadFloat(*Record, FName("Attack")));
	EXPECT_FALSE(FReflectedFields::ReadBool(*Record, FName("Speed")));
	// Read as its own kind, Attack gives a real 0. This shows that the name is right and that
	// ReadFloat above came back empty because of the kind.
	EXPECT_EQ(FReflectedFields::ReadInt(*Record, FName("Attack")), 0);
}
