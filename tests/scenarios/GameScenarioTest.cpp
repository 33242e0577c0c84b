// The real game run headless through the quon program, each scenario a small
// map and an input script, checked from the frames of its trace.

#include "QuonRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	using nlohmann::json;

	// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and so
	// fit only void functions. A failed or short run therefore still comes back to the caller,
	// which must check the trace's size itself before indexing a frame.
	FQuonRun RunScenario(const std::string& Map, const std::string& Script, int Frames)
	{
		FQuonRun Run = FQuonRun::Headless({"--map", FQuonRun::Scenario("maps/" + Map), "--input", FQuonRun::Scenario("scripts/" + Script), "--frames",
			std::to_string(Frames)});
		EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
		EXPECT_EQ(static_cast<int>(Run.Trace.size()), Frames);
		return Run;
	}

	// These helpers return references into the frame, so the run that owns the trace must outlive
	// them. A missing key makes at() throw, which fails the test instead of yielding a default.
	const json& Player(const json& Frame) { return Frame.at("players").at(0); }
	const json& Enemy(const json& Frame) { return Frame.at("enemies").at(0); }
	float Energy(const json& Frame) { return Player(Frame).at("energy").get<float>(); }
	float Z(const json& Object) { return Object.at("location").at(2).get<float>(); }

	// The first frame from Start on where Test holds, or -1.
	template <typename TTest>
	int FirstFrame(const FQuonRun& Run, int Start, TTest Test)
	{
		// The result is an index into the whole trace, not an offset from Start. Callers assert it
		// is above 0 before using it, which rules out -1 and keeps the frame before it valid.
		for (int Frame = Start; Frame < static_cast<int>(Run.Trace.size()); ++Frame)
		{
			if (Test(Run.Trace[Frame]))
			{
				return Frame;
			}
		}
		return -1;
	}

	// A pawn's location is read half a capsule above its feet, so one at rest on a floor at height
	// 0 reports a Z of about 96.
	constexpr float CapsuleHalfHeight = 96.f;
	constexpr int Respawning = 2;
}

TEST(GameScenarioTest, FlightCostsEnergyEachFrameLiftsAndEndsOnTheFloor)
{
	const FQuonRun Run = RunScenario("Empty.json", "flight.input", 400);
	ASSERT_EQ(Run.Trace.size(), 400u);
	// Frames 10 to 69 are 60 frames of flight at 0.001 energy each, so frame 69 should read 1 -
	// 0.06 = 0.94.
	for (int Frame = 10; Frame < 70; ++Frame)
	{
		EXPECT_TRUE(Player(Run.Trace[Frame]).at("flying").get<bool>()) << Frame;
		EXPECT_TRUE(Player(Run.Trace[Frame]).at("anim").at("Flying").get<bool>()) << Frame;
	}
	EXPECT_NEAR(Energy(Run.Trace[69]), 1.f - 60 * 0.001f, 1e-4f);
	EXPECT_GT(Z(Player(Run.Trace[69])), 300.f);
	EXPECT_FALSE(Player(Run.Trace[70]).at("flying").get<bool>());
	// Nothing on this map gives energy back, so the level left when flight ends must still be
	// there on the last frame.
	EXPECT_FLOAT_EQ(Energy(Run.Trace[399]), Energy(Run.Trace[70]));
	EXPECT_EQ(Player(Run.Trace[399]).at("movementMode").get<int>(), 1);
	EXPECT_NEAR(Z(Player(Run.Trace[399])), CapsuleHalfHeight, 0.5f);
	// The trailing space makes the number match whole: frames=4000 would not pass.
	EXPECT_NE(Run.Stdout.find("frames=400 "), std::string::npos);
}

