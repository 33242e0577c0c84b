#include "Math/RandomSource.h"

#include "Math/UnrealMathUtility.h"

namespace
{
	uint32 GeneratorState = 1;
	std::deque<int32> FedValues;
	int32 ActiveFeeds = 0;
}

int32 FRandomSource::Next()
{
	GeneratorState = GeneratorState * 214013u + 2531011u;
	return static_cast<int32>((GeneratorState >> 16) & 0x7FFF);
}

void FRandomSource::Seed(uint32 NewSeed)
{
	GeneratorState = NewSeed;
}

int32 FMath::Rand()
{
	if (!FedValues.empty())
	{
		const int32 Value = FedValues.front();
		FedValues.pop_front();
		return Value;
	}
	return FRandomSource::Next();
}

FScopedRandFeed::FScopedRandFeed(std::initializer_list<int32> Values)
{
	++ActiveFeeds;
	FedValues.insert(FedValues.end(), Values.begin(), Values.end());
}

FScopedRandFeed::~FScopedRandFeed()
{
	if (--ActiveFeeds == 0)
	{
		FedValues.clear();
	}
}

int32 FScopedRandFeed::Remaining() const
{
	return static_cast<int32>(FedValues.size());
}
