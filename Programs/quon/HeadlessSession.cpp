#include "HeadlessSession.h"

#include "Launch/EngineLoop.h"
#include "QuonCommandLine.h"

#include <cstdio>

namespace
{
	int32 Fail(const std::string& Error)
	{
		std::fprintf(stderr, "quon: %s\n", Error.c_str());
		return 2;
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
	if (!Session.Prepare(CommandLine, Error) || !EngineLoop.PreInit(CommandLine.ProjectPath, Error) || !EngineLoop.Init(CommandLine.MapName, Error))
	{
		return Fail(Error);
	}
	Session.World = EngineLoop.GetWorld();
	Session.Stats.Observe();
	const int32 Frames = EngineLoop.Run(CommandLine.Frames, CommandLine.DeltaSeconds, &Session);
	std::printf("%s\n", Session.Stats.FormatSummary(Frames, *Session.World).c_str());
	EngineLoop.Exit();
	return 0;
}

void FHeadlessSession::BeforeFrame(int32 FrameIndex, float& InOutDeltaSeconds)
{
	Script.ApplyFrame(FrameIndex, *World, InOutDeltaSeconds);
}

void FHeadlessSession::AfterFrame(int32 FrameIndex, float DeltaSeconds)
{
	Stats.Observe();
	if (Trace.IsOpen())
	{
		Trace.WriteFrame(FrameIndex, DeltaSeconds, *World);
	}
}
