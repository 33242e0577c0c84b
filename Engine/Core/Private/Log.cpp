/*
 * Formats log messages and hands them to the registered output devices and, up to a set verbosity,
 * to stderr. Logf formats its arguments and passes the text on to Write. The device list and the
 * console threshold live in one shared state, and its mutex is held for the whole of a Write.
 */
#include "Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace
{
	struct FLogState
	{
		// Recursive, so that a device which logs from inside Serialize does not deadlock on its
		// own thread.
		std::recursive_mutex Mutex;
		std::vector<FOutputDevice*> Devices;
		ELogVerbosity ConsoleVerbosity = ELogVerbosity::Warning;
	};

	FLogState& GetLogState()
	{
		// Never deleted, so static destructors can still log at exit.
		static FLogState* State = new FLogState;
		return *State;
	}

	std::string FormatV(const char* Format, va_list Args)
	{
		// A va_list can be walked only once, so the measuring pass uses a copy and the writing
		// pass the original.
		va_list Copy;
		va_copy(Copy, Args);
		const int Needed = std::vsnprintf(nullptr, 0, Format, Copy);
		va_end(Copy);
		if (Needed <= 0)
		{
			return std::string();
		}
		std::string Out(static_cast<size_t>(Needed), '\0');
		std::vsnprintf(Out.data(), Out.size() + 1, Format, Args);
		return Out;
	}
}

const char* ToString(ELogVerbosity Verbosity)
{
	switch (Verbosity)
	{
	case ELogVerbosity::Fatal: return "Fatal";
	case ELogVerbosity::Error: return "Error";
	case ELogVerbosity::Warning: return "Warning";
	case ELogVerbosity::Display: return "Display";
	case ELogVerbosity::Log: return "Log";
	case ELogVerbosity::Verbose: return "Verbose";
	}
	return "Log";
}

void FLog::Logf(ELogVerbosity Verbosity, const char* Category, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const std::string Message = FormatV(Format, Args);
	va_end(Args);
	Write(Verbosity, Category, Message.c_str());
}

void FLog::Write(ELogVerbosity Verbosity, const char* Category, const char* Message)
{
	FLogState& State = GetLogState();
	std::lock_guard Lock(State.Mutex);
	for (FOutputDevice* Device : State.Devices)
	{
		Device->Serialize(Verbosity, Category, Message);
	}
	// The threshold limits the console alone: the devices have already received the message,
	// whatever its verbosity.
	if (Verbosity <= State.ConsoleVerbosity)
	{
		std::fprintf(stderr, "%s: %s: %s\n", Category, ToString(Verbosity), Message);
	}
}

void FLog::AddOutputDevice(FOutputDevice* Device)
{
	FLogState& State = GetLogState();
	std::lock_guard Lock(State.Mutex);
	State.Devices.push_back(Device);
}

void FLog::RemoveOutputDevice(FOutputDevice* Device)
{
	FLogState& State = GetLogState();
	std::lock_guard Lock(State.Mutex);
	// Removes every entry for the device, even if it was added twice.
	std::erase(State.Devices, Device);
}

void FLog::SetConsoleVerbosity(ELogVerbosity Verbosity)
{
	FLogState& State = GetLogState();
	std::lock_guard Lock(State.Mutex);
	State.ConsoleVerbosity = Verbosity;
}
