// The data a primary game module would define, and the process-wide start-up
// of these tests.

#include "LaunchTestMain.h"

#include "Launch/EngineLoop.h"
#include "LaunchTestClasses.h"
#include "Misc/PrimaryGameModule.h"
#include "Modules/ModuleManager.h"
#include "TestProject.h"

#include <gtest/gtest.h>

TCHAR GInternalGameName[64] = u"LaunchTests";
bool GIsGameAgnosticExe = false;
const TCHAR* GForeignEngineDir = u"../../Engine/";

namespace
{
	class FTestModuleRegistrant
	{
	public:
		FTestModuleRegistrant()
		{
			FModuleManager::Instance().RegisterStaticallyLinkedModule(FName(FLaunchTestModule::Name), FInitializeStaticallyLinkedModule::CreateRaw(this, &FTestModuleRegistrant::InitializeModule));
		}

		IModuleInterface* InitializeModule() { return new FLaunchTestModule; }
	};

	FTestModuleRegistrant TestModuleRegistrant;

	// The first start-up of the process builds every class default object,
	// the finder probe's among them, with the probe's pawn asset in place.
	class FStartupEnvironment : public testing::Environment
	{
	public:
		void SetUp() override
		{
			Project.WriteMinimalProject();
			Project.Write("Content/Probe/ProbePawn.json", R"({"Type": "Blueprint", "ParentClass": "/Script/Engine.DefaultPawn"})");
			FEngineLoop EngineLoop;
			std::string Error;
			ASSERT_TRUE(EngineLoop.PreInit(Project.GetDir(), Error)) << Error;
		}

	private:
		FTestProject Project;
	};
}

int32 FLaunchTestModule::StartupCount = 0;
int32 FLaunchTestModule::ShutdownCount = 0;

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	// The tests read what the engine reports through log captures; bad content
	// is their daily bread, so its errors stay off the console.
	FLog::SetConsoleVerbosity(ELogVerbosity::Fatal);
	testing::AddGlobalTestEnvironment(new FStartupEnvironment);
	return RUN_ALL_TESTS();
}
