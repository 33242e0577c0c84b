#pragma once

#include "CoreTypes.h"

#include <deque>
#include <initializer_list>

// The target platform's C library generator: a linear congruential generator
// whose unseeded sequence starts from 1 and whose results lie in 0..32767.
// This machine's own rand() has a far larger range, which would throw every
// random respawn point millions of units away, so the engine keeps its own.
class FRandomSource
{
public:
	static int32 Next();
	static void Seed(uint32 NewSeed);
};

// While it lives, FMath::Rand returns these values first, in order, and only
// then goes back to the generator. Tests use it to pick the draws they need.
class FScopedRandFeed
{
public:
	FScopedRandFeed(std::initializer_list<int32> Values);
	~FScopedRandFeed();
	FScopedRandFeed(const FScopedRandFeed&) = delete;
	FScopedRandFeed& operator=(const FScopedRandFeed&) = delete;

	int32 Remaining() const;
};
