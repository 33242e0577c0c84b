/*
 * Checks that linking the game module is enough to register it, and that the module manager can
 * then create, load and unload it. main records the size of the table before any test runs; the
 * tests then execute the registered delegate directly or reach it through LoadModule. An object
 * from a direct call belongs to the caller, one from LoadModule stays with the manager.
 */
#include "CoreTesting.h"
#include "Log.h"
#include "Misc/PrimaryGameModule.h"
#include "Modules/ModuleManager.h"
#include "quon/quon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
	// What the module table held when main began.
	size_t GEntriesAtStart = 0;

	// The reference points into the manager's table. A missing entry ends the whole process
	// through check, not just the running test.
	const FInitializeStaticallyLinkedModule& GetGameInitializer()
	{
		const auto& Table = FModuleManager::Instance().GetStaticallyLinkedModuleInitializers();
		const auto Found = Table.find(FName("quon"));
		check(Found != Table.end());
		return Found->second;
	}
}

TEST(GameModule, TableHoldsExactlyTheGameModuleBeforeMain)
{
	EXPECT_EQ(GEntriesAtStart, 1u);
	const auto& Table = FModuleManager::Instance().GetStaticallyLinkedModuleInitializers();
	ASSERT_EQ(Table.count(FName("quon")), 1u);
	EXPECT_TRUE(GetGameInitializer().IsBound());
	EXPECT_EQ(GetGameInitializer().GetInstance()->GetType(), EDelegateInstanceType::RawMethod);
}

TEST(GameModule, EachCallMakesANewDefaultGameModule)
{
	// Execute returns a bare pointer, so the unique_ptr takes ownership. Both objects are held at
	// once because a freed first block could be handed out again and make the addresses equal.
	std::unique_ptr<IModuleInterface> First(GetGameInitializer().Execute());
	std::unique_ptr<IModuleInterface> Second(GetGameInitializer().Execute());
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(First.get(), Second.get());
	EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(First.get()), nullptr);
	EXPECT_TRUE(First->SupportsDynamicReloading());
	EXPECT_TRUE(First->SupportsAutomaticShutdown());
	EXPECT_TRUE(First->IsGameModule());
	// The life-cycle operations have nothing to do.
	First->StartupModule();
	First->PostLoadCallback();
	First->PreUnloadCallback();
	First->ShutdownModule();
}

TEST(GameModule, PrimaryGameModuleData)
{
	// The whole buffer is compared: four characters of text, then 60 zeros.
	std::u16string Expected(64, u'\0');
	Expected.replace(0, 4, u"quon");
	EXPECT_EQ(sizeof(GInternalGameName), 64 * sizeof(char16_t));
	EXPECT_EQ(std::u16string(GInternalGameName, 64), Expected);
	EXPECT_FALSE(GIsGameAgnosticExe);
	ASSERT_NE(GForeignEngineDir, nullptr);
	const std::u16string EngineDir(GForeignEngineDir);
	EXPECT_EQ(EngineDir.back(), u'/');
	EXPECT_EQ(EngineDir.find(u'\\'), std::u16string::npos);
	EmptyLinkFunctionForStaticInitializationquon();
}

TEST(GameModule, AllocationFailureLoadsNothingAndIsReported)
{
	// The comma operator arms the failure right before Execute, so that it hits the allocation of
	// the module object.
	EXPECT_EQ((FMemoryTesting::FailNextAllocations(1), GetGameInitializer().Execute()), nullptr);

	FLogCapture Log;
	FMemoryTesting::FailNextAllocations(1);
	EXPECT_EQ(FModuleManager::Get().LoadModule(FName("quon")), nullptr);
	// Sets the count back to zero, so that no armed failure is left for the checks below.
	FMemoryTesting::FailNextAllocations(0);
	EXPECT_TRUE(Log.Contains("ModuleManager: Unable to load module 'quon' because InitializeModule function failed (returned NULL pointer.)"));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName("quon")));
}

TEST(GameModule, LoadsAsTheGameModuleAndUnloadsAtShutdown)
{
	FModuleManager& Manager = FModuleManager::Get();
	ASSERT_NE(Manager.LoadModule(FName("quon")), nullptr);
	FModuleStatus Status;
	ASSERT_TRUE(Manager.QueryModule(FName("quon"), Status));
	EXPECT_TRUE(Status.bIsLoaded);
	EXPECT_TRUE(Status.bIsGameModule);
	Manager.UnloadModulesAtShutdown();
	EXPECT_FALSE(Manager.IsModuleLoaded(FName("quon")));
	// The entry stays for the life of the process.
	EXPECT_EQ(Manager.GetStaticallyLinkedModuleInitializers().count(FName("quon")), 1u);
}

int main(int argc, char** argv)
{
	// Read before any test runs, because modules can also be registered at run time and a later
	// count would not show what static initialization did.
	GEntriesAtStart = FModuleManager::Instance().GetStaticallyLinkedModuleInitializers().size();
	testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
