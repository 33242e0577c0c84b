#include "CoreUObject.h"
#include "UObject/NativeClassRegistration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

// The class walked for: few of its objects live among many of another class.
class UBenchTarget : public UObject
{
	DECLARE_CLASS(UBenchTarget, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectBenchmarks")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBenchTarget)

public:
	explicit UBenchTarget(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};

class UBenchOther : public UObject
{
	DECLARE_CLASS(UBenchOther, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObjectBenchmarks")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBenchOther)

public:
	explicit UBenchOther(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};

namespace
{
	void DestroyAll(const std::vector<UObject*>& Objects)
	{
		for (UObject* Object : Objects)
		{
			Object->MarkPendingKill();
		}
		CollectGarbage();
	}
}

IMPLEMENT_NATIVE_CLASS(UBenchTarget, "BenchTarget", 0x8E4C0001u, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UBenchOther, "BenchOther", 0x8E4C0002u, Construct_UClass_UObject, CLASS_None, nullptr)

// The walk should cost the same whether 100 or 100,000 other objects live.
static void BM_GetObjectsOfClass(benchmark::State& State)
{
	// Registers the classes queued above; later calls find nothing new to do.
	ProcessNewlyLoadedUObjects();
	std::vector<UObject*> Made;
	const int64 OtherCount = State.range(0);
	for (int64 Index = 0; Index < OtherCount; ++Index)
	{
		Made.push_back(NewObject<UBenchOther>());
		if (Index % (OtherCount / 10) == 0)
		{
			Made.push_back(NewObject<UBenchTarget>());
		}
	}
	for (auto _ : State)
	{
		TArray<UObject*> Found;
		GetObjectsOfClass(UBenchTarget::StaticClass(), Found);
		benchmark::DoNotOptimize(Found.GetData());
	}
	DestroyAll(Made);
}
BENCHMARK(BM_GetObjectsOfClass)->Arg(100)->Arg(100000);

// Game code walks a class of a hundred objects ten thousand times a frame.
// "xPlainLoop" is the walk's cost over that of a loop over the same pointers
// in a vector, measured right after it.
static void BM_ForEachObjectOfClass(benchmark::State& State)
{
	ProcessNewlyLoadedUObjects();
	std::vector<UObject*> Made;
	std::vector<UObject*> Targets;
	for (int32 Index = 0; Index < 100; ++Index)
	{
		Made.push_back(NewObject<UBenchOther>());
		Targets.push_back(NewObject<UBenchTarget>());
		Made.push_back(Targets.back());
	}
	int64 Sum = 0;
	const auto Visit = [&Sum](const UObject* Object) { Sum += Object->GetUniqueID(); };
	const auto WalkStart = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		ForEachObjectOfClass(UBenchTarget::StaticClass(), Visit);
		benchmark::DoNotOptimize(Sum);
	}
	const std::chrono::duration<double> WalkTime = std::chrono::steady_clock::now() - WalkStart;
	const auto LoopStart = std::chrono::steady_clock::now();
	for (int64 Iteration = 0; Iteration < State.iterations(); ++Iteration)
	{
		for (const UObject* Target : Targets)
		{
			Visit(Target);
		}
		benchmark::DoNotOptimize(Sum);
	}
	const std::chrono::duration<double> LoopTime = std::chrono::steady_clock::now() - LoopStart;
	State.counters["xPlainLoop"] = WalkTime.count() / LoopTime.count();
	DestroyAll(Made);
}
BENCHMARK(BM_ForEachObjectOfClass);

static void BM_ClassGetter(benchmark::State& State)
{
	ProcessNewlyLoadedUObjects();
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(UBenchTarget::StaticClass());
	}
}
BENCHMARK(BM_ClassGetter);

static void BM_NameConstruction(benchmark::State& State)
{
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(FName("MoveForward"));
	}
}
BENCHMARK(BM_NameConstruction);

static void BM_NameCompare(benchmark::State& State)
{
	const FName First("MoveForward");
	const FName Second("MoveRight");
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(First == Second);
	}
}
BENCHMARK(BM_NameCompare);
