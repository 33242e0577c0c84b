/*
 * Takes FEngineLoop through start-up, frames and exit against a small project that is written to
 * disk for each test. StartUp chains PreInit, which gets the project folder, and Init, which gets
 * a map name; Run or Tick then advances the world, and Exit takes it down. The results are read
 * from the world, the log and the error string. Input settings, the exit flag, the module counters
 * and the live objects belong to the whole process, so the tests restore them, compare differences
 * or tear down what they started.
 */
#include "CoreTesting.h"
#include "Launch/EngineLoop.h"
#include "Launch/EngineLoopHooks.h"
#include "LaunchTestClasses.h"
#include "LaunchTestMain.h"
#include "TestProject.h"

#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Misc/QuotedValue.h"
#include "Modules/ModuleManager.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
	// Asks for a graceful exit after frame ExitFrame and notes every frame's time.
	class FExitAfterFrame : public IEngineLoopHooks
	{
	public:
		explicit FExitAfterFrame(int32 InExitFrame) : ExitFrame(InExitFrame) {}

		// Changes the frame's length through the reference, and the loop keeps the new value for
		// later frames. With 0.25 passed to Run, frames 0 and 1 last 0.25 seconds, and frames 2
		// and 3 last 0.5, although frame 3 is not touched here.
		void BeforeFrame(int32 FrameIndex, float& InOutDeltaSeconds) override
		{
			if (FrameIndex == 2)
			{
				InOutDeltaSeconds = 0.5f;
			}
		}

		void AfterFrame(int32 FrameIndex, float DeltaSeconds) override
		{
			FrameTimes.push_back(DeltaSeconds);
			if (FrameIndex == ExitFrame)
			{
				FPlatformMisc::RequestExit(false);
			}
		}

		// Counted from 0, so 3 lets four frames run. An index the run does not reach, such as 1000
		// in a run of 3, leaves it to the frame count to end the run.
		int32 ExitFrame;
		std::vector<float> FrameTimes;
	};
}

class EngineLoopTest : public testing::Test
{
protected:
	void SetUp() override
	{
		GIsRequestingExit = false;
		Project.WriteMinimalProject();
		// The settings object is shared by the process and start-up fills it from the project's
		// input configuration, so its three lists are copied here for TearDown to put back.
		Settings = UInputSettings::Get();
		SavedActions = Settings->ActionMappings;
		SavedAxes = Settings->AxisMappings;
		SavedAxisConfig = Settings->AxisConfig;
	}

	void TearDown() override
	{
		// This also runs when the test has already called Exit or has not started this loop at
		// all, so Exit must cope with both.
		EngineLoop.Exit();
		GIsRequestingExit = false;
		Settings->ActionMappings = SavedActions;
		Settings->AxisMappings = SavedAxes;
		Settings->AxisConfig = SavedAxisConfig;
	}

	// Init is tried only after PreInit succeeded, so OutError tells of the first step that failed.
	// An empty MapName stands for the project's GameDefaultMap.
	bool StartUp(const std::string& MapName, std::string& OutError) { return EngineLoop.PreInit(Project.GetDir(), OutError) && EngineLoop.Init(MapName, OutError); }

	FTestProject Project;
	FEngineLoop EngineLoop;
	UInputSettings* Settings = nullptr;
	TArray<FInputActionKeyMapping> SavedActions;
	TArray<FInputAxisKeyMapping> SavedAxes;
	TArray<FInputAxisConfigEntry> SavedAxisConfig;
};

