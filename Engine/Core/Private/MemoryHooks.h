#pragma once

#include "CoreTypes.h"

// The allocator behind FMemory::Malloc. Only Core's testing library replaces
// it, to make allocations fail; a program calls the engine's own.
using FMallocFunction = void* (*)(SIZE_T Size, uint32 Alignment);
extern FMallocFunction GMallocFunction;

// The engine's own allocator, which GMallocFunction starts as.
void* EngineMalloc(SIZE_T Size, uint32 Alignment);
