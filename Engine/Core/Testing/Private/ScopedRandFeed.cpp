/*
 * Forces the next random draws by finding a generator state that yields them, leaving the
 * generator itself unchanged. The constructor saves the current state, searches for a fitting one,
 * steps through the draws to record each state, then rewinds. Remaining looks the current state up
 * in that record, and the destructor restores the saved state.
 */
#include "CoreTesting.h"

#include "Check.h"
#include "Math/RandomSource.h"
#include "Math/UnrealMathUtility.h"

namespace
{
	// The multiplier's inverse modulo 2^32 (it is odd), by Newton's iteration.
	constexpr uint32 InverseOf(uint32 Odd)
	{
		// An odd number is its own inverse modulo 8, so the start has three correct low bits. Each
		// step doubles them: 6, 12, 24, 48, which passes 32.
		uint32 Inverse = Odd;
		for (int32 Step = 0; Step < 5; ++Step)
		{
			Inverse *= 2u - Odd * Inverse;
		}
		return Inverse;
	}

	bool DrawsFollow(uint32 State, std::initializer_list<int32> Values)
	{
		// Leaves the generator reseeded and advanced; the constructor seeds it again after the
		// search.
		FRandomSource::Seed(State);
		for (const int32 Value : Values)
		{
			if (FRandomSource::Next() != Value)
			{
				return false;
			}
		}
		return true;
	}

	// A state whose next draws are Values. The first draw fixes bits 16 to 30
	// of the state after one step; the other 17 bits are tried in turn.
	uint32 FindStateBefore(std::initializer_list<int32> Values)
	{
		constexpr uint32 InverseMultiplier = InverseOf(FRandomSource::Multiplier);
		static_assert(FRandomSource::Multiplier * InverseMultiplier == 1u);
		const uint32 FirstDraw = static_cast<uint32>(*Values.begin()) << 16;
		for (uint32 OtherBits = 0; OtherBits < (1u << 17); ++OtherBits)
		{
			// Bit 16 of OtherBits becomes state bit 31 and its low 16 bits stay in place, leaving
			// bits 16 to 30 to the draw.
			const uint32 StateAfter = ((OtherBits >> 16) << 31) | FirstDraw | (OtherBits & 0xFFFFu);
			// Undoes one generator step; unsigned wraparound makes this exact modulo 2^32.
			const uint32 State = (StateAfter - FRandomSource::Increment) * InverseMultiplier;
			if (DrawsFollow(State, Values))
			{
				return State;
			}
		}
		checkf(false, "no state of the generator draws these values next");
		return 0;
	}
}

FScopedRandFeed::FScopedRandFeed(std::initializer_list<int32> Values) : StateBefore(FRandomSource::GetState())
{
	check(Values.size() >= 1 && Values.size() <= 2);
	for (const int32 Value : Values)
	{
		check(Value >= 0 && Value <= FMath::RandMax);
	}
	FRandomSource::Seed(FindStateBefore(Values));
	StatesAlong.push_back(FRandomSource::GetState());
	for (size_t Index = 0; Index < Values.size(); ++Index)
	{
		FRandomSource::Next();
		StatesAlong.push_back(FRandomSource::GetState());
	}
	FRandomSource::Seed(StatesAlong.front());
}

FScopedRandFeed::~FScopedRandFeed()
{
	FRandomSource::Seed(StateBefore);
}

int32 FScopedRandFeed::Remaining() const
{
	const uint32 State = FRandomSource::GetState();
	for (size_t Drawn = 0; Drawn < StatesAlong.size(); ++Drawn)
	{
		if (StatesAlong[Drawn] == State)
		{
			return static_cast<int32>(StatesAlong.size() - 1 - Drawn);
		}
	}
	// A state outside the record, as after drawing past the last value, counts as nothing left.
	return 0;
}
