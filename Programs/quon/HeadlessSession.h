#pragma once

#include "GameStats.h"
#include "GameTrace.h"
#include "Launch/EngineLoopHooks.h"
#include "Launch/InputScript.h"

#include <string>

class FQuonCommandLine;
class UWorld;

// A run without a window: the input script feeds each frame, the tally and
// the trace follow each frame, and a summary line ends the run.
class FHeadlessSession : public IEngineLoopHooks
{
public:
	// The program's exit code: 0 after the run, 2 for bad input of any kind, 1
	// when the summary or the trace could not be written.
	static int32 Run(const FQuonCommandLine& CommandLine);

	void BeforeFrame(int32 FrameIndex, float& InOutDeltaSeconds) override;
	void AfterFrame(int32 FrameIndex, float DeltaSeconds) override;

private:
	// The script and the trace file, checked before the engine starts.
	bool Prepare(const FQuonCommandLine& CommandLine, std::string& OutError);

	UWorld* World = nullptr;
	FInputScript Script;
	FGameTrace Trace;
	FGameStats Stats;
	// The frame time as the command line and the script write it: the world runs on its nearest float.
	double ExactDeltaSeconds = 0.0;
};
