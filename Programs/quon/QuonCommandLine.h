#pragma once

#include "CoreTypes.h"

#include <string>

// The options of the quon program.
class FQuonCommandLine
{
public:
	// False, with the reason, for an unknown option, a missing or bad value.
	bool Parse(int Argc, const char* const* Argv, std::string& OutError);
	static const char* GetUsage();

	bool bHelp = false;
	bool bHeadless = false;
	std::string ProjectPath;
	std::string MapName;
	int32 Frames = 600;
	float DeltaSeconds = 1.f / 60.f;
	// The frame time as written, for the summary's game time.
	double ExactDeltaSeconds = 1.0 / 60.0;
	std::string InputScriptPath;
	std::string TracePath;
	// The window's options.
	std::string RecordPath;
	std::string ScreenshotPath;
};
