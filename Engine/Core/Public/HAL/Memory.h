#pragma once

#include "CoreTypes.h"

#include <functional>

// The engine allocator. Every engine object and every delegate instance takes
// its storage here, so a failed allocation is seen in one place.
struct FMemory
{
	static constexpr uint32 DEFAULT_ALIGNMENT = 0;
	// Blocks of up to this many bytes, aligned to at most 16, come from the
	// engine's pool; larger or more aligned ones from the system allocator.
	static constexpr SIZE_T MaxPooledSize = 4096;
	// Under AddressSanitizer every block comes from the system allocator, so
	// that a use after free is still caught.
	static constexpr bool bPooled =
#if defined(__SANITIZE_ADDRESS__)
		false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
		false;
#else
		true;
#endif
#else
		true;
#endif

	// Returns null when the allocator has no memory.
	static void* Malloc(SIZE_T Size, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void* Allocate(SIZE_T Size, uint32 Alignment = DEFAULT_ALIGNMENT) { return Malloc(Size, Alignment); }
	static void Free(void* Ptr);

	static void Memzero(void* Dest, SIZE_T Size);
	static void Memcpy(void* Dest, const void* Src, SIZE_T Size);
};
