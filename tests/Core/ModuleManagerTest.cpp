/*
 * Drives the process-wide module manager with modules that append their life-cycle calls to
 * GModuleEvents, so that a test can compare the exact order. A registrant enters a name with a
 * delegate to itself; LoadModule runs that delegate to obtain a recording module, and unloading
 * calls back into the module before destroying it. The manager outlives each test, so the tests
 * use module names of their own and unload what they loaded.
 */
#include "CoreTesting.h"
#include "Log.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	std::vector<std::string> GModuleEvents;

	class FRecordingModule : public IModuleInterface
	{
	public:
		FRecordingModule(std::string InName, bool bInAutomaticShutdown) : Name(std::move(InName)), bAutomaticShutdown(bInAutomaticShutdown) {}
		// Recorded too, so that a test can see the object being deleted after ShutdownModule and
		// not before.
		~FRecordingModule() override { GModuleEvents.push_back(Name + ":Destroyed"); }
		void StartupModule() override { GModuleEvents.push_back(Name + ":Startup"); }
		void PreUnloadCallback() override { GModuleEvents.push_back(Name + ":PreUnload"); }
		void ShutdownModule() override { GModuleEvents.push_back(Name + ":Shutdown"); }
		bool SupportsAutomaticShutdown() override { return bAutomaticShutdown; }

	private:
		std::string Name;
		bool bAutomaticShutdown;
	};

	// Stands in for a module's registrant: creates the module object on demand.
	class FTestRegistrant
	{
	public:
		FTestRegistrant(const char* InName, bool bInAutomaticShutdown = true) : Name(InName), bAutomaticShutdown(bInAutomaticShutdown)
		{
			// The delegate holds this registrant's address, so the registrant must not move or go
			// away while its module may still be loaded.
			FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InName), FInitializeStaticallyLinkedModule::CreateRaw(this, &FTestRegistrant::Initialize));
		}
		// Ownership of the new module passes to the caller. bFail is read at each call, so a test
		// can set it after registration.
		IModuleInterface* Initialize() { return bFail ? nullptr : new FRecordingModule(Name, bAutomaticShutdown); }

		std::string Name;
		bool bAutomaticShutdown;
		bool bFail = false;
	};

	class ModuleManager : public testing::Test
	{
	protected:
		// Drops what an earlier test recorded after its last comparison, such as the final
		// unloading of a module.
		void SetUp() override { GModuleEvents.clear(); }
	};
}

TEST_F(ModuleManager, LoadStartsTheModuleOnceAndUnloadShutsItDown)
{
	FTestRegistrant Registrant("LoadOnceModule");
	FModuleManager& Manager = FModuleManager::Get();
	IModuleInterface* Module = Manager.LoadModule(FName("LoadOnceModule"));
	ASSERT_NE(Module, nullptr);
	// A second load returns the same object, and the event list below shows that it causes no
	// second startup.
	EXPECT_EQ(Manager.LoadModule(FName("LoadOnceModule")), Module);
	EXPECT_TRUE(Manager.IsModuleLoaded(FName("LoadOnceModule")));

	FModuleStatus Status;
	ASSERT_TRUE(Manager.QueryModule(FName("LoadOnceModule"), Status));
	EXPECT_TRUE(Status.bIsLoaded);
	EXPECT_FALSE(Status.bIsGameModule);

	EXPECT_TRUE(Manager.UnloadModule(FName("LoadOnceModule")));
	EXPECT_FALSE(Manager.UnloadModule(FName("LoadOnceModule")));
	EXPECT_EQ(GModuleEvents, (std::vector<std::string>{"LoadOnceModule:Startup", "LoadOnceModule:PreUnload", "LoadOnceModule:Shutdown", "LoadOnceModule:Destroyed"}));
	// Unloading leaves the module known: the query still succeeds and reports it as not loaded,
	// whereas an unknown name makes the query fail.
	ASSERT_TRUE(Manager.QueryModule(FName("LoadOnceModule"), Status));
	EXPECT_FALSE(Status.bIsLoaded);
}

TEST_F(ModuleManager, FailuresAreLoggedAndLoadNothing)
{
	FLogCapture Log;
	FModuleManager& Manager = FModuleManager::Get();
	EXPECT_EQ(Manager.LoadModule(FName("NoSuchModule")), nullptr);
	EXPECT_TRUE(Log.Contains("ModuleManager: Module 'NoSuchModule' not found - its StaticallyLinkedModuleInitializers function is null."));
	FModuleStatus Status;
	EXPECT_FALSE(Manager.QueryModule(FName("NoSuchModule"), Status));

	FTestRegistrant Registrant("FailingModule");
	Registrant.bFail = true;
	EXPECT_EQ(Manager.LoadModule(FName("FailingModule")), nullptr);
	EXPECT_TRUE(Log.Contains("ModuleManager: Unable to load module 'FailingModule' because InitializeModule function failed (returned NULL pointer.)"));
	EXPECT_FALSE(Manager.IsModuleLoaded(FName("FailingModule")));
}

TEST_F(ModuleManager, ShutdownUnloadsNewestFirstAndOnlyWhatSupportsIt)
{
	FTestRegistrant First("ShutdownFirst");
	FTestRegistrant Second("ShutdownSecond");
	FTestRegistrant Kept("ShutdownKept", false);
	FModuleManager& Manager = FModuleManager::Get();
	Manager.LoadModule(FName("ShutdownFirst"));
	// Loaded between the other two, so the shutdown has to step over it and still keep its
	// newest-first order.
	Manager.LoadModule(FName("ShutdownKept"));
	Manager.LoadModule(FName("ShutdownSecond"));
	// Discards the three startups, so that only events of the shutdown are compared.
	GModuleEvents.clear();

	Manager.UnloadModulesAtShutdown();
	EXPECT_EQ(GModuleEvents, (std::vector<std::string>{"ShutdownSecond:PreUnload", "ShutdownSecond:Shutdown", "ShutdownSecond:Destroyed",
		"ShutdownFirst:PreUnload", "ShutdownFirst:Shutdown", "ShutdownFirst:Destroyed"}));
	EXPECT_TRUE(Manager.IsModuleLoaded(FName("ShutdownKept")));
	// The shutdown pass leaves this module loaded, so it is unloaded by hand while its registrant
	// is still alive.
	Manager.UnloadModule(FName("ShutdownKept"));
}
