/*
 * Builds SDL events by hand, passes them to FWindowInput and checks where they end up: in a
 * UPlayerInput and in the text record of an FInputRecorder. A frame is played by handing its
 * events to HandleEvent and then calling EndFrameInput with the same frame number, which is when
 * summed mouse movement and stick values are passed on. The first fixture reads the record back
 * after closing it. The second does without a recorder, ticks a world instead and looks at where
 * the player's view points.
 */
#include "InputRecorder.h"
#include "WindowInput.h"
#include "WindowTestFiles.h"

#include "EngineMinimal.h"
#include "Launch/InputScript.h"
#include "quon/quonCharacter.h"

#include <gtest/gtest.h>

namespace
{
	SDL_Event KeyEvent(SDL_Keycode Keycode, bool bPressed, bool bRepeat = false)
	{
		SDL_Event Event{};
		Event.type = bPressed ? SDL_KEYDOWN : SDL_KEYUP;
		Event.key.keysym.sym = Keycode;
		Event.key.repeat = bRepeat ? 1 : 0;
		return Event;
	}

	SDL_Event MouseButtonEvent(uint8 Button, bool bPressed)
	{
		SDL_Event Event{};
		Event.type = bPressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
		Event.button.button = Button;
		return Event;
	}

	// Fills in the relative movement, which is what FWindowInput sums; the absolute position is
	// left out.
	SDL_Event MouseMotionEvent(int32 X, int32 Y)
	{
		SDL_Event Event{};
		Event.type = SDL_MOUSEMOTION;
		Event.motion.xrel = X;
		Event.motion.yrel = Y;
		return Event;
	}

	// No device has to be open: the instance id alone tells the sticks of different controllers
	// apart.
	SDL_Event ControllerAxisEvent(SDL_JoystickID InstanceId, SDL_GameControllerAxis Axis, int16 Value)
	{
		SDL_Event Event{};
		Event.type = SDL_CONTROLLERAXISMOTION;
		Event.caxis.which = InstanceId;
		Event.caxis.axis = static_cast<uint8>(Axis);
		Event.caxis.value = Value;
		return Event;
	}

	// SDL gives Which two meanings: a device index when a controller is added, but the instance id
	// when it is removed.
	SDL_Event ControllerDeviceEvent(uint32 Type, int32 Which)
	{
		SDL_Event Event{};
		Event.type = Type;
		Event.cdevice.which = Which;
		return Event;
	}

	FKey Key(const char* Name)
	{
		return FKey(FName(Name));
	}
}

class WindowInputTest : public testing::Test
{
protected:
	void SetUp() override
	{
		PlayerInput = NewObject<UPlayerInput>();
		// The fixture's plain pointer does not count as a reference for the garbage collector, so
		// the root set keeps the object until TearDown.
		PlayerInput->AddToRoot();
		// The settings object is shared by the whole process; TearDown puts this copy back so that
		// later tests see the former values.
		SavedAxisConfig = UInputSettings::Get()->AxisConfig;
		// A dead zone of 0.25, beyond which the stick runs in a straight line: a value v comes out
		// as (v - 0.25) / 0.75.
		const FInputAxisProperties Stick{ 0.25f, 1.f, 1.f, false };
		UInputSettings::Get()->AxisConfig = { { FName("Gamepad_LeftX"), Stick }, { FName("Gamepad_LeftY"), Stick } };
		std::string Error;
		// Opened last: a failure here skips the test body but not TearDown, which by now has both
		// the player input and the saved settings it needs.
		ASSERT_TRUE(Recorder.Open(RecordPath, Error)) << Error;
	}

	void TearDown() override
	{
		PlayerInput->RemoveFromRoot();
		UInputSettings::Get()->AxisConfig = SavedAxisConfig;
	}

	// The lines of the record, comments left out.
	std::vector<std::string> RecordedEvents()
	{
		std::string Error;
		// The recorder is closed before the file is read, so that the text is complete. Call this
		// after the last event of a test.
		EXPECT_TRUE(Recorder.Close(0, Error)) << Error;
		std::vector<std::string> Lines;
		std::istringstream Text(ReadTextFile(RecordPath));
		for (std::string Line; std::getline(Text, Line);)
		{
			if (!Line.empty() && Line[0] != '#')
			{
				Lines.push_back(Line);
			}
		}
		return Lines;
	}

	// TestFilePath asks gtest for the running test, which is already known when the fixture is
	// constructed, so tests do not share a file.
	const std::string RecordPath = TestFilePath(".input");
	FInputRecorder Recorder;
	// Holds a pointer to Recorder, which must therefore stay declared above it, to be built
	// earlier and destroyed later.
	FWindowInput Input{ &Recorder };
	UPlayerInput* PlayerInput = nullptr;
	TArray<FInputAxisConfigEntry> SavedAxisConfig;
};

