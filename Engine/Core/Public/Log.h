#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

enum class ELogVerbosity : uint8
{
	Fatal,
	Error,
	Warning,
	Display,
	Log,
	Verbose,
};

const char* ToString(ELogVerbosity Verbosity);

// Receives every line the engine logs.
class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;
	virtual void Serialize(ELogVerbosity Verbosity, const char* Category, const char* Message) = 0;
};

// The one log of the process. Lines go to every attached device; with none
// attached, lines at or above the console threshold go to standard error.
class FLog
{
public:
	static void Logf(ELogVerbosity Verbosity, const char* Category, const char* Format, ...) __attribute__((format(printf, 3, 4)));
	static void Write(ELogVerbosity Verbosity, const char* Category, const char* Message);

	static void AddOutputDevice(FOutputDevice* Device);
	static void RemoveOutputDevice(FOutputDevice* Device);

	// Lines less severe than this are not echoed to standard error.
	static void SetConsoleVerbosity(ELogVerbosity Verbosity);
};

#define UE_LOG(Category, Verbosity, Format, ...) FLog::Logf(ELogVerbosity::Verbosity, #Category, Format __VA_OPT__(, ) __VA_ARGS__)
