#pragma once

#include "quon/quonCharacter.h"

#include "UObject/WeakObjectMethodDelegate.h"

// Binds one input handler to the player character, held weakly: a binding
// never keeps the character alive, and the engine stops calling a handler once
// its character is pending kill, unreachable or gone.
template <typename FuncType>
using CharacterMethodDelegate = TWeakObjectMethodDelegate<AquonCharacter, FuncType>;

// Appends a pressed-or-released binding of ActionName to Handler on Character; returns the stored binding.
FInputActionBinding& BindCharacterAction(UInputComponent* InputComponent, FName ActionName, EInputEvent KeyEvent, AquonCharacter* Character,
	void (AquonCharacter::*Handler)());
// Appends a binding of the axis AxisName to Handler on Character; returns the stored binding.
FInputAxisBinding& BindCharacterAxis(UInputComponent* InputComponent, FName AxisName, AquonCharacter* Character, void (AquonCharacter::*Handler)(float));
