#pragma once

#include "CoreTypes.h"

#include <functional>

// The engine allocator. Every engine object and every delegate instance takes
// its storage here, so a failed allocation is seen in one place.
struct FMemory
{
	static constexpr uint32 DEFAULT_ALIGNMENT = 0;

	// Returns null when the allocator has no memory.
	static void* Malloc(SIZE_T Size, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void* Allocate(SIZE_T Size, uint32 Alignment = DEFAULT_ALIGNMENT) { return Malloc(Size, Alignment); }
	static void Free(void* Ptr);

	static void Memzero(void* Dest, SIZE_T Size);
	static void Memcpy(void* Dest, const void* Src, SIZE_T Size);
};
