#include "HeadlessSession.h"
#include "Launch/EngineLoop.h"
#include "Launch/RunFiles.h"
#include "QuonCommandLine.h"
#include "StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#ifdef QUON_WITH_WINDOW
#include "Window/GameWindow.h"
#include "quon/EnergySourceActor.h"
#endif

namespace
{
	// A standard descriptor left closed would be the number of the next file
	// opened, and the summary or a message would land in the trace. /dev/null
	// opened for reading holds its place, so that writing to it still fails.
	void HoldClosedStandardDescriptors()
	{
		for (int Descriptor = STDIN_FILENO; Descriptor <= STDERR_FILENO; ++Descriptor)
		{
			// open(2) takes the lowest free number, which is this one.
			if (::fcntl(Descriptor, F_GETFD) < 0 && ::open("/dev/null", O_RDONLY) < 0)
			{
				return;
			}
		}
	}

	// Before anything is opened: no output may land on an input or on another output.
	bool CheckOutputFiles(const FQuonCommandLine& CommandLine, std::string& OutError)
	{
		FRunFiles Files;
		FEngineLoop::AddInputFiles(CommandLine.ProjectPath, CommandLine.MapName, Files);
		Files.AddInput("the input script", CommandLine.InputScriptPath);
		// The program's own file, run from the build folder beside the outputs, is one slip away.
		std::error_code Unresolved;
		Files.AddInput("the program", std::filesystem::read_symlink("/proc/self/exe", Unresolved).string());
#ifdef QUON_WITH_WINDOW
		if (!CommandLine.bHeadless)
		{
			AddWindowInputFiles(Files);
		}
#endif
		Files.AddOutput("--trace", CommandLine.TracePath);
		Files.AddOutput("--record", CommandLine.RecordPath);
		Files.AddOutput("--screenshot", CommandLine.ScreenshotPath);
		return Files.Check(OutError);
	}
}

#ifdef QUON_WITH_WINDOW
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
	HoldClosedStandardDescriptors();
	// A reader that goes away early fails the write instead of killing the
	// program, which then removes its temporary files and says what happened.
	std::signal(SIGPIPE, SIG_IGN);
	FQuonCommandLine CommandLine;
	std::string Error;
	if (!CommandLine.Parse(Argc, Argv, Error))
	{
		std::fprintf(stderr, "quon: %s\n%s", Error.c_str(), FQuonCommandLine::GetUsage());
		return 2;
	}
	if (CommandLine.bHelp)
	{
		if (!WriteStandardOutput(FQuonCommandLine::GetUsage(), "options", Error))
		{
			std::fprintf(stderr, "quon: %s\n", Error.c_str());
			return 1;
		}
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
