#include "HAL/Memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace
{
	std::atomic<int32> AllocationsToFail{0};
}

void* FMemory::Malloc(SIZE_T Size, uint32 Alignment)
{
	if (AllocationsToFail.load() > 0 && AllocationsToFail.fetch_sub(1) > 0)
	{
		return nullptr;
	}
	const SIZE_T Align = Alignment > alignof(std::max_align_t) ? Alignment : alignof(std::max_align_t);
	const SIZE_T Rounded = (Size + Align - 1) / Align * Align;
	return std::aligned_alloc(Align, Rounded == 0 ? Align : Rounded);
}

void FMemory::Free(void* Ptr)
{
	std::free(Ptr);
}

void FMemory::Memzero(void* Dest, SIZE_T Size)
{
	std::memset(Dest, 0, Size);
}

void FMemory::Memcpy(void* Dest, const void* Src, SIZE_T Size)
{
	std::memcpy(Dest, Src, Size);
}

void FMemory::FailNextAllocationsForTesting(int32 Count)
{
	AllocationsToFail.store(Count);
}
