/*
 * Turns key and axis events into calls of bound handlers. InputKey and InputAxis gather events by
 * key name; once a frame ProcessInputStack offers them to the input components from the top of the
 * stack down, then clears what belonged to that frame. For each component the calls are collected
 * first and run afterwards, and the keys it consumed are hidden from the components below. The
 * mappings from keys to action and axis names come from the shared UInputSettings.
 */
#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"

#include <cmath>
#include <span>
#include <unordered_map>

const FKey EKeys::Letters[26] = {
	FKey(FName("A")), FKey(FName("B")), FKey(FName("C")), FKey(FName("D")), FKey(FName("E")), FKey(FName("F")), FKey(FName("G")),
	FKey(FName("H")), FKey(FName("I")), FKey(FName("J")), FKey(FName("K")), FKey(FName("L")), FKey(FName("M")), FKey(FName("N")),
	FKey(FName("O")), FKey(FName("P")), FKey(FName("Q")), FKey(FName("R")), FKey(FName("S")), FKey(FName("T")), FKey(FName("U")),
	FKey(FName("V")), FKey(FName("W")), FKey(FName("X")), FKey(FName("Y")), FKey(FName("Z")),
};
const FKey EKeys::Digits[10] = {
	FKey(FName("Zero")), FKey(FName("One")), FKey(FName("Two")), FKey(FName("Three")), FKey(FName("Four")),
	FKey(FName("Five")), FKey(FName("Six")), FKey(FName("Seven")), FKey(FName("Eight")), FKey(FName("Nine")),
};
const FKey EKeys::FunctionKeys[12] = {
	FKey(FName("F1")), FKey(FName("F2")), FKey(FName("F3")), FKey(FName("F4")), FKey(FName("F5")), FKey(FName("F6")),
	FKey(FName("F7")), FKey(FName("F8")), FKey(FName("F9")), FKey(FName("F10")), FKey(FName("F11")), FKey(FName("F12")),
};
const FKey EKeys::SpaceBar(FName("SpaceBar"));
const FKey EKeys::Enter(FName("Enter"));
const FKey EKeys::Escape(FName("Escape"));
const FKey EKeys::Left(FName("Left"));
const FKey EKeys::Right(FName("Right"));
const FKey EKeys::Up(FName("Up"));
const FKey EKeys::Down(FName("Down"));
const FKey EKeys::LeftMouseButton(FName("LeftMouseButton"));
const FKey EKeys::RightMouseButton(FName("RightMouseButton"));
const FKey EKeys::MouseX(FName("MouseX"));
const FKey EKeys::MouseY(FName("MouseY"));
const FKey EKeys::Gamepad_LeftX(FName("Gamepad_LeftX"));
const FKey EKeys::Gamepad_LeftY(FName("Gamepad_LeftY"));

namespace
{
	// The known keys in the order they were added, and whether each is an axis. Being in the map
	// at all is what makes a key name valid.
	struct FKeyTable
	{
		TArray<FKey> Keys;
		std::unordered_map<FName, bool> IsAxisByName;

		void Add(const FKey& Key, bool bIsAxis)
		{
			Keys.Add(Key);
			IsAxisByName[Key.KeyName] = bIsAxis;
		}
	};

	FKeyTable BuildKeyTable()
	{
		FKeyTable Table;
		for (const std::span<const FKey> Row : { std::span<const FKey>(EKeys::Letters), std::span<const FKey>(EKeys::Digits), std::span<const FKey>(EKeys::FunctionKeys) })
		{
			for (const FKey& Key : Row)
			{
				Table.Add(Key, false);
			}
		}
		for (const FKey* Key : { &EKeys::SpaceBar, &EKeys::Enter, &EKeys::Escape, &EKeys::Left, &EKeys::Right, &EKeys::Up, &EKeys::Down,
				 &EKeys::LeftMouseButton, &EKeys::RightMouseButton })
		{
			Table.Add(*Key, false);
		}
		// These 4 axes join the 48 letters, digits and function keys and the 9 single buttons, 61
		// keys in all. A new key constant has to be added to one of these lists too, or IsValid
		// rejects it.
		for (const FKey* Key : { &EKeys::MouseX, &EKeys::MouseY, &EKeys::Gamepad_LeftX, &EKeys::Gamepad_LeftY })
		{
			Table.Add(*Key, true);
		}
		return Table;
	}

