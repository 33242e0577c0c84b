#pragma once

#include "Name.h"

#include <fstream>
#include <optional>
#include <string>

// Writes the input of a window session as an input script, so that the
// headless runner replays the session exactly: every event on the frame it
// took effect, and the frame time as a "dt" event whenever it changes.
class FInputRecorder
{
public:
	// An unwritable file is an error that names the path.
	bool Open(const std::string& InPath, std::string& OutError);
	bool IsOpen() const { return File.is_open(); }

	void RecordFrameTime(int32 Frame, float DeltaSeconds);
	void RecordKey(int32 Frame, FName KeyName, bool bPressed);
	void RecordAxis(int32 Frame, FName KeyName, float Value);

	// Ends the script with the frame count a replay needs; false when any write failed.
	bool Close(int32 FrameCount, std::string& OutError);

	// Nine significant digits read back as the same float.
	static std::string FormatExactFloat(float Value);

private:
	std::string Path;
	std::ofstream File;
	std::optional<float> LastDeltaSeconds;
};
