/*
 * Checks which default pawn class the game mode ends up with when its start-up lookup finds the
 * pawn asset, finds nothing, or finds a class of the wrong kind. The lookup runs once per process,
 * before the tests, so the good case is checked in the test process itself. The two bad cases each
 * start a child process with an environment variable set, and judge it by its own captured log and
 * load count.
 */
#include "GameTestContent.h"
#include "GameWorldFixture.h"
#include "quon/quonGameMode.h"

#include <cstdlib>

namespace
{
	const char* const FailedToFind = "Failed to find /Game/OrvaniCPP/Blueprints/OrvaniCharacter";

	UClass* DefaultPawnClassOf(UClass* GameModeClass)
	{
		return GameModeClass->GetDefaultObject<AquonGameMode>()->DefaultPawnClass.Get();
	}

	// The lookup ran once, at start-up; a game mode made now only copies its result.
	void ExpectDefaultPawnFallbackInThisProcess(const char* StartupReport)
	{
		EXPECT_EQ(FGameTestContent::StartupLog().Count(StartupReport), 1);
		EXPECT_EQ(FGameTestContent::StartupLog().Count(FailedToFind), 1);
		EXPECT_EQ(DefaultPawnClassOf(AquonGameMode::StaticClass()), ADefaultPawn::StaticClass());
		AquonGameMode* Another = NewObject<AquonGameMode>(GetTransientPackage());
		EXPECT_EQ(Another->DefaultPawnClass.Get(), ADefaultPawn::StaticClass());
		EXPECT_EQ(FGameTestContent::StartupLog().Count(FailedToFind), 1);
		EXPECT_EQ(FGameTestContent::PawnAssetLoads(), 1);
	}

	// Runs the check in a child process whose start-up found the pawn asset in the given state.
	void RunInProcessWithPawnAsset(const char* State, const char* StartupReport)
	{
		// The threadsafe style starts the test binary afresh, so the child runs its own start-up;
		// a plain fork would inherit the parent's finished lookup.
		testing::FLAGS_gtest_death_test_style = "threadsafe";
		// The child inherits this and reads it during start-up, so it must be set first.
		setenv(FGameTestContent::PawnAssetVariable, State, 1);
		// A failed expectation in the child does not reach the parent's results, so the child
		// turns it into exit code 1.
		EXPECT_EXIT(
			{
				ExpectDefaultPawnFallbackInThisProcess(StartupReport);
				std::exit(testing::Test::HasFailure() ? 1 : 0);
			},
			testing::ExitedWithCode(0), "");
		unsetenv(FGameTestContent::PawnAssetVariable);
	}
}

class GameModeTest : public GameWorldFixture
{
};

TEST_F(GameModeTest, ThePawnBlueprintBecomesTheDefaultPawnClassOfEveryGameModeAfterOneLookup)
{
	UClass* PawnClass = FGameTestContent::LoadedPawnClass();
	ASSERT_NE(PawnClass, nullptr);
	EXPECT_EQ(PawnClass->GetPathName().ToUtf8(), "/Game/OrvaniCPP/Blueprints/OrvaniCharacter.OrvaniCharacter_C");
	EXPECT_TRUE(PawnClass->IsChildOf(AquonCharacter::StaticClass()));
	EXPECT_TRUE(PawnClass->IsRooted());
	EXPECT_EQ(DefaultPawnClassOf(AquonGameMode::StaticClass()), PawnClass);

	AquonCharacter* Player = LoginPlayer(FVector(0.f, 0.f, 96.f));
	ASSERT_NE(Player, nullptr);
	EXPECT_EQ(Player->GetClass(), PawnClass);
	EXPECT_EQ(Cast<AquonGameMode>(World->GetAuthGameMode())->DefaultPawnClass.Get(), PawnClass);
	EXPECT_EQ(FGameTestContent::PawnAssetLoads(), 1);
	EXPECT_EQ(FGameTestContent::StartupLog().Count(FailedToFind), 0);
}

TEST_F(GameModeTest, AMissingPawnAssetIsReportedOnceAndLeavesTheDefaultPawn)
{
	RunInProcessWithPawnAsset("missing", "CDO Constructor (");
}

TEST_F(GameModeTest, APawnAssetThatIsNoPawnIsRefusedLikeAMissingOne)
{
	RunInProcessWithPawnAsset("notpawn", "OrvaniCharacter_C is not a child class of");
}
