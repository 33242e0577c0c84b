/*
 * Makes allocations fail on demand by swapping the engine's malloc hook.
 */
#include "CoreTesting.h"

#include "MemoryHooks.h"

#include <atomic>

namespace
{
	std::atomic<int32> AllocationsToFail{0};

	void* FailingMalloc(SIZE_T Size, uint32 Alignment)
	{
		// The fetch_sub result decides, so racing threads cannot fail more than Count allocations.
		if (AllocationsToFail.load() > 0 && AllocationsToFail.fetch_sub(1) > 0)
		{
			return nullptr;
		}
		return EngineMalloc(Size, Alignment);
	}
}

void FMemoryTesting::FailNextAllocations(int32 Count)
{
	AllocationsToFail.store(Count);
	GMallocFunction = Count > 0 ? &FailingMalloc : &EngineMalloc;
}
