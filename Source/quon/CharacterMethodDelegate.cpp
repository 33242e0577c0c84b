#include "quon/CharacterMethodDelegate.h"

namespace
{
	// Builds the delegate in a holder of its own first, so that the binding
	// record receives it through the copy operation, handle and all.
	template <typename... ParamTypes>
	void BindCharacterMethod(TDelegate<void(ParamTypes...)>& Target, AquonCharacter* Character, void (AquonCharacter::*Handler)(ParamTypes...))
	{
		TDelegate<void(ParamTypes...)> Temporary;
		new (Temporary) CharacterMethodDelegate<void(ParamTypes...)>(Character, Handler, FDelegateHandle(FDelegateHandle::GenerateNewHandle));
		Temporary.GetInstance()->CreateCopy(Target);
	}
}

FInputActionBinding& BindCharacterAction(UInputComponent* InputComponent, FName ActionName, EInputEvent KeyEvent, AquonCharacter* Character,
	void (AquonCharacter::*Handler)())
{
	FInputActionBinding Binding(ActionName, KeyEvent);
	BindCharacterMethod(Binding.ActionDelegate.GetDelegateForManualSet(), Character, Handler);
	return InputComponent->AppendActionBinding(Binding);
}

FInputAxisBinding& BindCharacterAxis(UInputComponent* InputComponent, FName AxisName, AquonCharacter* Character, void (AquonCharacter::*Handler)(float))
{
	FInputAxisBinding Binding(AxisName);
	BindCharacterMethod(Binding.AxisDelegate.GetDelegateForManualSet(), Character, Handler);
	InputComponent->AxisBindings.Add(Binding);
	return InputComponent->AxisBindings.Last();
}
