#pragma once

#include "CoreUObject.h"

#include <map>

class UInputComponent;

// A key, mouse button, mouse axis or gamepad axis, by the names the input
// settings use ("W", "SpaceBar", "LeftMouseButton", "MouseX", "Gamepad_LeftY", ...).
struct FKey
{
	FKey() = default;
	explicit FKey(FName InKeyName) : KeyName(InKeyName) {}

	bool IsValid() const;
	// Analog keys give a value per frame instead of being held.
	bool IsAxis() const;
	FName GetFName() const { return KeyName; }
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }

	FName KeyName;
};

// Every key the engine knows, by the one spelling of its name.
namespace EKeys
{
	// A to Z.
	extern const FKey Letters[26];
	// The digit keys above the letters, Zero to Nine.
	extern const FKey Digits[10];
	// F1 to F12.
	extern const FKey FunctionKeys[12];
	extern const FKey SpaceBar;
	extern const FKey Enter;
	extern const FKey Escape;
	extern const FKey Left;
	extern const FKey Right;
	extern const FKey Up;
	extern const FKey Down;
	extern const FKey LeftMouseButton;
	extern const FKey RightMouseButton;
	// The analog keys: the mouse's movement and the left stick.
	extern const FKey MouseX;
	extern const FKey MouseY;
	extern const FKey Gamepad_LeftX;
	extern const FKey Gamepad_LeftY;

	const TArray<FKey>& GetAllKeys();
	bool IsKnownKeyName(FName KeyName);
}

struct FInputActionKeyMapping
{
	FName ActionName;
	FKey Key;
};

struct FInputAxisKeyMapping
{
	FName AxisName;
	FKey Key;
	float Scale = 1.f;
};

// How an analog key's raw value for a frame (mouse counts, a stick's -1..1)
// is shaped before the mappings scale it.
struct FInputAxisProperties
{
	// Values nearer 0 than this count as 0; beyond it the value is stretched
	// back to run from 0 at the dead zone to 1 at 1.
	float DeadZone = 0.f;
	float Sensitivity = 1.f;
	// Raises the value's size to this power, keeping its sign.
	float Exponent = 1.f;
	bool bInvert = false;

	// The largest size the dead zone and exponent leave, that of the largest
	// raw value the program takes (2^20), so that a dead zone near 1 with a
	// steep exponent cannot turn one mouse count into an infinite turn.
	static constexpr float MaxShapedMagnitude = 1048576.f;

	bool IsInDeadZone(float RawValue) const { return FMath::Abs(RawValue) < DeadZone; }
	// Dead zone, exponent, sensitivity and inversion, in that order.
	float Apply(float RawValue) const;
};

struct FInputAxisConfigEntry
{
	FName AxisKeyName;
	FInputAxisProperties AxisProperties;
};

// The project's key mappings, read from "[/Script/Engine.InputSettings]" of
// Config/DefaultInput.ini.
class UInputSettings : public UObject
{
	DECLARE_CLASS(UInputSettings, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DECLARE_CLASS_CONFIG("Input")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UInputSettings)

public:
	explicit UInputSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The process's settings: the class default object.
	static UInputSettings* Get();

	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;
	// At most one entry per analog key; keys without one pass their values as they come.
	TArray<FInputAxisConfigEntry> AxisConfig;

	const FInputAxisProperties* FindAxisProperties(const FKey& Key) const;
};

// The state of the local player's keys, fed by the window or an input script,
// and the dispatch of that state to input components.
class UPlayerInput : public UObject
{
	DECLARE_CLASS(UPlayerInput, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPlayerInput)

public:
	explicit UPlayerInput(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A digital key went down (pressed) or up (released).
	void InputKey(const FKey& Key, bool bPressed);
	// An analog key's value for the coming frame only (mouse movement).
	void InputAxis(const FKey& Key, float Value);
	bool IsPressed(const FKey& Key) const;

	// Each axis binding's handler is called once with the summed value of its
	// mapped keys (each shaped by its axis properties, then times its scale), each action binding once for every
	// press (or release) of a mapped key since the last frame; while paused,
	// actions do not fire and axes get 0.0, unless bExecuteWhenPaused. Every
	// call is preceded by asking the delegate whether it is safe to execute.
	// The stack is walked from top (last) to bottom; a consumed key does not
	// reach the components below.
	void ProcessInputStack(const TArray<UInputComponent*>& InputStack, float DeltaTime, bool bGamePaused);

	// Forgets presses and releases not yet dispatched and all held keys.
	void FlushPressedKeys();

private:
	struct FKeyState
	{
		bool bDown = false;
		int32 PressCount = 0;
		int32 ReleaseCount = 0;
		float AnalogValue = 0.f;
	};

	class FComponentCalls;

	const FKeyState* FindKeyState(const FKey& Key) const;
	// Dispatches one component's bindings; keys its bindings consume join ConsumedKeys.
	void ProcessInputComponent(UInputComponent& InputComponent, bool bGamePaused, TArray<FName>& ConsumedKeys) const;
	// Presses, releases and analog values count for one processed frame only.
	void EndFrame();

	std::map<FName, FKeyState> KeyStates;
};