TEST(GameScenarioTest, EnergyRechargesNearASourceAndStopsAtOne)
{
	const FQuonRun Run = RunScenario("Recharge.json", "recharge.input", 400);
	ASSERT_EQ(Run.Trace.size(), 400u);
	// Flight has to spend some energy first, or a recharge could not be seen: 90 frames at 0.001
	// leave 0.91.
	EXPECT_NEAR(Energy(Run.Trace[100]), 1.f - 90 * 0.001f, 1e-4f);
	// Tests for a location within 400 units of (1500, 0, 0), comparing squares to avoid a root. At
	// (1200, 0, 96), 90000 + 9216 = 99216 is below 160000, so the pawn is in reach.
	const auto InReach = [](const json& Frame)
	{
		const json& Location = Player(Frame).at("location");
		const float DX = Location.at(0).get<float>() - 1500.f;
		const float DY = Location.at(1).get<float>();
		const float DZ = Location.at(2).get<float>();
		return DX * DX + DY * DY + DZ * DZ < 400.f * 400.f;
	};
	const int Reached = FirstFrame(Run, 101, InReach);
	ASSERT_GT(Reached, 0);
	// Energy is flat right up to the frame before the pawn comes into reach, so it is nearness
	// that recharges it, not time.
	EXPECT_FLOAT_EQ(Energy(Run.Trace[Reached - 1]), Energy(Run.Trace[100]));
	// The rate is 0.2 a second, or about 0.0333 over ten frames of 1/60 s. The 0.09 spent takes
	// about 27 frames to refill, so the cap at 1 does not cut this measurement short.
	EXPECT_NEAR(Energy(Run.Trace[Reached + 10]) - Energy(Run.Trace[Reached]), 10 * 0.2f / 60.f, 1e-4f);
	for (const json& Frame : Run.Trace)
	{
		EXPECT_LE(Energy(Frame), 1.f);
	}
	EXPECT_FLOAT_EQ(Energy(Run.Trace[399]), 1.f);
	EXPECT_FLOAT_EQ(Player(Run.Trace[399]).at("hud").at("Energy").get<float>(), 1.f);
}

TEST(GameScenarioTest, AStrikeInReachKillsTheEnemyWhichComesBackTenSecondsLater)
{
	const FQuonRun Run = RunScenario("Duel.json", "kill.input", 700);
	ASSERT_EQ(Run.Trace.size(), 700u);
	// Checking the frame before as well pins the kill to frame 65 exactly.
	EXPECT_NE(Enemy(Run.Trace[64]).at("aiState").get<int>(), Respawning);
	const json& Strike = Run.Trace[65];
	EXPECT_EQ(Enemy(Strike).at("aiState").get<int>(), Respawning);
	EXPECT_TRUE(Enemy(Strike).at("anim").at("Dead").get<bool>());
	EXPECT_EQ(Player(Strike).at("score").get<int>(), 1);
	EXPECT_EQ(Player(Strike).at("hud").at("Score").get<int>(), 1);
	EXPECT_EQ(Player(Strike).at("attackIndex").get<int>(), 1);

	// The search starts after the strike, as the enemy is also not respawning in the frames before
	// it and would match at once.
	const int Back = FirstFrame(Run, 66, [](const json& Frame) { return Enemy(Frame).at("aiState").get<int>() != Respawning; });
	ASSERT_GT(Back, 0);
	// Ten seconds at 60 frames a second are 600 frames, so the return is due around frame 665,
	// with two frames of slack for rounding.
	EXPECT_NEAR(Back, 65 + 600, 2);
	const json& Returned = Enemy(Run.Trace[Back]);
	// Only bounds are checked: the enemy may return anywhere within 4000 units of the origin on
	// either axis, as long as it is high above the floor.
	EXPECT_GT(Z(Returned), 900.f);
	EXPECT_LE(std::abs(Returned.at("location").at(0).get<float>()), 4000.f);
	EXPECT_LE(std::abs(Returned.at("location").at(1).get<float>()), 4000.f);
	EXPECT_FALSE(Returned.at("anim").at("Dead").get<bool>());
	EXPECT_NE(Run.Stdout.find(" score=1 "), std::string::npos) << Run.Stdout;
	EXPECT_NE(Run.Stdout.find(" kills=1"), std::string::npos) << Run.Stdout;
}

