#pragma once

#include "CoreTypes.h"

// Set once an exit has been requested; the engine loop leaves at the end of the frame.
extern bool GIsRequestingExit;

struct FPlatformMisc
{
	// Force false asks for a graceful exit through the engine loop; force true
	// ends the process at once.
	static void RequestExit(bool Force);
};

inline bool IsEngineExitRequested() { return GIsRequestingExit; }
