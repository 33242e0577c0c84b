/*
 * Tests how a game mode turns a login into a player: a controller that the world knows as its
 * first, and a pawn of DefaultPawnClass possessed by it at the start spot. Some tests spawn the
 * game mode as a plain actor, set the pawn class and then call Login themselves, while the last
 * lets SpawnGameMode do the whole sequence. The fixture's world has already begun play.
 */
#include "CoreTesting.h"
#include "EngineMinimal.h"
#include "TestInputPawn.h"

#include <gtest/gtest.h>

class GameModeTest : public testing::Test
{
protected:
	void SetUp() override
	{
		World = UWorld::CreateWorld(FName("GameModeTestWorld"));
		World->BeginPlay();
	}

	void TearDown() override
	{
		World->DestroyWorld();
		CollectGarbage();
	}

	AGameModeBase* SpawnGameModeActor()
	{
		return World->SpawnActor<AGameModeBase>(AGameModeBase::StaticClass(), FVector(), FRotator());
	}

	int32 CountActorsOf(UClass* Class) const
	{
		int32 Count = 0;
		for (AActor* Actor : World->GetActors())
		{
			// IsA also accepts derived classes, so counting APawn finds pawns of any kind.
			Count += Actor->IsA(Class) ? 1 : 0;
		}
		return Count;
	}

	UWorld* World = nullptr;
};

TEST_F(GameModeTest, DefaultPawnClassIsTheDefaultPawnAndReflectedAsAPawnClass)
{
	AGameModeBase* Defaults = AGameModeBase::StaticClass()->GetDefaultObject<AGameModeBase>();
	EXPECT_EQ(Defaults->DefaultPawnClass.Get(), ADefaultPawn::StaticClass());

	UProperty* Property = AGameModeBase::StaticClass()->FindPropertyByName(FName("DefaultPawnClass"));
	ASSERT_NE(Property, nullptr);
	// Guards the unchecked cast below.
	ASSERT_TRUE(Property->IsA<UClassProperty>());
	const UClassProperty* ClassProperty = static_cast<UClassProperty*>(Property);
	EXPECT_EQ(ClassProperty->MetaClass, APawn::StaticClass());
	EXPECT_TRUE(ClassProperty->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
	EXPECT_EQ(ClassProperty->GetObjectPropertyValue_InContainer(Defaults), ADefaultPawn::StaticClass());
}

TEST_F(GameModeTest, LoginSpawnsTheControllerAndItsPawnAtTheStartSpot)
{
	AGameModeBase* GameMode = SpawnGameModeActor();
	// Has to be set before Login, which picks the pawn's class from it.
	GameMode->DefaultPawnClass = ATestInputPawn::StaticClass();
	const FTransform StartSpot(FRotator(0.f, 45.f, 0.f), FVector(100.f, 200.f, 300.f));

	APlayerController* Player = GameMode->Login(StartSpot);

	ASSERT_NE(Player, nullptr);
	EXPECT_EQ(World->GetFirstPlayerController(), Player);
	EXPECT_NE(Player->PlayerInput, nullptr);
	ATestInputPawn* PlayerPawn = Cast<ATestInputPawn>(Player->GetPawn());
	ASSERT_NE(PlayerPawn, nullptr);
	EXPECT_EQ(PlayerPawn->GetController(), Player);
	EXPECT_EQ(PlayerPawn->GetActorLocation(), FVector(100.f, 200.f, 300.f));
	EXPECT_EQ(PlayerPawn->SetupCount, 1);
	// The control rotation takes over the start spot's yaw, so the player first looks the way the
	// spot faces.
	EXPECT_FLOAT_EQ(Player->GetControlRotation().Yaw, 45.f);
	EXPECT_TRUE(World->GetActors().Contains(Player));
}

TEST_F(GameModeTest, LoginWithANonPawnClassGivesAControllerWithoutPawn)
{
	AGameModeBase* GameMode = SpawnGameModeActor();
	// An actor class that is no pawn: the login must still return a controller, spawn no pawn, and
	// mention the property in the log.
	GameMode->DefaultPawnClass = AActor::StaticClass();
	FLogCapture Log;

	APlayerController* Player = GameMode->Login(FTransform());

	ASSERT_NE(Player, nullptr);
	EXPECT_EQ(Player->GetPawn(), nullptr);
	EXPECT_EQ(CountActorsOf(APawn::StaticClass()), 0);
	EXPECT_TRUE(Log.Contains("DefaultPawnClass"));
}

TEST_F(GameModeTest, TheWorldGameModeLogsInAPlayerWithTheDefaultPawn)
{
	// No call to Login here: spawning the game mode this way must log the player in by itself.
	World->SpawnGameMode(AGameModeBase::StaticClass(), FTransform());
	APlayerController* Player = World->GetFirstPlayerController();
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Player->GetPawn(), nullptr);
	EXPECT_EQ(Player->GetPawn()->GetClass(), ADefaultPawn::StaticClass());
	// Exactly one controller, so the login ran once.
	EXPECT_EQ(CountActorsOf(APlayerController::StaticClass()), 1);
}
