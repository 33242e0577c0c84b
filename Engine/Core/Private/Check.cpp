/*
 * Ends the process on a failed check or an unrecoverable error. Both functions send their text to
 * FLog first, so that output devices receive it, then repeat it on stderr, flush and abort.
 */
#include "Check.h"

#include "Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

void FDebug::AssertFailed(const char* Expression, const char* File, int32 Line, const char* Message)
{
	FLog::Logf(ELogVerbosity::Fatal, "LogAssert", "Assertion failed: %s [File:%s] [Line: %d]%s%s", Expression, File, Line, Message ? " " : "", Message ? Message : "");
	std::fprintf(stderr, "Fatal error: Assertion failed: %s [File:%s] [Line: %d]\n", Expression, File, Line);
	std::fflush(stderr);
	std::abort();
}

void LowLevelFatalError(const char* Format, ...)
{
	// Longer messages are cut to 2047 characters, as vsnprintf stops at the buffer size and keeps
	// room for the terminator.
	char Buffer[2048];
	va_list Args;
	va_start(Args, Format);
	std::vsnprintf(Buffer, sizeof(Buffer), Format, Args);
	va_end(Args);
	FLog::Write(ELogVerbosity::Fatal, "LogCore", Buffer);
	std::fprintf(stderr, "Fatal error: %s\n", Buffer);
	std::fflush(stderr);
	std::abort();
}
