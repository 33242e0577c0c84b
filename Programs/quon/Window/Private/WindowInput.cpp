/*
 * Translates SDL events into the engine's key and axis input and records what it feeds.
 * HandleEvent passes keys and buttons on at once, but only gathers mouse motion and stick
 * positions; EndFrameInput then feeds those as one value per axis, so it belongs after the frame's
 * events. Controllers and LeftSticks share SDL's instance ids as keys.
 */
#include "WindowInput.h"

#include "InputRecorder.h"
#include "WindowKeyMap.h"

#include "GameFramework/PlayerInput.h"

FWindowInput::~FWindowInput()
{
	// SDL's handles have to be closed before its controller subsystem shuts down.
	CloseControllers();
}

void FWindowInput::CloseControllers()
{
	for (const auto& [InstanceId, Controller] : Controllers)
	{
		SDL_GameControllerClose(Controller);
	}
	Controllers.clear();
	LeftSticks.clear();
}

void FWindowInput::HandleEvent(const SDL_Event& Event, int32 Frame, UPlayerInput* PlayerInput)
{
	switch (Event.type)
	{
	case SDL_KEYDOWN:
	case SDL_KEYUP:
		// A held key's repeats are no new presses.
		if (Event.key.repeat == 0)
		{
			FeedKey(FWindowKeyMap::KeyNameForKeycode(Event.key.keysym.sym), Event.type == SDL_KEYDOWN, Frame, PlayerInput);
		}
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		FeedKey(FWindowKeyMap::KeyNameForMouseButton(Event.button.button), Event.type == SDL_MOUSEBUTTONDOWN, Frame, PlayerInput);
		break;
	case SDL_MOUSEMOTION:
		// Several motion events can arrive in one frame; steps of 3 and 4 pixels count as 7.
		MotionX += Event.motion.xrel;
		MotionY += Event.motion.yrel;
		break;
	case SDL_CONTROLLERDEVICEADDED:
		// For an added device SDL puts a device index in this field, for a removed one the
		// instance id.
		OpenController(Event.cdevice.which);
		break;
	case SDL_CONTROLLERDEVICEREMOVED:
		CloseController(Event.cdevice.which);
		break;
	case SDL_CONTROLLERAXISMOTION:
		MoveStick(Event.caxis);
		break;
	default:
		break;
	}
}

void FWindowInput::EndFrameInput(int32 Frame, UPlayerInput* PlayerInput)
{
	FeedAxis(EKeys::MouseX.GetFName(), MouseXValue(MotionX), Frame, PlayerInput);
	FeedAxis(EKeys::MouseY.GetFName(), MouseYValue(MotionY), Frame, PlayerInput);
	// Motion is a per-frame amount and starts again from zero, even when there was no PlayerInput
	// to take it. Stick positions stay, because SDL reports a stick only when it moves.
	MotionX = 0;
	MotionY = 0;
	FStickPosition Sum;
	for (const auto& [InstanceId, Stick] : LeftSticks)
	{
		Sum.X += Stick.X;
		Sum.Y += Stick.Y;
	}
	// Two sticks at 0.8 and 0.7 add up to 1.5 and are fed as 1, so several controllers push no
	// harder than one.
	FeedStickAxis(EKeys::Gamepad_LeftX.GetFName(), FMath::Clamp(Sum.X, -1.f, 1.f), Frame, PlayerInput);
	FeedStickAxis(EKeys::Gamepad_LeftY.GetFName(), FMath::Clamp(Sum.Y, -1.f, 1.f), Frame, PlayerInput);
}

void FWindowInput::OpenController(int32 DeviceIndex)
{
	// A device gone again before its event came cannot be opened; it sends no input either.
	SDL_GameController* Controller = SDL_GameControllerOpen(DeviceIndex);
	if (!Controller)
	{
		return;
	}
	const SDL_JoystickID InstanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Controller));
	// SDL counts opens; a controller reported twice is held once.
	if (!Controllers.emplace(InstanceId, Controller).second)
	{
		SDL_GameControllerClose(Controller);
	}
}

void FWindowInput::CloseController(SDL_JoystickID InstanceId)
{
	// A controller pulled with its stick pushed must not leave the player walking.
	LeftSticks.erase(InstanceId);
	const auto Found = Controllers.find(InstanceId);
	if (Found != Controllers.end())
	{
		SDL_GameControllerClose(Found->second);
		Controllers.erase(Found);
	}
}

void FWindowInput::MoveStick(const SDL_ControllerAxisEvent& Event)
{
	if (Event.axis == SDL_CONTROLLER_AXIS_LEFTX)
	{
		// The first movement creates the entry, with the other axis at its start value.
		LeftSticks[Event.which].X = StickXValue(Event.value);
	}
	else if (Event.axis == SDL_CONTROLLER_AXIS_LEFTY)
	{
		LeftSticks[Event.which].Y = StickYValue(Event.value);
	}
}

void FWindowInput::FeedKey(FName KeyName, bool bPressed, int32 Frame, UPlayerInput* PlayerInput)
{
	// Keys without an engine name, and keys pressed while there is no PlayerInput, are neither fed
	// nor recorded.
	if (KeyName.IsNone() || !PlayerInput)
	{
		return;
	}
	PlayerInput->InputKey(FKey(KeyName), bPressed);
	if (Recorder)
	{
		Recorder->RecordKey(Frame, KeyName, bPressed);
	}
}

void FWindowInput::FeedAxis(FName KeyName, float Value, int32 Frame, UPlayerInput* PlayerInput)
{
	if (Value == 0.f || !PlayerInput)
	{
		return;
	}
	PlayerInput->InputAxis(FKey(KeyName), Value);
	if (Recorder)
	{
		// The recorder gets the value just fed, after scaling, clamping and the dead zone, so the
		// script holds what the game received.
		Recorder->RecordAxis(Frame, KeyName, Value);
	}
}

void FWindowInput::FeedStickAxis(FName KeyName, float Value, int32 Frame, UPlayerInput* PlayerInput)
{
	const FInputAxisProperties* Properties = UInputSettings::Get()->FindAxisProperties(FKey(KeyName));
	// Tested on the clamped sum of the sticks, not on each stick. An axis without properties has
	// no dead zone here.
	if (Properties && Properties->IsInDeadZone(Value))
	{
		return;
	}
	FeedAxis(KeyName, Value, Frame, PlayerInput);
}
