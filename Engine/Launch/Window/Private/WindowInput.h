#pragma once

#include "Name.h"

#include <SDL_events.h>

class FInputRecorder;
class UPlayerInput;

// Hands the window's keys, mouse buttons and mouse movement to the local
// player's input under the engine's key names, and to the recorder on the
// frame they take effect.
class FWindowInput
{
public:
	// Recorder may be null: nothing is recorded then.
	explicit FWindowInput(FInputRecorder* InRecorder) : Recorder(InRecorder) {}

	// Key and mouse events of the coming frame; other events are left alone.
	void HandleEvent(const SDL_Event& Event, int32 Frame, UPlayerInput* PlayerInput);
	// The frame's mouse movement, summed, as the values of "MouseX" and "MouseY".
	void EndFrameInput(int32 Frame, UPlayerInput* PlayerInput);

	// The analog values for a mouse movement in window pixels (SDL's y grows downward).
	static float MouseXValue(int32 MotionX) { return static_cast<float>(MotionX); }
	// The engine adds pitch input to the view as it comes, and "LookUp" maps
	// "MouseY" at scale -1: moving the mouse up, which SDL reports as a
	// negative motion, must give a negative value for the view to turn up.
	static float MouseYValue(int32 MotionY) { return static_cast<float>(MotionY); }

private:
	void FeedKey(FName KeyName, bool bPressed, int32 Frame, UPlayerInput* PlayerInput);
	void FeedAxis(FName KeyName, float Value, int32 Frame, UPlayerInput* PlayerInput);

	FInputRecorder* Recorder = nullptr;
	int32 MotionX = 0;
	int32 MotionY = 0;
};
