/*
 * Streams each frame time, key and axis event to a text script as it is reported, between Open and
 * a final Close. Write errors stay latched in the stream until Close, which is where they surface.
 */
#include "InputRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool FInputRecorder::Open(const std::string& InPath, std::string& OutError)
{
	Path = InPath;
	File.open(Path, std::ios::out | std::ios::trunc);
	if (!File.is_open())
	{
		OutError = Path + ": cannot open for writing the input record: " + std::strerror(errno);
		return false;
	}
	// A reopened recorder must write its first frame time even if it equals the last one of the
	// previous recording.
	LastDeltaSeconds.reset();
	File << "# Input of a quon window session, one event a line: <frame> down|up <Key>,\n"
		 << "# <frame> axis <Key> <value>, <frame> dt <seconds>. Replay it with\n"
		 << "# quon --headless --input " << Path << " --frames <the count at the end>.\n";
	return true;
}

void FInputRecorder::RecordFrameTime(int32 Frame, float DeltaSeconds)
{
	if (LastDeltaSeconds && *LastDeltaSeconds == DeltaSeconds)
	{
		return;
	}
	LastDeltaSeconds = DeltaSeconds;
	File << Frame << " dt " << FormatExactFloat(DeltaSeconds) << '\n';
}

void FInputRecorder::RecordKey(int32 Frame, FName KeyName, bool bPressed)
{
	File << Frame << (bPressed ? " down " : " up ") << KeyName.ToUtf8() << '\n';
}

void FInputRecorder::RecordAxis(int32 Frame, FName KeyName, float Value)
{
	File << Frame << " axis " << KeyName.ToUtf8() << ' ' << FormatExactFloat(Value) << '\n';
}

bool FInputRecorder::Close(int32 FrameCount, std::string& OutError)
{
	File << "# The session ran " << FrameCount << " frames.\n";
	File.close();
	// The fail state is sticky, so this one check after the closing flush also catches any earlier
	// failed write.
	if (File.fail())
	{
		OutError = Path + ": writing the input record failed";
		return false;
	}
	return true;
}

std::string FInputRecorder::FormatExactFloat(float Value)
{
	char Buffer[32];
	// For example, 0.1f becomes 0.100000001, which parses back to the same float.
	std::snprintf(Buffer, sizeof(Buffer), "%.9g", static_cast<double>(Value));
	return Buffer;
}
