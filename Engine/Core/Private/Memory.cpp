#include "HAL/Memory.h"

#include "MemoryHooks.h"

#include <cstdlib>
#include <cstring>

FMallocFunction GMallocFunction = &SystemMalloc;

void* SystemMalloc(SIZE_T Size, uint32 Alignment)
{
	const SIZE_T Align = Alignment > alignof(std::max_align_t) ? Alignment : alignof(std::max_align_t);
	const SIZE_T Rounded = (Size + Align - 1) / Align * Align;
	return std::aligned_alloc(Align, Rounded == 0 ? Align : Rounded);
}

void* FMemory::Malloc(SIZE_T Size, uint32 Alignment)
{
	return GMallocFunction(Size, Alignment);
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
