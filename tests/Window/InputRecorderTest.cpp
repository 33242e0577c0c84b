/*
 * Checks that a recorded input session can be replayed exactly. The tests write events with
 * FInputRecorder, close it, read the file back with FInputScript and compare the events one by
 * one. Between Open and Close the frame numbers rise from 0, and Close is given the number of
 * frames that ran.
 */
#include "InputRecorder.h"
#include "WindowTestFiles.h"

#include "Launch/InputLimits.h"
#include "Launch/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	using EEventType = FInputScript::EEventType;

	struct FExpectedEvent
	{
		int32 Frame;
		EEventType Type;
		// Null for frame time events, whose key is not compared.
		const char* Key;
		float Value;
	};

	void ExpectScriptEvents(const FInputScript& Script, const std::vector<FExpectedEvent>& Expected)
	{
		const std::vector<FInputScript::FEvent>& Events = Script.GetEvents();
		// Stops this helper on a mismatch, since the loop below indexes Events up to the size of
		// Expected. The calling test itself goes on.
		ASSERT_EQ(Events.size(), Expected.size());
		for (size_t Index = 0; Index < Expected.size(); ++Index)
		{
			SCOPED_TRACE("event " + std::to_string(Index));
			EXPECT_EQ(Events[Index].Frame, Expected[Index].Frame);
			EXPECT_EQ(Events[Index].Type, Expected[Index].Type);
			if (Expected[Index].Key)
			{
				EXPECT_EQ(Events[Index].Key.GetFName().ToUtf8(), Expected[Index].Key);
			}
			// Bit for bit: the replay must see the very floats the session saw.
			EXPECT_EQ(Events[Index].Value, Expected[Index].Value);
		}
	}

	FInputScript ReadBack(const std::string& Path)
	{
		FInputScript Script;
		std::string Error;
		// EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
		// After a failed read the script is still returned, and the comparison of events then
		// reports on it.
		EXPECT_TRUE(Script.Read(Path, Error)) << Error;
		return Script;
	}
}

TEST(InputRecorderTest, TheHeadlessRunnerReadsTheRecordBackAsTheSameEvents)
{
	const std::string Path = TestFilePath(".input");
	FInputRecorder Recorder;
	std::string Error;
	ASSERT_TRUE(Recorder.Open(Path, Error)) << Error;
	const float SixtiethOfASecond = 1.f / 60.f;
	const float OddFrameTime = 0.0123456789f;
	Recorder.RecordFrameTime(0, SixtiethOfASecond);
	Recorder.RecordKey(0, FName("W"), true);
	Recorder.RecordFrameTime(1, SixtiethOfASecond);
	Recorder.RecordAxis(1, FName("MouseX"), 3.f);
	Recorder.RecordAxis(1, FName("MouseY"), -2.f);
	Recorder.RecordFrameTime(2, OddFrameTime);
	Recorder.RecordKey(2, FName("W"), false);
	Recorder.RecordKey(2, FName("LeftMouseButton"), true);
	// Repeats the time of frame 2, so frame 3 must leave no event at all, just as frame 1 adds no
	// second time event.
	Recorder.RecordFrameTime(3, OddFrameTime);
	Recorder.RecordFrameTime(4, SixtiethOfASecond);
	// The last frame recorded is 4, so 5 frames ran.
	ASSERT_TRUE(Recorder.Close(5, Error)) << Error;

	// The frame time appears only where it changes.
	ExpectScriptEvents(ReadBack(Path), {
		{ 0, EEventType::DeltaTime, nullptr, SixtiethOfASecond },
		{ 0, EEventType::KeyDown, "W", 0.f },
		{ 1, EEventType::Axis, "MouseX", 3.f },
		{ 1, EEventType::Axis, "MouseY", -2.f },
		{ 2, EEventType::DeltaTime, nullptr, OddFrameTime },
		{ 2, EEventType::KeyUp, "W", 0.f },
		{ 2, EEventType::KeyDown, "LeftMouseButton", 0.f },
		{ 4, EEventType::DeltaTime, nullptr, SixtiethOfASecond },
	});
	EXPECT_NE(ReadTextFile(Path).find("# The session ran 5 frames."), std::string::npos);
}

// The header names the file; a line break in its name must not end the
// comment and leave the rest of the name to be read as an event.
TEST(InputRecorderTest, ALineBreakInThePathLeavesTheRecordReadable)
{
	// Written out raw, the part after the line break would read as a key press of W on frame 7.
	const std::string Path = TestFilePath("\n7 down W.input");
	FInputRecorder Recorder;
	std::string Error;
	ASSERT_TRUE(Recorder.Open(Path, Error)) << Error;
	Recorder.RecordKey(0, FName("W"), true);
	ASSERT_TRUE(Recorder.Close(1, Error)) << Error;
	// Exactly one event proves that nothing from the name was taken for input.
	ExpectScriptEvents(ReadBack(Path), { { 0, EEventType::KeyDown, "W", 0.f } });
}

TEST(InputRecorderTest, FloatsReadBackExactly)
{
	// Values that suffer from too few printed digits or from rounding: the neighbour of 1/60
	// differs from it in the last bit alone, and min() is the smallest normal float.
	const float Values[] = {
		1.f / 60.f,
		1.f / 144.f,
		0.1f,
		0.001f,
		std::nextafter(1.f / 60.f, 1.f),
		std::numeric_limits<float>::min(),
		// The largest a script may give, just inside the bound.
		std::nextafter(FInputLimits::MaxMagnitude, 0.f),
		-123456.789f,
		1e-7f,
	};
	const std::string Path = TestFilePath(".input");
	FInputRecorder Recorder;
	std::string Error;
	ASSERT_TRUE(Recorder.Open(Path, Error)) << Error;
	std::vector<FExpectedEvent> Expected;
	int32 Frame = 0;
	for (const float Value : Values)
	{
		Recorder.RecordAxis(Frame, FName("MouseX"), Value);
		// Frame goes up after both uses of the value, so the nine values take frames 0 to 8 and
		// Close receives 9.
		Expected.push_back({ Frame++, EEventType::Axis, "MouseX", Value });
	}
	ASSERT_TRUE(Recorder.Close(Frame, Error)) << Error;
	ExpectScriptEvents(ReadBack(Path), Expected);
}

TEST(InputRecorderTest, AnUnwritablePathIsAnErrorNamingIt)
{
	// The recorder is not expected to create missing folders, so opening must fail here.
	const std::string Path = testing::TempDir() + "no-such-folder/session.input";
	FInputRecorder Recorder;
	std::string Error;
	EXPECT_FALSE(Recorder.Open(Path, Error));
	EXPECT_FALSE(Recorder.IsOpen());
	EXPECT_NE(Error.find(Path), std::string::npos) << Error;
}
