/*
 * Keeps initializers for known modules and a list of the loaded ones. Registration fills the
 * first; LoadModule runs an initializer, lists the module it returns and starts it; UnloadModule
 * takes it off the list, stops it and deletes it. The list stays in load order, which lets
 * shutdown go through it backwards.
 */
#include "Modules/ModuleManager.h"

#include "Log.h"

#include <algorithm>

FModuleManager& FModuleManager::Instance()
{
	// Never destroyed: statically linked modules enter themselves before main
	// and the table must outlive every static destructor that might ask it.
	static FModuleManager* Manager = new FModuleManager;
	return *Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName, const FInitializeStaticallyLinkedModule& Initializer)
{
	// Registering a name again replaces its earlier initializer.
	StaticallyLinkedModuleInitializers[ModuleName] = Initializer;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	const auto Found = std::find_if(LoadedModules.begin(), LoadedModules.end(), [&](const FModuleInfo& Info) { return Info.Name == ModuleName; });
	return Found == LoadedModules.end() ? nullptr : Found->Module;
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	// A repeated load returns the running module without calling its initializer again.
	if (IModuleInterface* Existing = GetModule(ModuleName))
	{
		return Existing;
	}
	const std::string Name = ModuleName.ToUtf8();
	const auto Found = StaticallyLinkedModuleInitializers.find(ModuleName);
	if (Found == StaticallyLinkedModuleInitializers.end() || !Found->second.IsBound())
	{
		UE_LOG(LogModuleManager, Warning, "ModuleManager: Module '%s' not found - its StaticallyLinkedModuleInitializers function is null.", Name.c_str());
		return nullptr;
	}
	IModuleInterface* Module = Found->second.Execute();
	if (!Module)
	{
		UE_LOG(LogModuleManager, Warning, "ModuleManager: Unable to load module '%s' because InitializeModule function failed (returned NULL pointer.)", Name.c_str());
		return nullptr;
	}
	// Listed before it starts, so that a lookup or load of the same name during StartupModule
	// finds this module instead of creating another.
	LoadedModules.push_back(FModuleInfo{ModuleName, Module, false});
	Module->StartupModule();
	LoadedModules.back().bIsGameModule = Module->IsGameModule();
	return Module;
}

bool FModuleManager::QueryModule(FName ModuleName, FModuleStatus& OutStatus) const
{
	const auto Found = std::find_if(LoadedModules.begin(), LoadedModules.end(), [&](const FModuleInfo& Info) { return Info.Name == ModuleName; });
	if (Found != LoadedModules.end())
	{
		OutStatus = FModuleStatus{ModuleName, true, Found->bIsGameModule};
		return true;
	}
	// A module that is registered but not loaded is reported with both flags false. For an unknown
	// name OutStatus stays untouched.
	if (StaticallyLinkedModuleInitializers.count(ModuleName) != 0)
	{
		OutStatus = FModuleStatus{ModuleName, false, false};
		return true;
	}
	return false;
}

bool FModuleManager::UnloadModule(FName ModuleName)
{
	const auto Found = std::find_if(LoadedModules.begin(), LoadedModules.end(), [&](const FModuleInfo& Info) { return Info.Name == ModuleName; });
	if (Found == LoadedModules.end())
	{
		return false;
	}
	// The pointer is taken out first because erasing invalidates Found. From then on GetModule no
	// longer returns the module, even during its own shutdown callbacks.
	IModuleInterface* Module = Found->Module;
	LoadedModules.erase(Found);
	Module->PreUnloadCallback();
	Module->ShutdownModule();
	delete Module;
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Names are collected before anything is unloaded, since UnloadModule erases from the list
	// being walked. If one module's shutdown has already unloaded another, the later call just
	// returns false.
	std::vector<FName> ToUnload;
	for (auto It = LoadedModules.rbegin(); It != LoadedModules.rend(); ++It)
	{
		if (It->Module->SupportsAutomaticShutdown())
		{
			ToUnload.push_back(It->Name);
		}
	}
	for (FName Name : ToUnload)
	{
		UnloadModule(Name);
	}
}

// The module's link anchor, named by every program's list of module anchors.
void EmptyLinkFunctionForStaticInitializationCore()
{
}
