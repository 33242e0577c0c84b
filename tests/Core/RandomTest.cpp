/*
 * Pins the sequence of the random generator and the scoped feeds with which a test dictates its
 * draws. The generator is shared by the process, so the fixture seeds it with 1 before each test.
 * A feed takes precedence over the generator while it has values left, and the innermost feed is
 * used first.
 */
#include "CoreTesting.h"
#include "Math/RandomSource.h"
#include "Math/UnrealMathUtility.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
	// Each test starts the generator where an unseeded program starts.
	class Random : public testing::Test
	{
	protected:
		void SetUp() override { FRandomSource::Seed(1); }
	};
}

TEST_F(Random, UnseededSequenceIsTheTargetPlatformsOne)
{
	const int32 Expected[] = {41, 18467, 6334, 26500, 19169};
	for (const int32 Value : Expected)
	{
		EXPECT_EQ(FMath::Rand(), Value);
	}
}

TEST_F(Random, ResultsStayWithinTheTargetRange)
{
	int32 Lowest = FMath::RandMax;
	int32 Highest = 0;
	// About three draws for each of the 32768 possible values. The seed is fixed, so reaching both
	// ends does not depend on luck from run to run.
	for (int32 Draw = 0; Draw < 100000; ++Draw)
	{
		const int32 Value = FMath::Rand();
		Lowest = FMath::Min(Lowest, Value);
		Highest = FMath::Max(Highest, Value);
	}
	EXPECT_EQ(FMath::RandMax, 32767);
	EXPECT_GE(Lowest, 0);
	EXPECT_LE(Highest, 32767);
	// Both ends are reachable, so a random fraction covers 0 to 1.
	EXPECT_EQ(Lowest, 0);
	EXPECT_EQ(Highest, 32767);
}

TEST_F(Random, ASeedRestartsItsSequence)
{
	FMath::RandInit(1);
	EXPECT_EQ(FMath::Rand(), 41);
	FMath::RandInit(2026);
	const int32 First = FMath::Rand();
	const int32 Second = FMath::Rand();
	// Seeding again has to repeat both draws, which shows that the whole state restarts.
	FMath::RandInit(2026);
	EXPECT_EQ(FMath::Rand(), First);
	EXPECT_EQ(FMath::Rand(), Second);
}

TEST_F(Random, FeedComesFirstThenTheGeneratorResumes)
{
	{
		FScopedRandFeed Feed({0, 32767});
		EXPECT_EQ(Feed.Remaining(), 2);
		EXPECT_EQ(FMath::Rand(), 0);
		EXPECT_EQ(Feed.Remaining(), 1);
		EXPECT_EQ(FMath::Rand(), 32767);
		EXPECT_EQ(Feed.Remaining(), 0);
		// This draw finds the feed empty. Even so, the first draw after the scope has to be 41,
		// the start of the sequence for seed 1.
		FMath::Rand();
		EXPECT_EQ(Feed.Remaining(), 0);
	}
	// The draws inside the feed leave the program's sequence where it was.
	EXPECT_EQ(FMath::Rand(), 41);
	EXPECT_EQ(FMath::Rand(), 18467);
}

TEST_F(Random, PairsOfDrawsAtTheEndsOfTheRangeCanBeFed)
{
	for (const auto& [First, Second] : { std::pair{0, 0}, std::pair{32767, 32767}, std::pair{32767, 0}, std::pair{12345, 54} })
	{
		FScopedRandFeed Feed({First, Second});
		EXPECT_EQ(FMath::Rand(), First);
		EXPECT_EQ(FMath::Rand(), Second);
	}
}

TEST_F(Random, NestedFeedsGiveTheInnerDrawsFirst)
{
	FScopedRandFeed Outer({1});
	{
		FScopedRandFeed Inner({2});
		EXPECT_EQ(FMath::Rand(), 2);
	}
	// The outer value is still waiting, because the inner feed answered the draw before it.
	EXPECT_EQ(FMath::Rand(), 1);
	EXPECT_EQ(Outer.Remaining(), 0);
}
