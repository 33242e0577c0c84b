#pragma once

#include "CoreTypes.h"

struct FDebug
{
	// Logs "Assertion failed: <expression>" with file and line, then ends the process.
	[[noreturn]] static void AssertFailed(const char* Expression, const char* File, int32 Line, const char* Message = nullptr);
};

// Logs the message as a fatal error and ends the process: the engine's path for
// failures that no caller can recover from.
[[noreturn]] void LowLevelFatalError(const char* Format, ...) __attribute__((format(printf, 1, 2)));

#define check(expr) ((expr) ? (void)0 : FDebug::AssertFailed(#expr, __FILE__, __LINE__))
#define checkf(expr, message) ((expr) ? (void)0 : FDebug::AssertFailed(#expr, __FILE__, __LINE__, message))