	const FKeyTable& GetKeyTable()
	{
		// Built on the first call and then kept. The table copies the key constants above, so the
		// first call has to come after they are constructed.
		static const FKeyTable Table = BuildKeyTable();
		return Table;
	}

	// Handler calls gathered for one component. The delegates are copies, so
	// that a handler that changes the component's bindings cannot pull a
	// delegate out from under the call in progress.
	struct FActionCall
	{
		FInputActionUnifiedDelegate Delegate;
		FKey Key;
	};

	struct FAxisCall
	{
		FInputAxisUnifiedDelegate Delegate;
		float Value = 0.f;
	};
}

bool FKey::IsValid() const
{
	return EKeys::IsKnownKeyName(KeyName);
}

bool FKey::IsAxis() const
{
	const FKeyTable& Table = GetKeyTable();
	const auto Found = Table.IsAxisByName.find(KeyName);
	// An unknown key name counts as no axis rather than as an error.
	return Found != Table.IsAxisByName.end() && Found->second;
}

const TArray<FKey>& EKeys::GetAllKeys()
{
	return GetKeyTable().Keys;
}

bool EKeys::IsKnownKeyName(FName KeyName)
{
	return GetKeyTable().IsAxisByName.contains(KeyName);
}

// Shapes the magnitude alone and puts the sign back at the end. With a dead zone of 0.25, an
// exponent of 2 and a sensitivity of 1, a raw -0.625 becomes (0.625 - 0.25) / 0.75 = 0.5, then
// 0.25, and leaves as -0.25, or as 0.25 when inverted, provided the cap is not lower.
float FInputAxisProperties::Apply(float RawValue) const
{
	if (IsInDeadZone(RawValue))
	{
		return 0.f;
	}
	float Magnitude = FMath::Abs(RawValue);
	// Skipped when they change nothing, so that a key without a dead zone or
	// curve passes its value exactly.
	if (DeadZone > 0.f)
	{
		// Stretches the rest of the range so that the value rises from 0 at the edge of the dead
		// zone instead of jumping, while 1 still gives 1.
		Magnitude = (Magnitude - DeadZone) / (1.f - DeadZone);
	}
	if (Exponent != 1.f)
	{
		// A negative base with a fractional exponent would give NaN, which is why the sign is kept
		// out until copysign.
		Magnitude = std::pow(Magnitude, Exponent);
	}
	// Raw values are not limited to 1, as summed mouse movement shows, so a power of one can grow
	// very large. The cap comes before the sensitivity, which can still raise the result above it.
	Magnitude = FMath::Min(Magnitude, MaxShapedMagnitude);
	const float Value = std::copysign(Magnitude, RawValue) * Sensitivity;
	return bInvert ? -Value : Value;
}

