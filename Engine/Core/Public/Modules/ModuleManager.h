#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "Name.h"

#include <map>
#include <vector>

using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;

struct FModuleStatus
{
	FName Name;
	bool bIsLoaded = false;
	bool bIsGameModule = false;
};

// The one module manager of the process. Statically linked modules enter
// themselves in its table during static initialization; the engine loads
// them by name at start-up and unloads them, newest first, at exit.
class FModuleManager
{
public:
	// Created on first use, which may be during static initialization.
	static FModuleManager& Instance();
	static FModuleManager& Get() { return Instance(); }

	void RegisterStaticallyLinkedModule(FName ModuleName, const FInitializeStaticallyLinkedModule& Initializer);
	const std::map<FName, FInitializeStaticallyLinkedModule>& GetStaticallyLinkedModuleInitializers() const
	{
		return StaticallyLinkedModuleInitializers;
	}

	// Creates the module object through its initializer and starts it; the
	// object of a module already loaded is returned as it is. Null, with a
	// logged reason, when the module cannot be loaded.
	IModuleInterface* LoadModule(FName ModuleName);
	IModuleInterface* GetModule(FName ModuleName) const;
	bool IsModuleLoaded(FName ModuleName) const { return GetModule(ModuleName) != nullptr; }
	bool QueryModule(FName ModuleName, FModuleStatus& OutStatus) const;

	// Pre-unload, shutdown and destruction of one module.
	bool UnloadModule(FName ModuleName);
	// At engine exit: every module that supports automatic shutdown, newest first.
	void UnloadModulesAtShutdown();

private:
	FModuleManager() = default;

	struct FModuleInfo
	{
		FName Name;
		IModuleInterface* Module = nullptr;
		bool bIsGameModule = false;
	};

	std::map<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;
	std::vector<FModuleInfo> LoadedModules; // in load order
};
