#pragma once

#include "Components/ActorComponent.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/WeakObjectMethodDelegate.h"

enum EInputEvent : uint8
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

using FInputActionHandlerSignature = TDelegate<void()>;
using FInputActionHandlerWithKeySignature = TDelegate<void(FKey)>;
using FInputAxisHandlerSignature = TDelegate<void(float)>;

// A handler bound by a script: an object and a function name.
struct FScriptDelegate
{
	FWeakObjectPtr Object;
	FName FunctionName;

	bool IsBound() const { return Object.IsValid() && !FunctionName.IsNone(); }
};

// One of three handlers of an action: without arguments, with the key, or a script's.
struct FInputActionUnifiedDelegate
{
	FInputActionUnifiedDelegate() = default;
	FInputActionUnifiedDelegate(const FInputActionUnifiedDelegate& Other) = default;
	FInputActionUnifiedDelegate& operator=(const FInputActionUnifiedDelegate& Other) = default;

	// Whichever handler is set and safe to execute.
	bool IsBound() const;
	void Execute(const FKey& Key) const;

	FInputActionHandlerSignature& GetDelegateForManualSet() { return FuncDelegate; }
	const FInputActionHandlerSignature& GetDelegate() const { return FuncDelegate; }

	FInputActionHandlerSignature FuncDelegate;
	FInputActionHandlerWithKeySignature FuncDelegateWithKey;
	FScriptDelegate DynamicDelegate;
};

struct FInputAxisUnifiedDelegate
{
	bool IsBound() const;
	void Execute(float Value) const;

	FInputAxisHandlerSignature& GetDelegateForManualSet() { return FuncDelegate; }
	const FInputAxisHandlerSignature& GetDelegate() const { return FuncDelegate; }

	FInputAxisHandlerSignature FuncDelegate;
	FScriptDelegate DynamicDelegate;
};

struct FInputActionBinding
{
	FInputActionBinding() : bConsumeInput(true), bExecuteWhenPaused(false), bPaired(false) {}
	FInputActionBinding(FName InActionName, EInputEvent InKeyEvent)
		: bConsumeInput(true), bExecuteWhenPaused(false), ActionName(InActionName), KeyEvent(InKeyEvent), bPaired(false)
	{
	}

	uint8 bConsumeInput : 1;
	uint8 bExecuteWhenPaused : 1;
	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	uint8 bPaired : 1;
	FInputActionUnifiedDelegate ActionDelegate;
};

struct FInputAxisBinding
{
	FInputAxisBinding() : bConsumeInput(true), bExecuteWhenPaused(false) {}
	explicit FInputAxisBinding(FName InAxisName) : bConsumeInput(true), bExecuteWhenPaused(false), AxisName(InAxisName) {}

	uint8 bConsumeInput : 1;
	uint8 bExecuteWhenPaused : 1;
	FName AxisName;
	FInputAxisUnifiedDelegate AxisDelegate;
	float AxisValue = 0.f;
};

// The bindings of one actor's input: actions fired on key events, axes
// evaluated every frame.
class UInputComponent : public UActorComponent
{
	DECLARE_CLASS(UInputComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UInputComponent)

public:
	explicit UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Appends a copy and returns the stored copy. For a pressed or released
	// binding it walks the earlier bindings from last to first: at one of the
	// same action that is paired, the new one becomes paired and the walk
	// stops; at one with the opposite event, both become paired.
	FInputActionBinding& AppendActionBinding(const FInputActionBinding& Binding);
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	FInputActionBinding& GetActionBinding(int32 BindingIndex) { return ActionBindings[BindingIndex]; }
	const FInputActionBinding& GetActionBinding(int32 BindingIndex) const { return ActionBindings[BindingIndex]; }

	TArray<FInputAxisBinding> AxisBindings;

private:
	TArray<FInputActionBinding> ActionBindings;
};

// Appends a pressed-or-released binding of ActionName to Method on Object,
// which the binding holds weakly; returns the stored binding.
template <typename UserClass>
FInputActionBinding& BindWeakObjectAction(UInputComponent& Component, FName ActionName, EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Method)())
{
	FInputActionBinding Binding(ActionName, KeyEvent);
	BindWeakObjectMethod(Binding.ActionDelegate.GetDelegateForManualSet(), Object, Method);
	return Component.AppendActionBinding(Binding);
}

// Appends a binding of the axis AxisName to Method on Object, which the
// binding holds weakly; returns the stored binding.
template <typename UserClass>
FInputAxisBinding& BindWeakObjectAxis(UInputComponent& Component, FName AxisName, UserClass* Object, void (UserClass::*Method)(float))
{
	FInputAxisBinding Binding(AxisName);
	BindWeakObjectMethod(Binding.AxisDelegate.GetDelegateForManualSet(), Object, Method);
	Component.AxisBindings.Add(Binding);
	return Component.AxisBindings.Last();
}
