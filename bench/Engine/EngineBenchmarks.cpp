// One frame of a crowded world: the cost per actor must stay flat as the
// crowd grows, so nothing in the frame may look at every pair of actors.

#include "EngineMinimal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 60.f;
	constexpr float WalkerSpacing = 150.f;
	// Each walker turns this much per frame, so that it walks a circle of
	// about 200 units and meets its neighbours now and then.
	constexpr float TurnPerFrame = 0.05f;

	struct FCrowdWorld
	{
		UWorld* World = nullptr;
		std::vector<ACharacter*> Walkers;
		int32 ActorCount = 0;

		// One player, WalkerCount walking characters on a square grid and a
		// tenth as many other actors.
		explicit FCrowdWorld(int32 WalkerCount)
		{
			World = UWorld::CreateWorld(FName("BenchmarkWorld"));
			World->BeginPlay();
			World->SpawnGameMode(AGameModeBase::StaticClass(), FTransform(FRotator(), FVector(0.f, 0.f, 200.f)));

			const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<float>(WalkerCount))));
			for (int32 Index = 0; Index < WalkerCount; ++Index)
			{
				const FVector Location((Index % Side) * WalkerSpacing, (Index / Side) * WalkerSpacing, 88.f);
				Walkers.push_back(World->SpawnActor<ACharacter>(ACharacter::StaticClass(), Location, FRotator()));
			}
			for (int32 Index = 0; Index < WalkerCount / 10; ++Index)
			{
				World->SpawnActor<AActor>(AActor::StaticClass(), FVector(Index * 37.f, -500.f, 0.f), FRotator());
			}
			ActorCount = World->GetActors().Num();
		}

		~FCrowdWorld()
		{
			World->DestroyWorld();
			CollectGarbage();
		}

		void Frame(int32 FrameNumber)
		{
			for (size_t Index = 0; Index < Walkers.size(); ++Index)
			{
				const float Heading = static_cast<float>(Index) * 2.4f + static_cast<float>(FrameNumber) * TurnPerFrame;
				Walkers[Index]->AddMovementInput(FVector(std::cos(Heading), std::sin(Heading), 0.f));
			}
			World->Tick(FrameSeconds);
		}
	};

	void BM_WorldFrame(benchmark::State& State)
	{
		FCrowdWorld Crowd(static_cast<int32>(State.range(0)));
		int32 FrameNumber = 0;
		for (auto _ : State)
		{
			Crowd.Frame(FrameNumber++);
		}
		State.SetItemsProcessed(State.iterations() * Crowd.ActorCount);
		State.counters["Actors"] = static_cast<double>(Crowd.ActorCount);
		State.counters["TimePerActor"] = benchmark::Counter(static_cast<double>(Crowd.ActorCount),
			benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}
	BENCHMARK(BM_WorldFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
	ProcessNewlyLoadedUObjects();
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
