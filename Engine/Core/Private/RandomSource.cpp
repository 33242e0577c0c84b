/*
 * Steps one linear congruential generator whose state is process-wide, so FMath and FRandomSource
 * callers draw from the same sequence.
 */
#include "Math/RandomSource.h"

#include "Math/UnrealMathUtility.h"

namespace
{
	uint32 GeneratorState = 1;
}

int32 FRandomSource::Next()
{
	GeneratorState = GeneratorState * Multiplier + Increment;
	// Returns bits 16 to 30, a value from 0 to 32767.
	return static_cast<int32>((GeneratorState >> 16) & 0x7FFF);
}

void FRandomSource::Seed(uint32 NewSeed)
{
	GeneratorState = NewSeed;
}

uint32 FRandomSource::GetState()
{
	return GeneratorState;
}

int32 FMath::Rand()
{
	return FRandomSource::Next();
}

void FMath::RandInit(int32 Seed)
{
	FRandomSource::Seed(static_cast<uint32>(Seed));
}