// Of the five events on frame 3 two are recorded; the middle button is dropped like Tab, because
// neither has an engine key name. W is released on frame 4 and the left button is not, hence the
// different IsPressed results.
TEST_F(WindowInputTest, KeysAndButtonsReachThePlayerInputAndTheRecordOnTheirFrame)
{
	Input.HandleEvent(KeyEvent(SDLK_w, true), 3, PlayerInput);
	Input.HandleEvent(KeyEvent(SDLK_w, true, true), 3, PlayerInput);
	Input.HandleEvent(KeyEvent(SDLK_TAB, true), 3, PlayerInput);
	Input.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true), 3, PlayerInput);
	Input.HandleEvent(MouseButtonEvent(SDL_BUTTON_MIDDLE, true), 3, PlayerInput);
	Input.EndFrameInput(3, PlayerInput);
	Input.HandleEvent(KeyEvent(SDLK_w, false), 4, PlayerInput);
	Input.EndFrameInput(4, PlayerInput);

	EXPECT_FALSE(PlayerInput->IsPressed(Key("W")));
	EXPECT_TRUE(PlayerInput->IsPressed(Key("LeftMouseButton")));
	// Repeats, unknown keys and a frame without mouse movement leave no trace.
	EXPECT_EQ(RecordedEvents(), (std::vector<std::string>{ "3 down W", "3 down LeftMouseButton", "4 up W" }));
}

// Frame 7 sums to 3 + 4 = 7 across and -2 - 1 = -3 down. On frame 8 the horizontal sum is 0 and
// gets no line, and the silent frame 9 shows that EndFrameInput clears the sums.
TEST_F(WindowInputTest, MouseMovementIsSummedIntoOneAxisValuePerFrame)
{
	Input.HandleEvent(MouseMotionEvent(3, -2), 7, PlayerInput);
	Input.HandleEvent(MouseMotionEvent(4, -1), 7, PlayerInput);
	Input.EndFrameInput(7, PlayerInput);
	Input.HandleEvent(MouseMotionEvent(0, 5), 8, PlayerInput);
	Input.EndFrameInput(8, PlayerInput);
	Input.EndFrameInput(9, PlayerInput);
	EXPECT_EQ(RecordedEvents(), (std::vector<std::string>{ "7 axis MouseX 7", "7 axis MouseY -3", "8 axis MouseY 5" }));
}

TEST_F(WindowInputTest, TheLeftStickIsFedAndRecordedOnEveryFrameItLiesOutsideItsDeadZone)
{
	// Full right and full up; the right stick is not the game's.
	Input.HandleEvent(ControllerAxisEvent(4, SDL_CONTROLLER_AXIS_LEFTX, 32767), 0, PlayerInput);
	// SDL counts up as negative, the engine as positive. 32768 / 32767 would be slightly more than
	// 1, yet the record must say 1.
	Input.HandleEvent(ControllerAxisEvent(4, SDL_CONTROLLER_AXIS_LEFTY, -32768), 0, PlayerInput);
	Input.HandleEvent(ControllerAxisEvent(4, SDL_CONTROLLER_AXIS_RIGHTX, 20000), 0, PlayerInput);
	Input.EndFrameInput(0, PlayerInput);
	// Held: no events, the same values.
	Input.EndFrameInput(1, PlayerInput);
	// Back to just inside the dead zone across, half down.
	Input.HandleEvent(ControllerAxisEvent(4, SDL_CONTROLLER_AXIS_LEFTX, -8000), 2, PlayerInput);
	// -8000 / 32767 is about -0.244, inside the dead zone of 0.25, so X gets no line. Y is
	// recorded as the raw 16384 / 32767 with its sign turned, not rescaled by the dead zone.
	Input.HandleEvent(ControllerAxisEvent(4, SDL_CONTROLLER_AXIS_LEFTY, 16384), 2, PlayerInput);
	Input.EndFrameInput(2, PlayerInput);
	EXPECT_EQ(RecordedEvents(), (std::vector<std::string>{ "0 axis Gamepad_LeftX 1", "0 axis Gamepad_LeftY 1", "1 axis Gamepad_LeftX 1",
									"1 axis Gamepad_LeftY 1", "2 axis Gamepad_LeftY -0.500015259" }));
}

