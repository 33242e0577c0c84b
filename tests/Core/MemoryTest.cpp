/*
 * Tests the allocator through the addresses it returns: alignment, refusal of impossible sizes,
 * and the reuse and closeness of pooled blocks. The two pooling tests depend on sizes that nothing
 * else in the program allocates, since a waiting block of the same size would change the addresses
 * they compare.
 */
#include "HAL/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
	bool IsAligned(const void* Ptr, SIZE_T Alignment)
	{
		return reinterpret_cast<std::uintptr_t>(Ptr) % Alignment == 0;
	}
}

TEST(Memory, BlocksOfEverySizeAreAlignedWritableAndFreed)
{
	struct FCase
	{
		SIZE_T Size;
		uint32 Alignment;
	};
	// The sizes lie on both sides of the pooling limit. Zero is included because it too must give
	// a block that is not null.
	const FCase Cases[] = {
		{0, FMemory::DEFAULT_ALIGNMENT},
		{1, FMemory::DEFAULT_ALIGNMENT},
		{17, FMemory::DEFAULT_ALIGNMENT},
		{FMemory::MaxPooledSize, FMemory::DEFAULT_ALIGNMENT},
		{FMemory::MaxPooledSize + 1, FMemory::DEFAULT_ALIGNMENT},
		{3 << 20, FMemory::DEFAULT_ALIGNMENT},
		{24, 64},
		{100, 4096},
	};
	for (const FCase& Case : Cases)
	{
		void* Block = FMemory::Malloc(Case.Size, Case.Alignment);
		ASSERT_NE(Block, nullptr) << Case.Size;
		EXPECT_TRUE(IsAligned(Block, Case.Alignment > 16 ? Case.Alignment : 16)) << Case.Size << " aligned to " << Case.Alignment;
		// Fills the full size asked for, so that a block that is too short is overrun here, where
		// AddressSanitizer can see it.
		std::memset(Block, 0xAB, Case.Size);
		FMemory::Free(Block);
	}
	FMemory::Free(nullptr);
}

TEST(Memory, AnImpossibleSizeIsRefusedWithNull)
{
	// So close to the top of the range that adding a header or rounding up would wrap to a small
	// number.
	EXPECT_EQ(FMemory::Malloc(SIZE_MAX - 8), nullptr);
}

TEST(Memory, FreedBlocksAreTakenAgainInTheOrderTheyWereFreed)
{
	if (!FMemory::bPooled)
	{
		GTEST_SKIP() << "blocks come from the system allocator under AddressSanitizer";
	}
	// A size nothing else in this test program allocates, so the list is this test's alone.
	constexpr SIZE_T Size = 4000;
	std::vector<void*> Blocks;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Blocks.push_back(FMemory::Malloc(Size));
	}
	for (void* Block : Blocks)
	{
		FMemory::Free(Block);
	}
	// The first block freed has to come back first; a last-in, first-out list would return
	// Blocks[3] on the first pass.
	for (void* Block : Blocks)
	{
		void* Again = FMemory::Malloc(Size);
		EXPECT_EQ(Again, Block);
	}
	for (void* Block : Blocks)
	{
		FMemory::Free(Block);
	}
}

TEST(Memory, BlocksMadeOneAfterAnotherLieTogether)
{
	if (!FMemory::bPooled)
	{
		GTEST_SKIP() << "blocks come from the system allocator under AddressSanitizer";
	}
	// Fresh sizes, with no freed block waiting, are cut in turn; of two
	// neighbouring pairs at most one can straddle the end of a chunk.
	char* const Blocks[] = {static_cast<char*>(FMemory::Malloc(3000)), static_cast<char*>(FMemory::Malloc(3000 + 100)),
		static_cast<char*>(FMemory::Malloc(3000 + 200))};
	auto LiesRightAfter = [](const char* Earlier, SIZE_T EarlierSize, const char* Later)
	{
		// The gap may be up to 64 bytes, so a block after one of 3000 may start at most 3064 bytes
		// behind it.
		return Later > Earlier && static_cast<SIZE_T>(Later - Earlier) <= EarlierSize + 64;
	};
	EXPECT_TRUE(LiesRightAfter(Blocks[0], 3000, Blocks[1]) || LiesRightAfter(Blocks[1], 3100, Blocks[2]));
	for (char* Block : Blocks)
	{
		FMemory::Free(Block);
	}
}