TEST_F(EngineLoopTest, StartUpLoadsModulesConfigurationMapAndGameMode)
{
	FLogCapture Log;
	// The counter is static and other start-ups in this process may have raised it, so the test
	// checks the increase and not the total.
	const int32 StartupsBefore = FLaunchTestModule::StartupCount;
	std::string Error;
	ASSERT_TRUE(StartUp("", Error)) << Error;
	EXPECT_TRUE(Log.Contains("Running engine for game: LaunchTests"));
	EXPECT_EQ(FLaunchTestModule::StartupCount, StartupsBefore + 1);
	ASSERT_EQ(Settings->ActionMappings.Num(), 1);
	EXPECT_EQ(Settings->ActionMappings[0].ActionName, FName("Attack"));
	ASSERT_EQ(Settings->AxisMappings.Num(), 1);
	EXPECT_EQ(Settings->AxisMappings[0].Key, FKey(FName("W")));

	UWorld* World = EngineLoop.GetWorld();
	ASSERT_NE(World, nullptr);
	EXPECT_TRUE(World->HasBegunPlay());
	ASSERT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AGameModeBase::StaticClass());
	TArray<UObject*> Actors;
	GetObjectsOfClass(ALaunchTestActor::StaticClass(), Actors);
	ASSERT_EQ(Actors.Num(), 1);
	// The class itself starts Health at 10, so 3.5 shows that a value from the content reached the
	// actor.
	EXPECT_FLOAT_EQ(static_cast<ALaunchTestActor*>(Actors[0])->Health, 3.5f);
	EXPECT_TRUE(static_cast<ALaunchTestActor*>(Actors[0])->HasActorBegunPlay());
	const APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Controller->GetPawn(), nullptr);
	EXPECT_TRUE(Controller->GetPawn()->IsA(ADefaultPawn::StaticClass()));
	EXPECT_EQ(Controller->GetPawn()->GetActorLocation(), FVector(100.f, 200.f, 300.f));
}

TEST_F(EngineLoopTest, RunEndsAtTheFrameCountOrAfterAGracefulExitRequest)
{
	std::string Error;
	ASSERT_TRUE(StartUp("", Error)) << Error;
	FExitAfterFrame Hooks(3);
	EXPECT_EQ(EngineLoop.Run(100, 0.25f, &Hooks), 4);
	EXPECT_EQ(Hooks.FrameTimes, (std::vector<float>{0.25f, 0.25f, 0.5f, 0.5f}));
	EXPECT_FLOAT_EQ(EngineLoop.GetWorld()->GetTimeSeconds(), 1.5f);

	// Withdraws the request made through the hooks, which would otherwise still stand when the
	// next Run begins.
	GIsRequestingExit = false;
	FExitAfterFrame Later(1000);
	// Frame numbers and frame time start afresh with each Run: this one has frames 0 to 2 at 0.25,
	// 0.25 and 0.5 seconds. The world's clock carries on, from 1.5 to 2.5, and the five frames
	// without hooks take it to 3.75.
	EXPECT_EQ(EngineLoop.Run(3, 0.25f, &Later), 3);
	EXPECT_EQ(EngineLoop.Run(5, 0.25f), 5);
	EXPECT_FLOAT_EQ(EngineLoop.GetWorld()->GetTimeSeconds(), 1.5f + 0.25f + 0.25f + 0.5f + 5 * 0.25f);
}

TEST_F(EngineLoopTest, ExitUnloadsModulesAndTearsTheWorldDown)
{
	std::string Error;
	ASSERT_TRUE(StartUp("", Error)) << Error;
	const int32 ShutdownsBefore = FLaunchTestModule::ShutdownCount;
	EngineLoop.Exit();
	EXPECT_EQ(FLaunchTestModule::ShutdownCount, ShutdownsBefore + 1);
	EXPECT_FALSE(FModuleManager::Instance().IsModuleLoaded(FName(FLaunchTestModule::Name)));
	EXPECT_EQ(EngineLoop.GetWorld(), nullptr);
	// Losing the world pointer is not enough: its actors must no longer turn up in a search of the
	// live objects.
	TArray<UObject*> Actors;
	GetObjectsOfClass(ALaunchTestActor::StaticClass(), Actors);
	EXPECT_EQ(Actors.Num(), 0);
}