TEST(GameScenarioTest, TheSummaryCountsTheControlledPlayerNotAPawnPlacedBeforeIt)
{
	const FQuonRun Run = RunScenario("Bystander.json", "kill.input", 120);
	ASSERT_EQ(Run.Trace.size(), 120u);
	// Indexes the players directly because Player() reads entry 0, which here is the bystander and
	// not the pawn that the script controls.
	const json& Players = Run.Trace.back().at("players");
	ASSERT_EQ(Players.size(), 2u);
	EXPECT_EQ(Players.at(0).at("score").get<int>(), 0);
	EXPECT_EQ(Players.at(1).at("score").get<int>(), 1);
	EXPECT_NE(Run.Stdout.find(" score=1 "), std::string::npos) << Run.Stdout;
}

TEST(GameScenarioTest, EnemySwingsKillThePlayerWhoRespawnsOnAStrikeAfterASecond)
{
	const FQuonRun Run = RunScenario("Duel.json", "death.input", 460);
	ASSERT_EQ(Run.Trace.size(), 460u);
	const int Death = FirstFrame(Run, 0, [](const json& Frame) { return Player(Frame).at("dead").get<bool>(); });
	ASSERT_GT(Death, 0);
	// A death before frame 330 leaves over 70 frames, more than a second, until frame 400, so the
	// wait has passed by the time the strike asks for a respawn.
	EXPECT_LT(Death, 330);
	EXPECT_NEAR(Energy(Run.Trace[Death - 1]), 0.25f, 1e-5f);
	EXPECT_TRUE(Player(Run.Trace[Death]).at("anim").at("Dead").get<bool>());
	// Still dead on frame 399, long after the second is over: the respawn waits for the strike and
	// does not come by itself.
	EXPECT_TRUE(Player(Run.Trace[399]).at("dead").get<bool>());

	const json& Respawned = Player(Run.Trace[400]);
	EXPECT_FALSE(Respawned.at("dead").get<bool>());
	EXPECT_FLOAT_EQ(Respawned.at("energy").get<float>(), 1.f);
	EXPECT_EQ(Respawned.at("score").get<int>(), 0);
	EXPECT_GT(Z(Respawned), 900.f);
	EXPECT_NE(Run.Stdout.find(" deaths=1 "), std::string::npos) << Run.Stdout;
}

TEST(GameScenarioTest, PauseStopsGameTimeAndTheScriptChangesTheFrameTime)
{
	const FQuonRun Run = RunScenario("Empty.json", "pause.input", 120);
	ASSERT_EQ(Run.Trace.size(), 120u);
	// Frame 29 is the last one before the pause, so its time and location are what frames 30 to 59
	// must repeat.
	const float PausedTime = Run.Trace[29].at("time").get<float>();
	for (int Frame = 30; Frame < 60; ++Frame)
	{
		EXPECT_TRUE(Run.Trace[Frame].at("paused").get<bool>()) << Frame;
		EXPECT_FLOAT_EQ(Run.Trace[Frame].at("time").get<float>(), PausedTime) << Frame;
		EXPECT_EQ(Player(Run.Trace[Frame]).at("location"), Player(Run.Trace[29]).at("location")) << Frame;
	}
	EXPECT_FALSE(Run.Trace[60].at("paused").get<bool>());
	EXPECT_GT(Run.Trace[60].at("time").get<float>(), PausedTime);
	EXPECT_FLOAT_EQ(Run.Trace[89].at("dt").get<float>(), 1.f / 60.f);
	EXPECT_FLOAT_EQ(Run.Trace[90].at("dt").get<float>(), 0.05f);
	// Frames 90 to 119 are 30 steps of 0.05 s, so game time must advance by 1.5 s from frame 89.
	EXPECT_NEAR(Run.Trace[119].at("time").get<float>() - Run.Trace[89].at("time").get<float>(), 30 * 0.05f, 1e-4f);
	// 60 frames of 1/60 s and 30 of 0.05 s; the paused frames do not count.
	EXPECT_NE(Run.Stdout.find(" seconds=2.500 "), std::string::npos) << Run.Stdout;
}

TEST(GameScenarioTest, TheSummarysGameTimeDoesNotDriftOverALongRun)
{
	// Summed in single precision, 100,000 frames of 1/60 s came to 1668.657.
	const FQuonRun Run = FQuonRun::Headless({"--map", FQuonRun::Scenario("maps/Empty.json"), "--frames", "100000"}, false);
	EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
	// Searching backwards from position 0 can match only at the start, which makes this a
	// starts-with test.
	EXPECT_EQ(Run.Stdout.rfind("frames=100000 seconds=1666.667 ", 0), 0u) << Run.Stdout;
}

