#include "HAL/Memory.h"

#include "MemoryHooks.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

// Engine objects are made, ticked and freed by the thousand, and a frame's
// cost follows how close together they lie. In the general heap they land in
// whatever holes the parsing before them left, tens of kilobytes apart. So
// the engine keeps them apart from the rest: blocks are cut in allocation
// order from large chunks, and a freed block waits in a list of its size for
// the next allocation of that size. A crowd spawned together lies together,
// and a crowd spawned after another takes over its predecessor's memory
// object for object. Engine objects live on the game thread only, and so
// does this allocator.

namespace
{
	// Every block starts with this, so that Free knows where the block came from.
	struct alignas(16) FBlockHeader
	{
		uint32 SizeClass;
		// Of a block from the system allocator: where that allocation starts.
		void* SystemAllocation;
	};
	static_assert(sizeof(FBlockHeader) == 16, "a header keeps its block 16-byte aligned");

	constexpr SIZE_T Granularity = 16;
	// Size class C holds blocks of (C + 1) * Granularity bytes.
	constexpr uint32 SizeClassCount = FMemory::MaxPooledSize / Granularity;
	constexpr uint32 SystemSizeClass = ~0u;
	constexpr SIZE_T ChunkSize = SIZE_T{1} << 20;

	struct FFreeBlock
	{
		FFreeBlock* Next;
	};

	// A chunk starts with the link to the chunk before it, so that every
	// chunk stays reachable for as long as the program runs.
	struct alignas(16) FChunk
	{
		FChunk* Previous;
	};

	// Freed blocks are taken again first freed, first taken: the collector
	// frees in the order objects were made, so a crowd made after another
	// lies in the same order as the one before it did.
	struct FFreeList
	{
		FFreeBlock* First = nullptr;
		FFreeBlock* Last = nullptr;
	};

	struct FPool
	{
		FFreeList FreeBlocks[SizeClassCount];
		FChunk* LastChunk = nullptr;
		char* Cursor = nullptr;
		char* End = nullptr;
	};
	FPool GPool;

	SIZE_T RoundUp(SIZE_T Size, SIZE_T Multiple)
	{
		return (Size + Multiple - 1) / Multiple * Multiple;
	}

	void* AllocateFromSystem(SIZE_T Size, SIZE_T Alignment)
	{
		// The header sits right before the block, which keeps its alignment.
		const SIZE_T Offset = Alignment > sizeof(FBlockHeader) ? Alignment : sizeof(FBlockHeader);
		if (Size > SIZE_MAX - Offset - Alignment)
		{
			return nullptr;
		}
		void* System = std::aligned_alloc(Alignment, RoundUp(Offset + Size, Alignment));
		if (!System)
		{
			return nullptr;
		}
		char* Block = static_cast<char*>(System) + Offset;
		FBlockHeader* Header = reinterpret_cast<FBlockHeader*>(Block) - 1;
		Header->SizeClass = SystemSizeClass;
		Header->SystemAllocation = System;
		return Block;
	}

	bool StartChunk()
	{
		void* Memory = std::aligned_alloc(alignof(FChunk), ChunkSize);
		if (!Memory)
		{
			return false;
		}
		FChunk* Chunk = static_cast<FChunk*>(Memory);
		Chunk->Previous = GPool.LastChunk;
		GPool.LastChunk = Chunk;
		GPool.Cursor = static_cast<char*>(Memory) + sizeof(FChunk);
		GPool.End = static_cast<char*>(Memory) + ChunkSize;
		return true;
	}

	void* AllocateFromPool(SIZE_T Size)
	{
		const uint32 SizeClass = Size == 0 ? 0 : static_cast<uint32>((Size - 1) / Granularity);
		FFreeList& FreeList = GPool.FreeBlocks[SizeClass];
		if (FFreeBlock* Free = FreeList.First)
		{
			FreeList.First = Free->Next;
			if (!FreeList.First)
			{
				FreeList.Last = nullptr;
			}
			return Free;
		}
		const SIZE_T Needed = sizeof(FBlockHeader) + (SizeClass + 1) * Granularity;
		if (static_cast<SIZE_T>(GPool.End - GPool.Cursor) < Needed && !StartChunk())
		{
			return nullptr;
		}
		FBlockHeader* Header = reinterpret_cast<FBlockHeader*>(GPool.Cursor);
		Header->SizeClass = SizeClass;
		GPool.Cursor += Needed;
		return Header + 1;
	}
}

FMallocFunction GMallocFunction = &EngineMalloc;

void* EngineMalloc(SIZE_T Size, uint32 Alignment)
{
	if (FMemory::bPooled && Alignment <= Granularity && Size <= FMemory::MaxPooledSize)
	{
		return AllocateFromPool(Size);
	}
	return AllocateFromSystem(Size, Alignment > alignof(std::max_align_t) ? Alignment : alignof(std::max_align_t));
}

void* FMemory::Malloc(SIZE_T Size, uint32 Alignment)
{
	return GMallocFunction(Size, Alignment);
}

void FMemory::Free(void* Ptr)
{
	if (!Ptr)
	{
		return;
	}
	const FBlockHeader* Header = static_cast<const FBlockHeader*>(Ptr) - 1;
	if (Header->SizeClass == SystemSizeClass)
	{
		std::free(Header->SystemAllocation);
		return;
	}
	FFreeBlock* Block = static_cast<FFreeBlock*>(Ptr);
	Block->Next = nullptr;
	FFreeList& FreeList = GPool.FreeBlocks[Header->SizeClass];
	(FreeList.Last ? FreeList.Last->Next : FreeList.First) = Block;
	FreeList.Last = Block;
}

void FMemory::Memzero(void* Dest, SIZE_T Size)
{
	std::memset(Dest, 0, Size);
}

void FMemory::Memcpy(void* Dest, const void* Src, SIZE_T Size)
{
	std::memcpy(Dest, Src, Size);
}
