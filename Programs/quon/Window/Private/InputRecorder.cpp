#include "InputRecorder.h"

#include <cstdio>

FInputRecorder::FInputRecorder() : File("the input record")
{
}

bool FInputRecorder::Open(const std::string& Path, std::string& OutError)
{
	if (!File.Open(Path, OutError))
	{
		return false;
	}
	LastDeltaSeconds.reset();
	WriteLine("# Input of a quon window session, one event a line: <frame> down|up <Key>,");
	WriteLine("# <frame> axis <Key> <value>, <frame> dt <seconds>. Replay it with");
	WriteLine("# quon --headless --input " + Path + " --frames <the count at the end>.");
	return true;
}

void FInputRecorder::WriteLine(const std::string& Line)
{
	File.Write(Line);
	File.Write("\n");
}

void FInputRecorder::RecordFrameTime(int32 Frame, float DeltaSeconds)
{
	if (LastDeltaSeconds && *LastDeltaSeconds == DeltaSeconds)
	{
		return;
	}
	LastDeltaSeconds = DeltaSeconds;
	WriteLine(std::to_string(Frame) + " dt " + FormatExactFloat(DeltaSeconds));
}

void FInputRecorder::RecordKey(int32 Frame, FName KeyName, bool bPressed)
{
	WriteLine(std::to_string(Frame) + (bPressed ? " down " : " up ") + KeyName.ToUtf8());
}

void FInputRecorder::RecordAxis(int32 Frame, FName KeyName, float Value)
{
	WriteLine(std::to_string(Frame) + " axis " + KeyName.ToUtf8() + ' ' + FormatExactFloat(Value));
}

bool FInputRecorder::Close(int32 FrameCount, std::string& OutError)
{
	WriteLine("# The session ran " + std::to_string(FrameCount) + " frames.");
	return File.Commit(OutError);
}

std::string FInputRecorder::FormatExactFloat(float Value)
{
	char Buffer[32];
	std::snprintf(Buffer, sizeof(Buffer), "%.9g", static_cast<double>(Value));
	return Buffer;
}