TEST(GameScenarioTest, APawnWhoseWidgetClassIsNoGameWidgetPlaysWithoutAHeadUpDisplay)
{
	for (const std::string WidgetClass : {"/Script/UMG.UserWidget", "/Script/quon.EnergySourceActor"})
	{
		SCOPED_TRACE(WidgetClass);
		// Made anew on each pass, so one class's Blueprint never carries over into the next run,
		// and kept alive until the run has finished with its folder.
		const FScratchProject Project;
		// The raw string is split inside the UIClass value: the first part ends with the opening
		// quote and the second starts with the closing one, so WidgetClass lands between them.
		Project.Write("Content/OrvaniCPP/Blueprints/OrvaniCharacter.json",
			R"({"Type": "Blueprint", "ParentClass": "/Script/quon.quonCharacter", "Properties": {"UIClass": ")" + WidgetClass + R"("},
				"Components": {"CharacterMesh0": {"AnimClass": "/Game/OrvaniCPP/Blueprints/CharacterAnim.CharacterAnim_C"}}})");
		const FQuonRun Run = FQuonRun::Headless({"--frames", "30"}, true, Project.Dir.string());
		EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
		ASSERT_EQ(Run.Trace.size(), 30u);
		for (const json& Frame : Run.Trace)
		{
			EXPECT_TRUE(Player(Frame).at("hud").is_null());
			// The pawn is the Blueprint's: its mesh drives the game's animation record.
			EXPECT_FALSE(Player(Frame).at("anim").is_null());
		}
		EXPECT_NE(Run.Stdout.find(" highScore=0 "), std::string::npos) << Run.Stdout;
	}
}

TEST(GameScenarioTest, ExitEndsTheRunAfterItsFrame)
{
	const FQuonRun Run = FQuonRun::Headless({"--map", FQuonRun::Scenario("maps/Empty.json"), "--input", FQuonRun::Scenario("scripts/exit.input")});
	EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
	// The run has no frame limit, so the script alone ends it. The frame that requests the exit is
	// still traced, giving frames 0 to 20, or 21 in all.
	ASSERT_EQ(Run.Trace.size(), 21u);
	EXPECT_FALSE(Run.Trace[19].at("exitRequested").get<bool>());
	EXPECT_TRUE(Run.Trace[20].at("exitRequested").get<bool>());
	EXPECT_EQ(Run.Stdout.rfind("frames=21 ", 0), 0u) << Run.Stdout;
}

TEST(GameScenarioTest, TheDemoOnTheArenaRunsTheSameTwiceAndWritesOnlyTheSummary)
{
	const std::vector<std::string> Arguments = {"--input", FQuonRun::ProjectDir() + "/Content/Demo/demo.input", "--frames", "3600"};
	const FQuonRun First = FQuonRun::Headless(Arguments);
	const FQuonRun Second = FQuonRun::Headless(Arguments);
	ASSERT_EQ(First.ExitCode, 0) << First.Stderr;
	EXPECT_FALSE(First.Trace.empty());
	// Compares the raw text, so even a difference in formatting or in a number's last digit
	// counts.
	EXPECT_EQ(First.TraceText, Second.TraceText);
	EXPECT_EQ(First.Stdout, Second.Stdout);
	// The demo's own script must have asked for the exit, so 3600 frames serve as an upper limit
	// and not as its planned end.
	EXPECT_TRUE(First.Trace.back().at("exitRequested").get<bool>());
	EXPECT_GE(First.Trace.back().at("players").at(0).at("score").get<int>(), 3);

	// A third run without a trace must print the same summary, showing that tracing does not
	// affect the game's outcome.
	const FQuonRun Quiet = FQuonRun::Headless(Arguments, false);
	EXPECT_EQ(Quiet.ExitCode, 0);
	EXPECT_EQ(Quiet.Stdout, First.Stdout);
	// The first newline is also the last character, so the output is a single line.
	EXPECT_EQ(Quiet.Stdout.find('\n'), Quiet.Stdout.size() - 1);
	EXPECT_EQ(Quiet.Stderr, "");
}
