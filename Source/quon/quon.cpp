#include "quon/quon.h"

#include "Misc/PrimaryGameModule.h"
#include "Modules/ModuleManager.h"
#include "quon/quonClasses.h"

namespace
{
	// Enters "quon" into the engine's table of statically linked modules while
	// the program starts; the engine creates the module object when it loads
	// the module. The game needs no start-up or shut-down work of its own, so
	// the module object is the engine's stock game module.
	class FquonModuleRegistrant
	{
	public:
		FquonModuleRegistrant()
		{
			const FInitializeStaticallyLinkedModule Initializer = FInitializeStaticallyLinkedModule::CreateRaw(this, &FquonModuleRegistrant::InitializeModule);
			const FName ModuleName("quon");
			FModuleManager::Instance().RegisterStaticallyLinkedModule(ModuleName, Initializer);
		}
		FquonModuleRegistrant(const FquonModuleRegistrant&) = delete;
		FquonModuleRegistrant& operator=(const FquonModuleRegistrant&) = delete;

		IModuleInterface* InitializeModule()
		{
			void* Memory = FMemory::Allocate(sizeof(FDefaultGameModuleImpl), 0);
			if (!Memory)
			{
				return nullptr;
			}
			return new (Memory) FDefaultGameModuleImpl();
		}
	};

	FquonModuleRegistrant ModuleRegistrant;
}

void EmptyLinkFunctionForStaticInitializationquon()
{
	EmptyLinkFunctionForGeneratedCodequon();
}

// This executable is the game "quon" and nothing else.
TCHAR GInternalGameName[64] = TEXT("quon");
bool GIsGameAgnosticExe = false;
const TCHAR* GForeignEngineDir = TEXT("../../Engine/");
