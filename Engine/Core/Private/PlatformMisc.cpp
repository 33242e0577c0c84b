/*
 * Ends the process at once when forced, and otherwise only sets GIsRequestingExit.
 */
#include "HAL/PlatformMisc.h"

#include "Log.h"

#include <cstdlib>

bool GIsRequestingExit = false;

void FPlatformMisc::RequestExit(bool Force)
{
	UE_LOG(LogCore, Log, "FPlatformMisc::RequestExit(%i)", Force ? 1 : 0);
	if (Force)
	{
		// Skips static destructors and atexit handlers.
		std::_Exit(0);
	}
	GIsRequestingExit = true;
}
