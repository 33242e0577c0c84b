#pragma once

#include "Launch/InputScript.h"
#include "Launch/OutputFile.h"
#include "Name.h"

#include <optional>
#include <string>

// Writes the input of a window session as an input script, so that the
// headless runner replays the session exactly: every event on the frame it
// took effect, and the frame time as a "dt" event whenever it changes.
class FInputRecorder
{
public:
	FInputRecorder();

	// An unwritable file is an error that names the path.
	bool Open(const std::string& Path, std::string& OutError);
	bool IsOpen() const { return File.IsOpen(); }

	void RecordFrameTime(int32 Frame, float DeltaSeconds);
	void RecordKey(int32 Frame, FName KeyName, bool bPressed);
	void RecordAxis(int32 Frame, FName KeyName, float Value);

	// Ends the script with the frame count a replay needs and puts it in its
	// file's place; false when any write failed, and then the file keeps what
	// it had. A recorder dropped without Close leaves the file as it was.
	bool Close(int32 FrameCount, std::string& OutError);

private:
	void WriteLine(const std::string& Line);
	void WriteEvent(const FInputScript::FEvent& Event);

	FOutputFile File;
	std::optional<float> LastDeltaSeconds;
};
