#pragma once

#include "CoreTypes.h"

#include <string>

class FEngineLoop;
class FRunFiles;
class UClass;

// The game's energy sources as the window finds and draws them: actors of
// Class or of a class derived from it, each ringed by the reach within which
// it recharges the player. Only the game knows either.
struct FEnergySourceKind
{
	const UClass* Class = nullptr;
	float Reach = 0.f;
};

struct FWindowOptions
{
	FEnergySourceKind EnergySources;
	// Writes the session's input there as an input script, when set.
	std::string RecordPath;
	// Saves the last frame there as a PNG and ends after MaxFrames, when set.
	std::string ScreenshotPath;
	// With a screenshot, the frames to run, the last of which is saved (at
	// least 1). Without one it is not used: the window runs until "Exit" or
	// until it is closed.
	int32 MaxFrames = 0;
	int32 Width = 1280;
	int32 Height = 720;
};

// Plays the loop's world in a window on real time until "Exit", the window is
// closed or, with a screenshot, MaxFrames have run. The loop has been through
// PreInit and Init; the caller calls its Exit afterwards. Returns the process's
// exit code: 0, 2 for a bad option value, no usable font or no display to show
// the window on (the message on standard error), 1 when the platform gives no
// window or the record or the screenshot cannot be written.
int32 RunGameWindow(FEngineLoop& Loop, const FWindowOptions& Options);

// Adds what a window run reads beyond the project, its font, to the run's
// inputs, so that no output of the run lands on it.
void AddWindowInputFiles(FRunFiles& OutFiles);