TEST_F(EngineLoopTest, StartUpErrorsNameTheirCause)
{
	const std::string EngineIni = "Config/DefaultEngine.ini";
	const std::string HugeName(5000, 'a');
	// File and Text replace one file of the project, Map goes to Init, and Expected is how the
	// error must begin. Two values sit at an edge: 1e400 is too large for a double and is refused
	// like a word, and DefaultPawn is a class that exists but is no game mode.
	const struct
	{
		std::string File;
		std::string Text;
		std::string Map;
		std::string Expected;
	} Cases[] = {
		{"Config/DefaultInput.ini", "[/Script/Engine.InputSettings]\n+ActionMappings=(ActionName=\"Attack\",Key=Mouse1)\n", "",
			Project.PathOf("Config/DefaultInput.ini") + ":2: unknown key name 'Mouse1'"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap\n", "", Project.PathOf(EngineIni) + ":2: expected Key=Value"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Engine.GameModeBase\n", "",
			"no map given and no GameDefaultMap in Config/DefaultEngine.ini"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Engine.NoMode\n", "/Game/Maps/Test",
			"game mode class '/Script/Engine.NoMode' not found"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Engine.DefaultPawn\n", "/Game/Maps/Test",
			"game mode class '/Script/Engine.DefaultPawn' does not derive from GameModeBase"},
		{EngineIni, "[/Script/Engine.GarbageCollectionSettings]\ngc.TimeBetweenPurgingPendingKillObjects=soon\n", "",
			Project.PathOf(EngineIni) + ":2: gc.TimeBetweenPurgingPendingKillObjects must be a number of seconds, 0 or more, not 'soon'"},
		{EngineIni, "[/Script/Engine.GarbageCollectionSettings]\n\ngc.TimeBetweenPurgingPendingKillObjects=-1\n", "",
			Project.PathOf(EngineIni) + ":3: gc.TimeBetweenPurgingPendingKillObjects must be a number of seconds, 0 or more, not '-1'"},
		{EngineIni, "[/Script/Engine.GarbageCollectionSettings]\ngc.TimeBetweenPurgingPendingKillObjects=1e400\n", "",
			Project.PathOf(EngineIni) + ":2: gc.TimeBetweenPurgingPendingKillObjects must be a number of seconds, 0 or more, not '1e400'"},
		{EngineIni, "[/Script/Engine.GarbageCollectionSettings]\ngc.MaxObjectsInGame=10\n", "",
			Project.PathOf(EngineIni) + ":2: unknown setting 'gc.MaxObjectsInGame' in [/Script/Engine.GarbageCollectionSettings]"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\n\nGlobalDefaultGameMode=/Script/Engine.DefaultPawn\n", "/Game/Maps/Test",
			"game mode class '/Script/Engine.DefaultPawn' does not derive from GameModeBase (GlobalDefaultGameMode at " + Project.PathOf(EngineIni) + ":3)"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Engine.NoMode\n", "/Game/Maps/Test",
			"game mode class '/Script/Engine.NoMode' not found (GlobalDefaultGameMode at " + Project.PathOf(EngineIni) + ":2)"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Nowhere\n", "",
			Project.PathOf(EngineIni) + ":2: GameDefaultMap '/Game/Maps/Nowhere' names no map: " + Project.PathOf("Content/Maps/Nowhere.json") + " does not exist"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/" + HugeName + "\n", "",
			Project.PathOf(EngineIni) + ":2: GameDefaultMap " + QuoteValue("/Game/" + HugeName) + " names no map: "
				+ ShortenValue(Project.PathOf("Content/" + HugeName + ".json")) + " does not exist"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game//etc/Map\n", "",
			Project.PathOf(EngineIni) + ":2: GameDefaultMap '/Game//etc/Map' is not a content path"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=" + Project.PathOf("Content/Maps/Test.json") + "\n", "",
			Project.PathOf(EngineIni) + ":2: GameDefaultMap '" + Project.PathOf("Content/Maps/Test.json") + "' is not a content path (/Game/...)"},
		{EngineIni, "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Engine.GameModeBase\n", "",
			"no map given and no GameDefaultMap in Config/DefaultEngine.ini (" + Project.PathOf(EngineIni) + ")"},
		{"Content/Maps/Test.json", R"({"Type": "Map", "PlayerStart": {}})", "", Project.PathOf("Content/Maps/Test.json") + ": missing field 'PlayerStart.Location'"},
		{"LaunchTests.uproject", R"({"FileVersion": 3, "Modules": [{"Name": "Missing"}]})", "",
			Project.PathOf("LaunchTests.uproject") + ": module 'Missing' could not be loaded"},
	};
	for (const auto& Case : Cases)
	{
		// Puts the working project back first, so that the file replaced by the case before cannot
		// cause this one's failure.
		Project.WriteMinimalProject();
		Project.Write(Case.File, Case.Text);
		FEngineLoop Loop;
		std::string Error;
		EXPECT_FALSE(Loop.PreInit(Project.GetDir(), Error) && Loop.Init(Case.Map, Error)) << Case.Text;
		// Finding Expected at position 0 is a prefix test. The message may go on, as with the
		// "(GlobalDefaultGameMode at ...)" ending, which two of the cases leave out and two others
		// spell out.
		EXPECT_EQ(Error.rfind(Case.Expected, 0), 0u) << Error;
		EXPECT_EQ(Loop.GetWorld(), nullptr);
		Loop.Exit();
	}
}

