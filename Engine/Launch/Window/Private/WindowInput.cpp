/*
 * Turns SDL events into key and axis input for the player and mirrors them to the recorder.
 * HandleEvent passes keys and buttons on at once but only sums mouse motion, so EndFrameInput must
 * follow once the frame's events are handled.
 */
#include "WindowInput.h"

#include "InputRecorder.h"
#include "WindowKeyMap.h"

#include "GameFramework/PlayerInput.h"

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
		// Motions of 3, 5 and -2 in one frame become a single axis value of 6.
		MotionX += Event.motion.xrel;
		MotionY += Event.motion.yrel;
		break;
	default:
		break;
	}
}

void FWindowInput::EndFrameInput(int32 Frame, UPlayerInput* PlayerInput)
{
	FeedAxis(FName("MouseX"), MouseXValue(MotionX), Frame, PlayerInput);
	FeedAxis(FName("MouseY"), MouseYValue(MotionY), Frame, PlayerInput);
	// Cleared even when PlayerInput is null, so movement made without a player does not spill into
	// a later frame.
	MotionX = 0;
	MotionY = 0;
}

void FWindowInput::FeedKey(FName KeyName, bool bPressed, int32 Frame, UPlayerInput* PlayerInput)
{
	// Input that reaches no player is not recorded either, which keeps the script equal to what
	// was played.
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
		Recorder->RecordAxis(Frame, KeyName, Value);
	}
}