TEST_F(WindowInputTest, ThePlayerInputGetsTheSticksOfAllControllersAndNotThatOfAPulledOne)
{
	UInputSettings* Settings = UInputSettings::Get();
	const TArray<FInputAxisKeyMapping> SavedAxisMappings = Settings->AxisMappings;
	// One mapping with scale 1, so that the bound axis value is the stick's value after the dead
	// zone and nothing else.
	Settings->AxisMappings = { { FName("MoveForward"), Key("Gamepad_LeftY"), 1.f } };
	UInputComponent* InputComponent = NewObject<UInputComponent>(PlayerInput);
	InputComponent->AxisBindings.Add(FInputAxisBinding(FName("MoveForward")));
	// Ends the frame and then runs the input stack, which is what carries the fed stick value
	// through the mapping into the binding.
	const auto MoveForwardAfterFrame = [&](int32 Frame) {
		Input.EndFrameInput(Frame, PlayerInput);
		PlayerInput->ProcessInputStack({ InputComponent }, 1.f / 60.f, false);
		return InputComponent->AxisBindings[0].AxisValue;
	};

	// No such device: nothing is opened, nothing breaks.
	Input.HandleEvent(ControllerDeviceEvent(SDL_CONTROLLERDEVICEADDED, 99), 0, PlayerInput);
	// The sticks are added before the dead zone applies: 0.50002 twice is held to a full 1. Taken
	// one by one, they would give about 0.333 each and 0.667 together.
	Input.HandleEvent(ControllerAxisEvent(1, SDL_CONTROLLER_AXIS_LEFTY, -16384), 0, PlayerInput);
	Input.HandleEvent(ControllerAxisEvent(2, SDL_CONTROLLER_AXIS_LEFTY, -16384), 0, PlayerInput);
	// Two sticks half up make one full push; past the dead zone of 0.25 it runs from 0 to 1.
	EXPECT_FLOAT_EQ(MoveForwardAfterFrame(0), 1.f);
	// The pulled controller sends no event that centres its stick, so the removal itself must take
	// its share away. One stick is left, at about 0.333.
	Input.HandleEvent(ControllerDeviceEvent(SDL_CONTROLLERDEVICEREMOVED, 2), 1, PlayerInput);
	EXPECT_FLOAT_EQ(MoveForwardAfterFrame(1), (16384.f / 32767.f - 0.25f) / 0.75f);
	Input.HandleEvent(ControllerDeviceEvent(SDL_CONTROLLERDEVICEREMOVED, 1), 2, PlayerInput);
	EXPECT_EQ(MoveForwardAfterFrame(2), 0.f);
	// Put back here because the fixture's TearDown restores AxisConfig but not AxisMappings.
	Settings->AxisMappings = SavedAxisMappings;
}

// Both calls must accept a null player input. What no player input received must not be in the
// record either, or a replay would do more than the run did.
TEST_F(WindowInputTest, WithoutAPlayerInputNothingIsFedOrRecorded)
{
	Input.HandleEvent(KeyEvent(SDLK_w, true), 0, nullptr);
	Input.HandleEvent(MouseMotionEvent(3, 3), 0, nullptr);
	Input.EndFrameInput(0, nullptr);
	EXPECT_TRUE(RecordedEvents().empty());
}

// The mouse turns the real player's view through the project's mappings.
class WindowMouseLookTest : public testing::Test
{
protected:
	void SetUp() override
	{
		UInputSettings* Settings = UInputSettings::Get();
		SavedAxisMappings = Settings->AxisMappings;
		// MouseY keeps SDL's sign, negative for upward, so the scale of -1 makes an upward
		// movement a positive LookUp.
		Settings->AxisMappings = {
			{ FName("Turn"), Key("MouseX"), 1.f },
			{ FName("LookUp"), Key("MouseY"), -1.f },
		};
		World = UWorld::CreateWorld(FName("MouseLookWorld"));
		World->BeginPlay();
		Player = World->SpawnActor<AquonCharacter>(AquonCharacter::StaticClass(), FVector(0.f, 0.f, 100.f), FRotator());
		Controller = World->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector(), FRotator());
		// The tests feed this same object through FWindowInput, so the movement is waiting in the
		// controller when the world ticks.
		Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
		World->SetFirstPlayerController(Controller);
		Controller->Possess(Player);
	}

	void TearDown() override
	{
		World->DestroyWorld();
		// Clears away the objects of the destroyed world before the next test builds its own.
		CollectGarbage();
		UInputSettings::Get()->AxisMappings = SavedAxisMappings;
	}

	// A null recorder means that nothing is recorded. The order matters: EndFrameInput hands over
	// the summed movement, the tick turns the view by it, and the direction is read after that.
	FVector ViewDirectionAfterMoving(int32 MotionX, int32 MotionY)
	{
		FWindowInput Input(nullptr);
		Input.HandleEvent(MouseMotionEvent(MotionX, MotionY), 0, Controller->PlayerInput);
		Input.EndFrameInput(0, Controller->PlayerInput);
		World->Tick(1.f / 60.f);
		return World->GetPlayerViewTransform().GetRotation().Vector();
	}

	UWorld* World = nullptr;
	AquonCharacter* Player = nullptr;
	APlayerController* Controller = nullptr;
	TArray<FInputAxisKeyMapping> SavedAxisMappings;
};

TEST_F(WindowMouseLookTest, MovingTheMouseUpLooksUp)
{
	const FVector Before = World->GetPlayerViewTransform().GetRotation().Vector();
	// SDL reports a movement up the screen as negative y.
	const FVector After = ViewDirectionAfterMoving(0, -20);
	// The direction has length 1, so Z is the sine of the pitch; from level, 0.1 is a little under
	// 6 degrees.
	EXPECT_GT(After.Z, Before.Z + 0.1f);
}

TEST_F(WindowMouseLookTest, MovingTheMouseRightTurnsRight)
{
	const FVector After = ViewDirectionAfterMoving(20, 0);
	// Y is the engine's right.
	EXPECT_GT(After.Y, 0.1f);
}
