#pragma once

#include "CoreTypes.h"

// The allocator behind FMemory::Malloc. Only Core's testing library replaces
// it, to make allocations fail; a program calls the system allocator.
using FMallocFunction = void* (*)(SIZE_T Size, uint32 Alignment);
extern FMallocFunction GMallocFunction;

// The system allocator, which GMallocFunction starts as.
void* SystemMalloc(SIZE_T Size, uint32 Alignment);