// The failure is told in two places: the error string names the map's actor and the class it could
// not get, while the log names the Blueprint file and the property that broke it.
TEST_F(EngineLoopTest, ABrokenBlueprintFailsStartUp)
{
	Project.Write("Content/Maps/Test.json", R"({"Type": "Map", "PlayerStart": {"Location": [0, 0, 0]},
		"Actors": [{"Class": "/Game/Broken/Thing.Thing_C", "Location": [0, 0, 0]}]})");
	Project.Write("Content/Broken/Thing.json", R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.Actor", "Properties": {"Nope": 1}})");
	FLogCapture Log;
	std::string Error;
	EXPECT_FALSE(StartUp("", Error));
	EXPECT_EQ(Error, Project.PathOf("Content/Maps/Test.json") + ": Actors[0]: class '/Game/Broken/Thing.Thing_C' not found");
	EXPECT_TRUE(Log.Contains(Project.PathOf("Content/Broken/Thing.json") + ": Properties.Nope: class Actor has no property 'Nope'"));
	EXPECT_EQ(EngineLoop.GetWorld(), nullptr);
}

TEST_F(EngineLoopTest, GarbageIsCollectedOnceTheConfiguredGameTimeHasPassed)
{
	const struct
	{
		const char* Setting;
		// The interval divided by the frame time, rounded up: 61.1 / 0.25 is 244.4, which makes
		// frame 245, and 1.0 / 0.25 makes frame 4. An interval of 0 still needs one tick.
		int32 FramesToCollection;
	} Cases[] = {
		{"", 245}, // the engine's default, 61.1 seconds, at a quarter of a second a frame
		{"gc.TimeBetweenPurgingPendingKillObjects=1.0\n", 4},
		{"gc.TimeBetweenPurgingPendingKillObjects=0\n", 1},
	};
	for (const auto& Case : Cases)
	{
		Project.WriteMinimalProject();
		Project.Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\n"
												  "GlobalDefaultGameMode=/Script/Engine.GameModeBase\n"
												  "GameDefaultMap=/Game/Maps/Test\n"
												  "[/Script/Engine.GarbageCollectionSettings]\n" +
												  std::string(Case.Setting));
		FEngineLoop Loop;
		std::string Error;
		ASSERT_TRUE(Loop.PreInit(Project.GetDir(), Error) && Loop.Init("", Error)) << Error;
		TArray<UObject*> Actors;
		GetObjectsOfClass(ALaunchTestActor::StaticClass(), Actors);
		ASSERT_EQ(Actors.Num(), 1);
		// A weak pointer does not keep the actor alive, so it can watch the collection without
		// holding it up.
		const FWeakObjectPtr Weak(Actors[0]);
		static_cast<ALaunchTestActor*>(Actors[0])->Destroy();
		// Covers the frames before the collecting one; with an interval of 0 there are none and
		// the body is skipped.
		for (int32 Frame = 1; Frame < Case.FramesToCollection; ++Frame)
		{
			Loop.Tick(0.25f);
			// Gone for the game, though not yet from memory.
			EXPECT_FALSE(Weak.IsValid()) << Case.Setting << " frame " << Frame;
			// Passing true also accepts an object that is already marked for destruction, so this
			// turns false only when the object itself is collected.
			EXPECT_TRUE(Weak.IsValid(true)) << Case.Setting << " frame " << Frame;
		}
		Loop.Tick(0.25f);
		EXPECT_FALSE(Weak.IsValid(true)) << Case.Setting;
		Loop.Exit();
	}
}
