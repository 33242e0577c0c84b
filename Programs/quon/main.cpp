#include "HeadlessSession.h"
#include "Launch/EngineLoop.h"
#include "Launch/RunFiles.h"
#include "QuonCommandLine.h"

#include <cstdio>

namespace
{
	// Before anything is opened: no output may land on an input or on another output.
	bool CheckOutputFiles(const FQuonCommandLine& CommandLine, std::string& OutError)
	{
		FRunFiles Files;
		FEngineLoop::AddInputFiles(CommandLine.ProjectPath, CommandLine.MapName, Files);
		Files.AddInput("the input script", CommandLine.InputScriptPath);
		Files.AddOutput("--trace", CommandLine.TracePath);
		Files.AddOutput("--record", CommandLine.RecordPath);
		Files.AddOutput("--screenshot", CommandLine.ScreenshotPath);
		return Files.Check(OutError);
	}
}

#ifdef QUON_WITH_WINDOW
#include "Window/GameWindow.h"
#include "quon/EnergySourceActor.h"

namespace
{
	int RunWindowed(const FQuonCommandLine& CommandLine)
	{
		FEngineLoop EngineLoop;
		std::string Error;
		if (!EngineLoop.PreInit(CommandLine.ProjectPath, Error) || !EngineLoop.Init(CommandLine.MapName, Error))
		{
			std::fprintf(stderr, "quon: %s\n", Error.c_str());
			return 2;
		}
		FWindowOptions Options;
		Options.EnergySources.Class = AEnergySourceActor::StaticClass();
		Options.EnergySources.Reach = AEnergySourceActor::RechargeReach;
		Options.RecordPath = CommandLine.RecordPath;
		Options.ScreenshotPath = CommandLine.ScreenshotPath;
		Options.MaxFrames = CommandLine.Frames;
		const int ExitCode = RunGameWindow(EngineLoop, Options);
		EngineLoop.Exit();
		return ExitCode;
	}
}
#endif

int main(int Argc, char** Argv)
{
	FQuonCommandLine CommandLine;
	std::string Error;
	if (!CommandLine.Parse(Argc, Argv, Error))
	{
		std::fprintf(stderr, "quon: %s\n%s", Error.c_str(), FQuonCommandLine::GetUsage());
		return 2;
	}
	if (CommandLine.bHelp)
	{
		std::printf("%s", FQuonCommandLine::GetUsage());
		return 0;
	}
	if (!CheckOutputFiles(CommandLine, Error))
	{
		std::fprintf(stderr, "quon: %s\n", Error.c_str());
		return 2;
	}
	if (!CommandLine.bHeadless)
	{
#ifdef QUON_WITH_WINDOW
		return RunWindowed(CommandLine);
#else
		std::fprintf(stderr, "quon: no window support built\n");
		return 2;
#endif
	}
	return FHeadlessSession::Run(CommandLine);
}
