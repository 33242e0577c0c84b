#include "Delegates/Delegate.h"

namespace
{
	uint64 NextDelegateHandleId = 1;
}

uint64 FDelegateHandle::NewId()
{
	const uint64 Result = NextDelegateHandleId++;
	if (NextDelegateHandleId == 0)
	{
		NextDelegateHandleId = 1;
	}
	return Result;
}

void FDelegateBase::Unbind()
{
	if (Instance)
	{
		Instance->~IDelegateInstance();
		Instance = nullptr;
	}
	FMemory::Free(Storage);
	Storage = nullptr;
}

void* FDelegateBase::Allocate(SIZE_T Size)
{
	Unbind();
	Storage = FMemory::Malloc(Size);
	check(Storage != nullptr);
	// The instance is built in this storage right after we return; its
	// interface part starts at the same address.
	Instance = static_cast<IDelegateInstance*>(Storage);
	return Storage;
}
