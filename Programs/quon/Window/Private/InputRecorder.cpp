/*
 * Turns a session's input into lines of a text script. Open writes the header, the Record methods
 * build events that go through WriteEvent and WriteLine into the file, and Close adds the frame
 * count and commits. Open has to come before the rest.
 */
#include "InputRecorder.h"

#include "Misc/QuotedValue.h"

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
	// Quoted, a line break in the name stays inside the comment.
	WriteLine("# quon --headless --input " + QuoteValue(Path) + " --frames <the count at the end>.");
	return true;
}

void FInputRecorder::WriteLine(const std::string& Line)
{
	// A failed write is not reported here; it surfaces when Close commits.
	File.Write(Line);
	File.Write("\n");
}

void FInputRecorder::WriteEvent(const FInputScript::FEvent& Event)
{
	WriteLine(FInputScript::FormatEvent(Event));
}

void FInputRecorder::RecordFrameTime(int32 Frame, float DeltaSeconds)
{
	// The comparison is exact, so a replay gets the same steps: 0.016, 0.016, 0.017 give two dt
	// lines. Open empties the optional, so a session's first frame time is written.
	if (LastDeltaSeconds && *LastDeltaSeconds == DeltaSeconds)
	{
		return;
	}
	LastDeltaSeconds = DeltaSeconds;
	WriteEvent({ .Frame = Frame, .Type = FInputScript::EEventType::DeltaTime, .Value = DeltaSeconds });
}

void FInputRecorder::RecordKey(int32 Frame, FName KeyName, bool bPressed)
{
	WriteEvent({ .Frame = Frame, .Type = bPressed ? FInputScript::EEventType::KeyDown : FInputScript::EEventType::KeyUp, .Key = FKey(KeyName) });
}

void FInputRecorder::RecordAxis(int32 Frame, FName KeyName, float Value)
{
	WriteEvent({ .Frame = Frame, .Type = FInputScript::EEventType::Axis, .Key = FKey(KeyName), .Value = Value });
}

bool FInputRecorder::Close(int32 FrameCount, std::string& OutError)
{
	WriteLine("# The session ran " + std::to_string(FrameCount) + " frames.");
	return File.Commit(OutError);
}