UInputSettings::UInputSettings(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

UInputSettings* UInputSettings::Get()
{
	// The settings live in the class's default object, so all callers read and change the same
	// mappings.
	return UInputSettings::StaticClass()->GetDefaultObject<UInputSettings>();
}

const FInputAxisProperties* UInputSettings::FindAxisProperties(const FKey& Key) const
{
	for (const FInputAxisConfigEntry& Entry : AxisConfig)
	{
		if (Entry.AxisKeyName == Key.KeyName)
		{
			// The first entry for a key wins. The pointer reaches into AxisConfig and holds only
			// until that array changes.
			return &Entry.AxisProperties;
		}
	}
	return nullptr;
}

UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

// Only a change of state counts, so a release of a key that is not down is dropped as well, for
// example one that arrives after FlushPressedKeys.
void UPlayerInput::InputKey(const FKey& Key, bool bPressed)
{
	FKeyState& State = KeyStates[Key.KeyName];
	// A press of a key already down is the platform's key repeat, not a new press.
	if (bPressed == State.bDown)
	{
		return;
	}
	State.bDown = bPressed;
	// Counted rather than read from bDown, so that a tap that starts and ends within one frame
	// still reaches both its pressed and its released handlers.
	int32& EventCount = bPressed ? State.PressCount : State.ReleaseCount;
	++EventCount;
}

void UPlayerInput::InputAxis(const FKey& Key, float Value)
{
	// Mouse movement arrives in several events per frame; the frame sees their sum.
	KeyStates[Key.KeyName].AnalogValue += Value;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
	const FKeyState* State = FindKeyState(Key);
	return State && State->bDown;
}

const UPlayerInput::FKeyState* UPlayerInput::FindKeyState(const FKey& Key) const
{
	const auto Found = KeyStates.find(Key.KeyName);
	return Found == KeyStates.end() ? nullptr : &Found->second;
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputStack, float /*DeltaTime*/, bool bGamePaused)
{
	TArray<FName> ConsumedKeys;
	// The last component in the stack comes first and so has first claim on the keys.
	for (int32 StackIndex = InputStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		if (UInputComponent* InputComponent = InputStack[StackIndex])
		{
			ProcessInputComponent(*InputComponent, bGamePaused, ConsumedKeys);
		}
	}
	// Runs even for an empty stack, or old presses would pile up and fire once a component
	// appears.
	EndFrame();
}

// One component's share of a frame. Every binding reads the key states before
// any handler runs, so a handler cannot change what the component's other
// bindings see.
class UPlayerInput::FComponentCalls
{
public:
	// Keeps a reference to the caller's list of consumed keys, so the object must not outlive that
	// list, and the list must not grow until collecting is done.
	FComponentCalls(const UPlayerInput& InPlayerInput, const TArray<FName>& InConsumedKeys)
		: PlayerInput(InPlayerInput), Settings(*UInputSettings::Get()), ConsumedKeys(InConsumedKeys)
	{
	}

	void CollectActionCalls(const UInputComponent& InputComponent, bool bGamePaused);
	void CollectAxisCalls(UInputComponent& InputComponent, bool bGamePaused);
	const TArray<FName>& GetKeysToConsume() const { return KeysToConsume; }
	void Execute() const;

private:
	const FKeyState* ReadKey(const FKey& Key, bool bConsumeInput);
	void CollectActionCallsOfBinding(const FInputActionBinding& Binding);
	static int32 CountKeyEvents(const FKeyState& State, EInputEvent KeyEvent);
	float ReadAxisValue(const FInputAxisBinding& Binding);
	float ReadAxisKeyValue(const FKeyState& State, const FKey& Key) const;

	const UPlayerInput& PlayerInput;
	const UInputSettings& Settings;
	// Keys consumed by the components above.
	const TArray<FName>& ConsumedKeys;
	// Keys consumed here stay visible to this component's other bindings and
	// are hidden only from the components below it.
	TArray<FName> KeysToConsume;
	TArray<FActionCall> ActionCalls;
	TArray<FAxisCall> AxisCalls;
};

const UPlayerInput::FKeyState* UPlayerInput::FComponentCalls::ReadKey(const FKey& Key, bool bConsumeInput)
{
	// A key consumed higher up reads like one with no state: neither its events nor its held value
	// get through. Only a key that has a state can be consumed.
	const FKeyState* State = ConsumedKeys.Contains(Key.KeyName) ? nullptr : PlayerInput.FindKeyState(Key);
	if (State && bConsumeInput)
	{
		KeysToConsume.AddUnique(Key.KeyName);
	}
	return State;
}

void UPlayerInput::FComponentCalls::CollectActionCalls(const UInputComponent& InputComponent, bool bGamePaused)
{
	for (int32 BindingIndex = 0; BindingIndex < InputComponent.GetNumActionBindings(); ++BindingIndex)
	{
		const FInputActionBinding& Binding = InputComponent.GetActionBinding(BindingIndex);
		// A silent binding reads no key, so it consumes none either.
		if (!bGamePaused || Binding.bExecuteWhenPaused)
		{
			CollectActionCallsOfBinding(Binding);
		}
	}
}

void UPlayerInput::FComponentCalls::CollectActionCallsOfBinding(const FInputActionBinding& Binding)
{
	// An action may be mapped to several keys, and each one is read. Two presses of one key in a
	// frame give two calls, both carrying that key.
	for (const FInputActionKeyMapping& Mapping : Settings.ActionMappings)
	{
		if (Mapping.ActionName != Binding.ActionName)
		{
			continue;
		}
		if (const FKeyState* State = ReadKey(Mapping.Key, Binding.bConsumeInput))
		{
			const int32 EventCount = CountKeyEvents(*State, Binding.KeyEvent);
			for (int32 EventIndex = 0; EventIndex < EventCount; ++EventIndex)
			{
				ActionCalls.Add(FActionCall{ Binding.ActionDelegate, Mapping.Key });
			}
		}
	}
}

int32 UPlayerInput::FComponentCalls::CountKeyEvents(const FKeyState& State, EInputEvent KeyEvent)
{
	switch (KeyEvent)
	{
	case IE_Pressed:
		return State.PressCount;
	case IE_Released:
		return State.ReleaseCount;
	// Bindings to other kinds of key event never fire, though they still consume their keys if
	// they ask to.
	default:
		return 0;
	}
}

void UPlayerInput::FComponentCalls::CollectAxisCalls(UInputComponent& InputComponent, bool bGamePaused)
{
	for (FInputAxisBinding& Binding : InputComponent.AxisBindings)
	{
		// A binding silenced by the pause still gets its call, with 0, and reads no key.
		const float Value = bGamePaused && !Binding.bExecuteWhenPaused ? 0.f : ReadAxisValue(Binding);
		// Stored on the binding as well, so the value is there even when no handler is bound.
		Binding.AxisValue = Value;
		AxisCalls.Add(FAxisCall{ Binding.AxisDelegate, Value });
	}
}

float UPlayerInput::FComponentCalls::ReadAxisValue(const FInputAxisBinding& Binding)
{
	float Value = 0.f;
	for (const FInputAxisKeyMapping& Mapping : Settings.AxisMappings)
	{
		if (Mapping.AxisName != Binding.AxisName)
		{
			continue;
		}
		if (const FKeyState* State = ReadKey(Mapping.Key, Binding.bConsumeInput))
		{
			// Keys mapped to one axis add up without a clamp. Two held keys with scales 1 and -1
			// cancel to 0, while a held key and a stick at 0.5, both with scale 1 and no shaping,
			// give 1.5.
			Value += ReadAxisKeyValue(*State, Mapping.Key) * Mapping.Scale;
		}
	}
	return Value;
}

float UPlayerInput::FComponentCalls::ReadAxisKeyValue(const FKeyState& State, const FKey& Key) const
{
	// A held button counts as 1 and an axis key brings its analog value, so one sum serves both
	// kinds.
	const float KeyValue = (State.bDown ? 1.f : 0.f) + State.AnalogValue;
	const FInputAxisProperties* Properties = Settings.FindAxisProperties(Key);
	return Properties ? Properties->Apply(KeyValue) : KeyValue;
}

void UPlayerInput::FComponentCalls::Execute() const
{
	// Action handlers run before axis handlers, so an axis handler already sees what this frame's
	// presses changed, though its own value was read earlier.
	for (const FActionCall& Call : ActionCalls)
	{
		if (Call.Delegate.IsBound())
		{
			Call.Delegate.Execute(Call.Key);
		}
	}
	for (const FAxisCall& Call : AxisCalls)
	{
		if (Call.Delegate.IsBound())
		{
			Call.Delegate.Execute(Call.Value);
		}
	}
}

void UPlayerInput::ProcessInputComponent(UInputComponent& InputComponent, bool bGamePaused, TArray<FName>& ConsumedKeys) const
{
	FComponentCalls Calls(*this, ConsumedKeys);
	Calls.CollectActionCalls(InputComponent, bGamePaused);
	Calls.CollectAxisCalls(InputComponent, bGamePaused);
	// Handed on only after both collections, since ReadKey looks at this list: adding sooner would
	// hide a key from this component's own axis bindings after an action binding consumed it.
	for (const FName& KeyName : Calls.GetKeysToConsume())
	{
		ConsumedKeys.AddUnique(KeyName);
	}
	Calls.Execute();
}

void UPlayerInput::EndFrame()
{
	for (auto It = KeyStates.begin(); It != KeyStates.end();)
	{
		FKeyState& State = It->second;
		State.PressCount = 0;
		State.ReleaseCount = 0;
		// Analog values do not carry over, so a stick held still has to be reported again each
		// frame.
		State.AnalogValue = 0.f;
		// A held key keeps its entry with zero counts, so it goes on feeding its axes without
		// firing its action again. Others are erased, and erase returns the next entry to visit.
		It = State.bDown ? std::next(It) : KeyStates.erase(It);
	}
}

void UPlayerInput::FlushPressedKeys()
{
	// No release is counted for the keys dropped here, so released handlers do not run. A key
	// still held down counts as newly pressed at its next press event.
	KeyStates.clear();
}
