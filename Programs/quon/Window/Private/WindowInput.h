#pragma once

#include "Math/UnrealMathUtility.h"
#include "Name.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>

class FInputRecorder;
class UPlayerInput;

// Hands the window's keys, mouse buttons, mouse movement and game controllers'
// left sticks to the local player's input under the engine's key names, and
// to the recorder on the frame they take effect.
class FWindowInput
{
public:
	// Recorder may be null: nothing is recorded then.
	explicit FWindowInput(FInputRecorder* InRecorder) : Recorder(InRecorder) {}
	~FWindowInput();
	FWindowInput(const FWindowInput&) = delete;
	FWindowInput& operator=(const FWindowInput&) = delete;

	// Key, mouse and game controller events of the coming frame; other events
	// are left alone. A controller is opened when SDL reports it plugged in
	// (those present at start included) and closed when it is pulled.
	void HandleEvent(const SDL_Event& Event, int32 Frame, UPlayerInput* PlayerInput);
	// The frame's mouse movement, summed, as the values of "MouseX" and
	// "MouseY"; the left sticks' positions, summed, as "Gamepad_LeftX" and
	// "Gamepad_LeftY" on every frame they lie outside their keys' dead zones.
	void EndFrameInput(int32 Frame, UPlayerInput* PlayerInput);
	// Before SDL's game controller subsystem quits, which frees the controllers itself.
	void CloseControllers();

	// The analog values for a mouse movement in window pixels (SDL's y grows downward).
	static float MouseXValue(int32 MotionX) { return static_cast<float>(MotionX); }
	// The engine adds pitch input to the view as it comes, and "LookUp" maps
	// "MouseY" at scale -1: moving the mouse up, which SDL reports as a
	// negative motion, must give a negative value for the view to turn up.
	static float MouseYValue(int32 MotionY) { return static_cast<float>(MotionY); }
	// SDL's stick axes run from -32768 to 32767, its y downward; the engine's
	// stick keys run from -1 to 1, "Gamepad_LeftY" upward.
	static float StickXValue(int16 AxisValue) { return FMath::Max(static_cast<float>(AxisValue) / 32767.f, -1.f); }
	static float StickYValue(int16 AxisValue) { return -StickXValue(AxisValue); }

private:
	struct FStickPosition
	{
		float X = 0.f;
		float Y = 0.f;
	};

	void OpenController(int32 DeviceIndex);
	void CloseController(SDL_JoystickID InstanceId);
	void MoveStick(const SDL_ControllerAxisEvent& Event);
	void FeedKey(FName KeyName, bool bPressed, int32 Frame, UPlayerInput* PlayerInput);
	void FeedAxis(FName KeyName, float Value, int32 Frame, UPlayerInput* PlayerInput);
	// A stick at rest is never quite centred: within the key's dead zone it is not fed.
	void FeedStickAxis(FName KeyName, float Value, int32 Frame, UPlayerInput* PlayerInput);

	FInputRecorder* Recorder = nullptr;
	int32 MotionX = 0;
	int32 MotionY = 0;
	std::map<SDL_JoystickID, SDL_GameController*> Controllers;
	// Kept from one axis event to the next: a held stick sends nothing until it moves.
	std::map<SDL_JoystickID, FStickPosition> LeftSticks;
};
