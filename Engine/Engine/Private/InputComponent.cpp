#include "Components/InputComponent.h"

// A script handler names a reflected function, and this engine's objects
// expose no callable functions; so only the native handlers can be called,
// and a binding with nothing but a script handler counts as unbound.

bool FInputActionUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound() || FuncDelegateWithKey.IsBound();
}

void FInputActionUnifiedDelegate::Execute(const FKey& Key) const
{
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute();
	}
	else if (FuncDelegateWithKey.IsBound())
	{
		FuncDelegateWithKey.Execute(Key);
	}
}

bool FInputAxisUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound();
}

void FInputAxisUnifiedDelegate::Execute(float Value) const
{
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute(Value);
	}
}

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
}

FInputActionBinding& UInputComponent::AppendActionBinding(const FInputActionBinding& Binding)
{
	const int32 NewIndex = ActionBindings.Add(Binding);
	FInputActionBinding& NewBinding = ActionBindings[NewIndex];
	if (NewBinding.KeyEvent != IE_Pressed && NewBinding.KeyEvent != IE_Released)
	{
		return NewBinding;
	}

	// A pressed and a released binding of one action are handled as a pair,
	// so that a key's release goes where its press went.
	const EInputEvent PairedEvent = NewBinding.KeyEvent == IE_Pressed ? IE_Released : IE_Pressed;
	for (int32 BindingIndex = NewIndex - 1; BindingIndex >= 0; --BindingIndex)
	{
		FInputActionBinding& Earlier = ActionBindings[BindingIndex];
		if (Earlier.ActionName != NewBinding.ActionName)
		{
			continue;
		}
		if (Earlier.bPaired)
		{
			NewBinding.bPaired = true;
			break;
		}
		if (Earlier.KeyEvent == PairedEvent)
		{
			Earlier.bPaired = true;
			NewBinding.bPaired = true;
		}
	}
	return NewBinding;
}
