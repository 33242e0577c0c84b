// Frames of the game at scale: an 8000 by 8000 map with 100 energy sources,
// P players (the controlled one and P-1 placed pawns without a controller,
// which tick and are targets) and N enemies, all spread evenly at random
// (FCrowdLayout). Ten seconds of game time run first, so that the enemies near
// players have gathered round them; then each iteration is one whole frame of
// the engine loop: input, actor and component ticks, movement, pawn blocking,
// camera and whatever collection falls due.
//
// Times move with the machine; "xReference" does not: it is the frame's cost
// over that of the same crowd's frame on flat arrays (FFlatGameFrame),
// measured in the same run on the same core.
//
// BM_GameFrameOnOneSpot is the crowd of one player and N enemies with all
// the enemies placed on one spot. Its reference is the spread crowd's, so
// that its xReference over that of BM_GameFrame/Players:1/Enemies:N is what
// the crowding costs.
//
// A second benchmark plays the default map headless and reports how much
// faster than real time it runs.

#include "CrowdLayout.h"
#include "FlatGameFrame.h"

#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "Launch/OutputFile.h"
#include "quon/quonCharacter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 60.f;
	constexpr int32 WarmUpFrames = 600;
	// Enough reference frames that the clock's own cost does not show.
	constexpr int64 MinReferenceFrames = 100;

	const char* const EnemyClass = "/Game/OrvaniCPP/Blueprints/Enemy.Enemy_C";
	const char* const PlayerClass = "/Game/OrvaniCPP/Blueprints/OrvaniCharacter.OrvaniCharacter_C";
	const char* const EnergySourceClass = "/Script/quon.EnergySourceActor";

	std::string PointText(const FCrowdLayout::FPoint& Point)
	{
		std::ostringstream Text;
		Text << "[" << Point.X << ", " << Point.Y << ", " << Point.Z << "]";
		return Text.str();
	}

	// The placed players come after the enemies, so that they tick after them
	// (the controlled one is spawned last of all): see KeepPlayersAlive.
	// False, with the reason, when the map cannot be written whole: a cut-off
	// map would otherwise fail to open with a parse error far from the cause.
	bool WriteMap(const FCrowdLayout& Layout, std::string& OutPath, std::string& OutError)
	{
		std::ostringstream Map;
		Map << "{\"Type\": \"Map\", \"PlayerStart\": {\"Location\": " << PointText(Layout.PlayerStart) << "}, \"Actors\": [\n";
		const char* Separator = "";
		for (const FCrowdLayout::FPoint& Source : Layout.EnergySources)
		{
			Map << Separator << "{\"Class\": \"" << EnergySourceClass << "\", \"Location\": " << PointText(Source) << "}";
			Separator = ",\n";
		}
		for (size_t Index = 0; Index < Layout.Enemies.size(); ++Index)
		{
			Map << Separator << "{\"Class\": \"" << EnemyClass << "\", \"Location\": " << PointText(Layout.Enemies[Index]) << ", \"Rotation\": [0, "
				<< Layout.EnemyYaws[Index] << ", 0], \"Properties\": {\"IsEnemy\": true}}";
		}
		for (const FCrowdLayout::FPoint& Player : Layout.PlacedPlayers)
		{
			Map << Separator << "{\"Class\": \"" << PlayerClass << "\", \"Location\": " << PointText(Player) << "}";
		}
		Map << "\n]}\n";

		const std::filesystem::path Path = std::filesystem::temp_directory_path() /
			("quon-bench-" + std::to_string(Layout.PlacedPlayers.size() + 1) + "-" + std::to_string(Layout.Enemies.size()) +
				(Layout.EnemyPlacement == FCrowdLayout::EEnemyPlacement::OnOneSpot ? "-spot" : "") + ".json");
		OutPath = Path.string();
		FOutputFile File("the benchmark map");
		if (!File.Open(OutPath, OutError))
		{
			return false;
		}
		File.Write(Map.str());
		return File.Commit(OutError);
	}

	// Players who die leave the enemies standing idle round them, and the
	// frame would measure less than the crowd. Before each frame every
	// player gets more energy than all the enemies' hits in one frame can
	// take; since the players tick after the enemies, no hit finds them
	// short.
	void KeepPlayersAlive(const std::vector<AquonCharacter*>& Players, int32 EnemyCount)
	{
		constexpr float FullEnergy = 1.f;
		constexpr float EnemyHitCost = 0.25f;
		for (AquonCharacter* Player : Players)
		{
			Player->EnergyLevel = FullEnergy + EnemyHitCost * static_cast<float>(EnemyCount);
		}
	}

	std::vector<AquonCharacter*> FindPlayers(const UWorld& World)
	{
		std::vector<AquonCharacter*> Players;
		for (AActor* Actor : World.GetActors())
		{
			if (AquonCharacter* Player = Cast<AquonCharacter>(Actor))
			{
				Players.push_back(Player);
			}
		}
		return Players;
	}

	bool AnyPlayerDead(const std::vector<AquonCharacter*>& Players)
	{
		return std::any_of(Players.begin(), Players.end(), [](const AquonCharacter* Player) { return Player->bIsDead; });
	}

	double SecondsSince(std::chrono::steady_clock::time_point Start)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	// The engine with the game and a map open. Building a crowd of 10,000
	// and warming it up takes seconds, and the library may call a benchmark
	// more than once to settle its iteration count: the last map opened stays
	// open until another is asked for, and so does its crowd's reference.
	class FGameSession
	{
	public:
		static FEngineLoop* Open(const std::string& MapName, benchmark::State& State)
		{
			if (!IsOpen(MapName) && Start(MapName, State))
			{
				for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
				{
					Loop->Tick(FrameSeconds);
				}
			}
			return Loop.get();
		}

		// A crowd's map, warmed up with its players kept alive, and the
		// spread crowd of as many on flat arrays, warmed up alike.
		static FEngineLoop* OpenCrowd(int32 PlayerCount, int32 EnemyCount, FCrowdLayout::EEnemyPlacement EnemyPlacement, benchmark::State& State)
		{
			std::string MapName;
			std::string Error;
			if (!WriteMap(FCrowdLayout(PlayerCount, EnemyCount, EnemyPlacement), MapName, Error))
			{
				State.SkipWithError(Error.c_str());
				return nullptr;
			}
			if (!IsOpen(MapName) && Start(MapName, State))
			{
				CrowdEnemyCount = EnemyCount;
				Reference = std::make_unique<FFlatGameFrame>(FCrowdLayout(PlayerCount, EnemyCount));
				for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
				{
					TickCrowd();
					Reference->Tick(FrameSeconds);
				}
			}
			return Loop.get();
		}

		static void TickCrowd()
		{
			KeepPlayersAlive(Players, CrowdEnemyCount);
			Loop->Tick(FrameSeconds);
		}

		static bool AnyPlayerDied() { return AnyPlayerDead(Players); }

		// Seconds per frame of the crowd's reference, over at least Frames frames.
		static double TimeReferenceFrame(int64 Frames)
		{
			const int64 Count = std::max(Frames, MinReferenceFrames);
			const auto Start = std::chrono::steady_clock::now();
			for (int64 Frame = 0; Frame < Count; ++Frame)
			{
				Reference->Tick(FrameSeconds);
			}
			return SecondsSince(Start) / static_cast<double>(Count);
		}

		// Before the object system's own statics go away.
		static void Close()
		{
			Loop.reset();
			OpenMap.clear();
			Players.clear();
			Reference.reset();
		}

	private:
		static bool IsOpen(const std::string& MapName) { return Loop && OpenMap == MapName; }

		static bool Start(const std::string& MapName, benchmark::State& State)
		{
			Close();
			auto NewLoop = std::make_unique<FEngineLoop>();
			std::string Error;
			if (!NewLoop->PreInit(QUON_PROJECT_DIR, Error) || !NewLoop->Init(MapName, Error))
			{
				State.SkipWithError(Error.c_str());
				return false;
			}
			Loop = std::move(NewLoop);
			OpenMap = MapName;
			Players = FindPlayers(*Loop->GetWorld());
			return true;
		}

		static inline std::unique_ptr<FEngineLoop> Loop;
		static inline std::string OpenMap;
		static inline std::vector<AquonCharacter*> Players;
		static inline int32 CrowdEnemyCount = 0;
		static inline std::unique_ptr<FFlatGameFrame> Reference;
	};

	// The default map, as "quon --headless" plays it; "RealTimeFactor" is
	// game seconds per wall-clock second. First, while the object array is
	// still small: the crowds below leave it long.
	void BM_DefaultMapHeadless(benchmark::State& State)
	{
		FEngineLoop* Loop = FGameSession::Open("", State);
		if (!Loop)
		{
			return;
		}
		for (auto _ : State)
		{
			Loop->Tick(FrameSeconds);
		}
		State.counters["RealTimeFactor"] = benchmark::Counter(FrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
	}
	BENCHMARK(BM_DefaultMapHeadless)->Unit(benchmark::kMicrosecond)->UseRealTime();

	void MeasureCrowdFrames(benchmark::State& State, int32 PlayerCount, int32 EnemyCount, FCrowdLayout::EEnemyPlacement EnemyPlacement)
	{
		FEngineLoop* Loop = FGameSession::OpenCrowd(PlayerCount, EnemyCount, EnemyPlacement, State);
		if (!Loop)
		{
			return;
		}
		const auto Start = std::chrono::steady_clock::now();
		for (auto _ : State)
		{
			FGameSession::TickCrowd();
		}
		const double EngineSeconds = SecondsSince(Start) / static_cast<double>(std::max<int64>(State.iterations(), 1));
		if (FGameSession::AnyPlayerDied())
		{
			State.SkipWithError("a player died: the crowd no longer measures the full load");
			return;
		}
		// Right after the engine's frames, so that both see the machine alike.
		const double ReferenceSeconds = FGameSession::TimeReferenceFrame(State.iterations());
		State.counters["xReference"] = EngineSeconds / ReferenceSeconds;
		State.counters["ReferenceMs"] = ReferenceSeconds * 1000.;
		State.counters["Actors"] = static_cast<double>(Loop->GetWorld()->GetActors().Num());
		State.counters["TimePerEnemy"] = benchmark::Counter(static_cast<double>(EnemyCount),
			benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}

	void BM_GameFrame(benchmark::State& State)
	{
		MeasureCrowdFrames(State, static_cast<int32>(State.range(0)), static_cast<int32>(State.range(1)), FCrowdLayout::EEnemyPlacement::Spread);
	}

	void BM_GameFrameOnOneSpot(benchmark::State& State)
	{
		MeasureCrowdFrames(State, 1, static_cast<int32>(State.range(0)), FCrowdLayout::EEnemyPlacement::OnOneSpot);
	}

	// The quickest of several repetitions is the one least disturbed by
	// whatever else the machine runs.
	double Quickest(const std::vector<double>& Times)
	{
		return *std::min_element(Times.begin(), Times.end());
	}

	BENCHMARK(BM_GameFrame)
		->ArgNames({"Players", "Enemies"})
		->ArgsProduct({{1, 100}, {100, 1000, 10000}})
		->Unit(benchmark::kMillisecond)
		->UseRealTime()
		->ComputeStatistics("min", Quickest);

	BENCHMARK(BM_GameFrameOnOneSpot)
		->ArgName("Enemies")
		->Arg(10000)
		->Arg(100000)
		->Unit(benchmark::kMillisecond)
		->UseRealTime()
		->ComputeStatistics("min", Quickest);
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	FGameSession::Close();
	benchmark::Shutdown();
	return 0;
}
