/*
 * Checks the text format for scripted input and its effect on a running world. Parse turns lines
 * of frame number, event and arguments into a list of events, FormatEvent writes one event back as
 * such a line, and ApplyFrame plays the events of one frame on the first player's input, the
 * world's pause state and the caller's frame time. Most tests parse a string in memory under the
 * name demo.input, which then appears in the errors.
 */
#include "Launch/InputScript.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

#include <gtest/gtest.h>

namespace
{
	using EEventType = FInputScript::EEventType;

	// Uses EXPECT because gtest's ASSERT macros need a function that returns void. A failed parse
	// is therefore recorded but the test goes on, which is why callers assert the number of events
	// before indexing them.
	FInputScript ParseOrFail(const std::string& Text)
	{
		FInputScript Script;
		std::string Error;
		EXPECT_TRUE(Script.Parse(Text, "demo.input", Error)) << Error;
		return Script;
	}
}

TEST(InputScriptTest, ParsesEveryEventKindSortedByFrameKeepingFileOrderWithinAFrame)
{
	const FInputScript Script = ParseOrFail("# walk, then look around\n"
											"10 down W\n"
											"\n"
											"  5 axis MouseX -2.5   # a mouse flick\n"
											"10 up W\n"
											"5 dt 0.02\n"
											"7 pause\n"
											"8 resume\n");
	const std::vector<FInputScript::FEvent>& Events = Script.GetEvents();
	ASSERT_EQ(Events.size(), 6u);
	const EEventType Types[] = {EEventType::Axis, EEventType::DeltaTime, EEventType::Pause, EEventType::Resume, EEventType::KeyDown, EEventType::KeyUp};
	const int32 Frames[] = {5, 5, 7, 8, 10, 10};
	const int32 Lines[] = {4, 6, 7, 8, 2, 5};
	for (size_t Index = 0; Index < Events.size(); ++Index)
	{
		EXPECT_EQ(Events[Index].Type, Types[Index]) << Index;
		EXPECT_EQ(Events[Index].Frame, Frames[Index]) << Index;
		EXPECT_EQ(Events[Index].Line, Lines[Index]) << Index;
	}
	EXPECT_EQ(Events[0].Key, FKey(FName("MouseX")));
	EXPECT_FLOAT_EQ(Events[0].Value, -2.5f);
	EXPECT_FLOAT_EQ(Events[1].Value, 0.02f);
	// Compared as a double: 0.02f widened to a double is not equal to 0.02, so Seconds must not
	// have passed through a float.
	EXPECT_EQ(Events[1].Seconds, 0.02);
	EXPECT_EQ(Events[4].Key, FKey(FName("W")));
}

TEST(InputScriptTest, EveryFormattedEventParsesBackAsItself)
{
	// The values are chosen to lose bits if too few digits are written: 1/60 has no exact decimal
	// form, and -0.123456791 needs nine significant digits, the number that brings any float back
	// unchanged.
	const FInputScript::FEvent Events[] = {
		{ .Frame = 0, .Type = EEventType::KeyDown, .Key = EKeys::SpaceBar },
		{ .Frame = 3, .Type = EEventType::KeyUp, .Key = EKeys::Letters[22] },
		{ .Frame = 12, .Type = EEventType::Axis, .Key = EKeys::Gamepad_LeftY, .Value = -0.123456791f },
		{ .Frame = 12, .Type = EEventType::Axis, .Key = EKeys::MouseX, .Value = 1e-7f },
		{ .Frame = 40, .Type = EEventType::Pause },
		{ .Frame = 41, .Type = EEventType::Resume },
		{ .Frame = 99, .Type = EEventType::DeltaTime, .Value = 1.f / 60.f },
	};
	for (const FInputScript::FEvent& Event : Events)
	{
		const std::string Line = FInputScript::FormatEvent(Event);
		SCOPED_TRACE(Line);
		const FInputScript Script = ParseOrFail(Line + "\n");
		ASSERT_EQ(Script.GetEvents().size(), 1u);
		const FInputScript::FEvent& Parsed = Script.GetEvents()[0];
		EXPECT_EQ(Parsed.Frame, Event.Frame);
		EXPECT_EQ(Parsed.Type, Event.Type);
		EXPECT_EQ(Parsed.Key, Event.Key);
		// Bit for bit, and a frame time as the float it was, not the double nearest its text.
		EXPECT_EQ(Parsed.Value, Event.Value);
	}
	EXPECT_EQ(FInputScript::FormatEvent(Events[2]), "12 axis Gamepad_LeftY -0.123456791");
}

