// Frames of the game at scale: an 8000 by 8000 map with 100 energy sources,
// P players (the controlled one and P-1 placed pawns without a controller,
// which tick and are targets) and N enemies, all spread evenly at random.
// Ten seconds of game time run first, so that the enemies near players have
// gathered round them; then each iteration is one whole frame of the engine
// loop: input, actor and component ticks, movement, pawn blocking, camera,
// and the garbage collection that follows every frame.
//
// A second benchmark plays the default map headless and reports how much
// faster than real time it runs.

#include "Engine/World.h"
#include "Launch/EngineLoop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 60.f;
	constexpr int32 WarmUpFrames = 600;
	constexpr float MapHalfSize = 4000.f;
	constexpr int32 EnergySourceCount = 100;
	// Fixed, so that every run measures the same crowd.
	constexpr uint32 PlacementSeed = 20170616u;

	const char* const EnemyClass = "/Game/OrvaniCPP/Blueprints/Enemy.Enemy_C";
	const char* const PlayerClass = "/Game/OrvaniCPP/Blueprints/OrvaniCharacter.OrvaniCharacter_C";
	const char* const EnergySourceClass = "/Script/quon.EnergySourceActor";

	class FMapWriter
	{
	public:
		FMapWriter() : Random(PlacementSeed), Coordinate(-MapHalfSize, MapHalfSize), Yaw(-180.f, 180.f) {}

		std::string Write(int32 PlayerCount, int32 EnemyCount)
		{
			std::ostringstream Map;
			Map << "{\"Type\": \"Map\", \"PlayerStart\": {\"Location\": " << RandomPoint(100.f) << "}, \"Actors\": [\n";
			const char* Separator = "";
			for (int32 Index = 0; Index < EnergySourceCount; ++Index, Separator = ",\n")
			{
				Map << Separator << "{\"Class\": \"" << EnergySourceClass << "\", \"Location\": " << RandomPoint(0.f) << "}";
			}
			for (int32 Index = 1; Index < PlayerCount; ++Index)
			{
				Map << Separator << "{\"Class\": \"" << PlayerClass << "\", \"Location\": " << RandomPoint(100.f) << "}";
			}
			for (int32 Index = 0; Index < EnemyCount; ++Index)
			{
				Map << Separator << "{\"Class\": \"" << EnemyClass << "\", \"Location\": " << RandomPoint(100.f) << ", \"Rotation\": [0, "
					<< Yaw(Random) << ", 0], \"Properties\": {\"IsEnemy\": true}}";
			}
			Map << "\n]}\n";

			const std::filesystem::path Path = std::filesystem::temp_directory_path() /
				("quon-bench-" + std::to_string(PlayerCount) + "-" + std::to_string(EnemyCount) + ".json");
			std::ofstream(Path) << Map.str();
			return Path.string();
		}

	private:
		std::string RandomPoint(float Z)
		{
			std::ostringstream Point;
			const float X = Coordinate(Random);
			const float Y = Coordinate(Random);
			Point << "[" << X << ", " << Y << ", " << Z << "]";
			return Point.str();
		}

		std::mt19937 Random;
		std::uniform_real_distribution<float> Coordinate;
		std::uniform_real_distribution<float> Yaw;
	};

	// The engine with the game and a map open. Building a crowd of 10,000
	// and warming it up takes seconds, and the library may call a benchmark
	// more than once to settle its iteration count: the last map opened stays
	// open until another is asked for.
	class FGameSession
	{
	public:
		static FEngineLoop* Open(const std::string& MapName, benchmark::State& State)
		{
			if (Loop && OpenMap == MapName)
			{
				return Loop.get();
			}
			Close();
			auto NewLoop = std::make_unique<FEngineLoop>();
			std::string Error;
			if (!NewLoop->PreInit(QUON_PROJECT_DIR, Error) || !NewLoop->Init(MapName, Error))
			{
				State.SkipWithError(Error.c_str());
				return nullptr;
			}
			for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
			{
				NewLoop->Tick(FrameSeconds);
			}
			Loop = std::move(NewLoop);
			OpenMap = MapName;
			return Loop.get();
		}

		// Before the object system's own statics go away.
		static void Close()
		{
			Loop.reset();
			OpenMap.clear();
		}

	private:
		static inline std::unique_ptr<FEngineLoop> Loop;
		static inline std::string OpenMap;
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

	void BM_GameFrame(benchmark::State& State)
	{
		const int32 PlayerCount = static_cast<int32>(State.range(0));
		const int32 EnemyCount = static_cast<int32>(State.range(1));
		const std::string MapName = FMapWriter().Write(PlayerCount, EnemyCount);
		FEngineLoop* Loop = FGameSession::Open(MapName, State);
		if (!Loop)
		{
			return;
		}
		for (auto _ : State)
		{
			Loop->Tick(FrameSeconds);
		}
		State.counters["Actors"] = static_cast<double>(Loop->GetWorld()->GetActors().Num());
		State.counters["TimePerEnemy"] = benchmark::Counter(static_cast<double>(EnemyCount),
			benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
