// A long headless run of the game, checked as it goes: every actor's location
// stays finite, and after the first minute of game time neither the number
// of objects nor the resident memory grows. scripts/soak.sh runs it for an
// hour of game time with a random input script.
//
//   GameSoak INPUT_SCRIPT [FRAMES]     (FRAMES defaults to an hour at 60 a second)

#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "Launch/EngineLoopHooks.h"
#include "Launch/InputScript.h"
#include "UObject/UObjectArray.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
	constexpr float FrameSeconds = 1.f / 60.f;
	constexpr int32 FramesPerMinute = 3600;
	constexpr int32 FramesPerHour = 60 * FramesPerMinute;
	// The allocator may keep a little more for itself as the heap's pattern
	// shifts; a leak of one small block a frame would pass this in minutes.
	constexpr long MemoryGrowthToleranceKiB = 1024;

	long ResidentKiB()
	{
		std::ifstream Statm("/proc/self/statm");
		long TotalPages = 0;
		long ResidentPages = 0;
		Statm >> TotalPages >> ResidentPages;
		return ResidentPages * (sysconf(_SC_PAGESIZE) / 1024);
	}

	bool IsFinite(const FVector& V)
	{
		return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z);
	}

	class FSoakCheck : public IEngineLoopHooks
	{
	public:
		FSoakCheck(const FInputScript& InScript, UWorld& InWorld) : Script(InScript), World(InWorld) {}

		void BeforeFrame(int32 FrameIndex, float& InOutDeltaSeconds) override
		{
			Script.ApplyFrame(FrameIndex, World, InOutDeltaSeconds);
		}

		void AfterFrame(int32 FrameIndex, float /*DeltaSeconds*/) override
		{
			for (const AActor* Actor : World.GetActors())
			{
				if (Actor && !IsFinite(Actor->GetActorLocation()) && Failure.empty())
				{
					const FVector Location = Actor->GetActorLocation();
					Failure = "frame " + std::to_string(FrameIndex) + ": " + Actor->GetName().ToUtf8() + " stands at (" + std::to_string(Location.X) + ", " +
						std::to_string(Location.Y) + ", " + std::to_string(Location.Z) + ")";
				}
			}
			if ((FrameIndex + 1) % FramesPerMinute == 0)
			{
				Samples.push_back(FSample{(FrameIndex + 1) / FramesPerMinute, GUObjectArray.GetObjectCount(), ResidentKiB()});
				const FSample& Sample = Samples.back();
				std::printf("minute %d: objects=%d resident=%ld KiB\n", Sample.Minute, Sample.Objects, Sample.ResidentKiB);
			}
		}

		// Everything after the first minute against the first minute's end.
		bool Judge()
		{
			if (!Failure.empty())
			{
				return false;
			}
			for (size_t Index = 1; Index < Samples.size(); ++Index)
			{
				const FSample& First = Samples.front();
				const FSample& Later = Samples[Index];
				if (Later.Objects > First.Objects)
				{
					Failure = "minute " + std::to_string(Later.Minute) + ": " + std::to_string(Later.Objects) + " objects, " +
						std::to_string(First.Objects) + " after the first minute";
					return false;
				}
				if (Later.ResidentKiB > First.ResidentKiB + MemoryGrowthToleranceKiB)
				{
					Failure = "minute " + std::to_string(Later.Minute) + ": " + std::to_string(Later.ResidentKiB) + " KiB resident, " +
						std::to_string(First.ResidentKiB) + " KiB after the first minute";
					return false;
				}
			}
			return true;
		}

		const std::string& GetFailure() const { return Failure; }

	private:
		struct FSample
		{
			int32 Minute = 0;
			int32 Objects = 0;
			long ResidentKiB = 0;
		};

		const FInputScript& Script;
		UWorld& World;
		std::vector<FSample> Samples;
		std::string Failure;
	};

	int32 Usage(const char* Problem)
	{
		std::fprintf(stderr, "GameSoak: %s\nusage: GameSoak INPUT_SCRIPT [FRAMES]\n", Problem);
		return 2;
	}
}

int main(int argc, char** argv)
{
	if (argc < 2 || argc > 3)
	{
		return Usage("wrong number of arguments");
	}
	int32 Frames = FramesPerHour;
	if (argc == 3 && (std::sscanf(argv[2], "%d", &Frames) != 1 || Frames < 1))
	{
		return Usage((std::string("FRAMES must be a whole number of at least 1, not '") + argv[2] + "'").c_str());
	}
	FInputScript Script;
	FEngineLoop EngineLoop;
	std::string Error;
	if (!Script.Read(argv[1], Error) || !EngineLoop.PreInit(QUON_PROJECT_DIR, Error) || !EngineLoop.Init("", Error))
	{
		std::fprintf(stderr, "GameSoak: %s\n", Error.c_str());
		return 2;
	}
	FSoakCheck Check(Script, *EngineLoop.GetWorld());
	const int32 FramesRun = EngineLoop.Run(Frames, FrameSeconds, &Check);
	const bool bPassed = FramesRun == Frames && Check.Judge();
	EngineLoop.Exit();
	if (!bPassed)
	{
		const std::string Reason = FramesRun == Frames ? Check.GetFailure() : "the game ended after " + std::to_string(FramesRun) + " frames";
		std::fprintf(stderr, "GameSoak: FAILED: %s\n", Reason.c_str());
		return 1;
	}
	std::printf("GameSoak: %d frames; every location finite; objects and memory flat after the first minute\n", FramesRun);
	return 0;
}