TEST(InputScriptTest, MalformedLinesNameFileAndLine)
{
	// Several rows sit at an edge. 1e-50 is positive as a double but becomes 0 as a float, 1e38
	// fits a float but exceeds the axis limit, and nan is read as a number and then fails the
	// range check.
	const struct
	{
		const char* Line;
		const char* Expected;
	} Cases[] = {
		{"x down W", "bad frame number 'x' (a whole number from 0)"},
		{"-1 down W", "bad frame number '-1' (a whole number from 0)"},
		{"1.5 down W", "bad frame number '1.5' (a whole number from 0)"},
		{"3", "missing event after the frame number"},
		{"3 press W", "unknown event 'press' (down, up, axis, pause, resume or dt)"},
		{"3 down", "'down' takes 1 argument(s), got 0"},
		{"3 down W S", "'down' takes 1 argument(s), got 2"},
		{"3 pause now", "'pause' takes 0 argument(s), got 1"},
		{"3 down Spacebar", "unknown key name 'Spacebar'"},
		{"3 axis W 1", "'W' is no analog key; use down and up"},
		{"3 down MouseY", "'MouseY' is an analog key; use axis"},
		{"3 axis MouseX left", "axis value 'left' is not a number"},
		{"3 dt 0", "frame time '0' is not a positive number of seconds"},
		{"3 dt -0.1", "frame time '-0.1' is not a positive number of seconds"},
		{"3 dt inf", "frame time 'inf' is not a positive number of seconds"},
		{"3 dt 1e-50", "frame time '1e-50' is not a positive number of seconds"},
		{"3 dt 1.5", "frame time '1.5' is longer than the longest frame (1 second)"},
		{"3 axis MouseX 1e38", "axis value '1e38' is out of range (at most 1048576 either way)"},
		{"3 axis MouseX -1048577", "axis value '-1048577' is out of range (at most 1048576 either way)"},
		{"3 axis MouseX nan", "axis value 'nan' is out of range (at most 1048576 either way)"},
		{"3 down W\x7F", "unknown key name 'W\\x7F'"},
	};
	for (const auto& Case : Cases)
	{
		FInputScript Script;
		std::string Error;
		EXPECT_FALSE(Script.Parse(std::string("0 down W\n# fine so far\n") + Case.Line + "\n", "demo.input", Error)) << Case.Line;
		EXPECT_EQ(Error, std::string("demo.input:3: ") + Case.Expected);
	}
}

TEST(InputScriptTest, ANulByteIsRefusedWithItsLineNotCutShort)
{
	using namespace std::string_literals;
	FInputScript Script;
	std::string Error;
	// The s suffix makes a std::string that keeps the bytes after the NUL; a plain literal would
	// end there, leaving the valid line "1 down W" and nothing to refuse.
	EXPECT_FALSE(Script.Parse("0 down W\n1 down W\0junk\n"s, "demo.input", Error));
	EXPECT_EQ(Error, "demo.input:2: a NUL byte in the line: names, keys and values are text");
}

// Both limits are inclusive. 1 and 1048576 (2 to the power of 20) are exact as floats, so plain
// equality is enough.
TEST(InputScriptTest, TheLongestFrameAndTheLargestAxisValueAreAccepted)
{
	const FInputScript Script = ParseOrFail("0 dt 1\n0 axis MouseX -1048576\n");
	ASSERT_EQ(Script.GetEvents().size(), 2u);
	EXPECT_EQ(Script.GetEvents()[0].Value, 1.f);
	EXPECT_EQ(Script.GetEvents()[1].Value, -1048576.f);
}

TEST(InputScriptTest, MissingScriptIsAnError)
{
	FInputScript Script;
	std::string Error;
	EXPECT_FALSE(Script.Read("/nonexistent/demo.input", Error));
	EXPECT_EQ(Error, "/nonexistent/demo.input: cannot read the file");
}

TEST(InputScriptTest, AppliesAFramesEventsToTheFirstPlayerAndTheWorld)
{
	UWorld* World = UWorld::CreateWorld(FName("InputScriptWorld"));
	APlayerController* Controller = World->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector(), FRotator());
	// No game mode sets this player up, so the test supplies the input object that key events are
	// applied to.
	Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
	World->SetFirstPlayerController(Controller);
	const FInputScript Script = ParseOrFail("2 down W\n2 pause\n2 dt 0.05\n4 up W\n4 resume\n");
	const FKey W(FName("W"));
	float DeltaSeconds = 0.01f;

	Script.ApplyFrame(1, *World, DeltaSeconds);
	EXPECT_FALSE(Controller->PlayerInput->IsPressed(W));
	Script.ApplyFrame(2, *World, DeltaSeconds);
	EXPECT_TRUE(Controller->PlayerInput->IsPressed(W));
	EXPECT_TRUE(World->IsPaused());
	EXPECT_FLOAT_EQ(DeltaSeconds, 0.05f);
	// Frame 3 has no events: the key stays down until its own up event.
	Script.ApplyFrame(3, *World, DeltaSeconds);
	EXPECT_TRUE(Controller->PlayerInput->IsPressed(W));
	Script.ApplyFrame(4, *World, DeltaSeconds);
	EXPECT_FALSE(Controller->PlayerInput->IsPressed(W));
	EXPECT_FALSE(World->IsPaused());
	// The frame time is written only by a dt event, so the 0.05 set in frame 2 is still there.
	EXPECT_FLOAT_EQ(DeltaSeconds, 0.05f);

	World->DestroyWorld();
	CollectGarbage();
}
