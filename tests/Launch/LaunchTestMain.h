#pragma once

#include "Modules/ModuleInterface.h"

// The module the tests' projects list; it counts its start-ups and shutdowns.
class FLaunchTestModule : public FDefaultModuleImpl
{
public:
	static constexpr const char* Name = "LaunchTestModule";

	void StartupModule() override { ++StartupCount; }
	void ShutdownModule() override { ++ShutdownCount; }

	static int32 StartupCount;
	static int32 ShutdownCount;
};
