/*
 * Runs the game without a window, from a parsed command line to an exit code. Run prepares the
 * script and the trace, starts the engine and gives the session to the loop as its hooks: one
 * applies the script before a frame, the other updates the tally and the trace after it. Both
 * hooks use World, so it is set before the loop starts.
 */
#include "HeadlessSession.h"

#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "QuonCommandLine.h"
#include "StandardOutput.h"

#include <cstdio>

namespace
{
	int32 Fail(const std::string& Error, int32 ExitCode = 2)
	{
		std::fprintf(stderr, "quon: %s\n", Error.c_str());
		return ExitCode;
	}
}

bool FHeadlessSession::Prepare(const FQuonCommandLine& CommandLine, std::string& OutError)
{
	if (!CommandLine.InputScriptPath.empty() && !Script.Read(CommandLine.InputScriptPath, OutError))
	{
		return false;
	}
	return CommandLine.TracePath.empty() || Trace.Open(CommandLine.TracePath, OutError);
}

int32 FHeadlessSession::Run(const FQuonCommandLine& CommandLine)
{
	FHeadlessSession Session;
	FEngineLoop EngineLoop;
	std::string Error;
	// The chain stops at the first failure, so Error holds that step's reason.
	if (!Session.Prepare(CommandLine, Error) || !EngineLoop.PreInit(CommandLine.ProjectPath, Error) || !EngineLoop.Init(CommandLine.MapName, Error))
	{
		return Fail(Error);
	}
	Session.World = EngineLoop.GetWorld();
	Session.ExactDeltaSeconds = CommandLine.ExactDeltaSeconds;
	// A first observation only records, so without this call a death in the first frame would not
	// count.
	Session.Stats.Observe();
	const int32 Frames = EngineLoop.Run(CommandLine.Frames, CommandLine.DeltaSeconds, &Session);
	// The trace replaces its file only after the whole run, its summary included, has been written.
	if (!WriteStandardOutput(Session.Stats.FormatSummary(Frames, *Session.World) + "\n", "summary", Error) || (Session.Trace.IsOpen() && !Session.Trace.Close(Error)))
	{
		return Fail(Error, 1);
	}
	EngineLoop.Exit();
	return 0;
}

void FHeadlessSession::BeforeFrame(int32 FrameIndex, float& InOutDeltaSeconds)
{
	Script.ApplyFrame(FrameIndex, *World, InOutDeltaSeconds, ExactDeltaSeconds);
}

void FHeadlessSession::AfterFrame(int32 FrameIndex, float DeltaSeconds)
{
	Stats.Observe();
	// Game time stands still while the world is paused.
	if (!World->IsPaused())
	{
		Stats.AddGameTime(ExactDeltaSeconds);
	}
	if (Trace.IsOpen())
	{
		Trace.WriteFrame(FrameIndex, DeltaSeconds, *World);
	}
}
