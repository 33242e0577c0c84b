#pragma once

#include "CoreTypes.h"

// The target platform's C library generator: a linear congruential generator
// whose unseeded sequence starts from 1 and whose results lie in 0..32767.
// This machine's own rand() has a far larger range, which would throw every
// random respawn point millions of units away, so the engine keeps its own.
class FRandomSource
{
public:
	// Each step: State = State * Multiplier + Increment; the draw is bits 16 to 30 of the new state.
	static constexpr uint32 Multiplier = 214013u;
	static constexpr uint32 Increment = 2531011u;

	// One step of the generator; FMath::Rand's draw.
	static int32 Next();
	// The whole state is the seed: seeding with 1 restarts the unseeded sequence.
	static void Seed(uint32 NewSeed);
	static uint32 GetState();
};
