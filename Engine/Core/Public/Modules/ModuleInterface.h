#pragma once

#include "CoreTypes.h"
#include "HAL/Memory.h"

// A module's operations, in the order the engine's module table lays them out.
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;
	// Right after the module object has been created.
	virtual void StartupModule() {}
	// Before the module is unloaded or abandoned.
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	virtual void ShutdownModule() {}
	// False makes the engine abandon the module instead of unloading it.
	virtual bool SupportsDynamicReloading() { return true; }
	// Only modules that answer true are shut down and unloaded at exit.
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }

	// Module objects live in the engine allocator, however they were made.
	static void* operator new(SIZE_T Size) { return FMemory::Malloc(Size); }
	static void* operator new(SIZE_T, void* Place) { return Place; }
	static void operator delete(void* Ptr) { FMemory::Free(Ptr); }
};

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};
