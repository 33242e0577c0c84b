/*
 * Writes text to standard output and reports failure, flushing so that an error in buffered output
 * surfaces before the return.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool WriteStandardOutput(const std::string& Text, const char* What, std::string& OutError)
{
	// Cleared so that an older error is not reported as the reason.
	errno = 0;
	if (std::fputs(Text.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
	{
		OutError = std::string("standard output: writing the ") + What + " failed: " + std::strerror(errno != 0 ? errno : EIO);
		return false;
	}
	return true;
}
