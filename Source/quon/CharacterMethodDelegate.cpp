/*
 * Forwards the player character's input bindings to the engine's weak-object helpers. The input
 * component is dereferenced without a check, so callers must pass one that exists.
 */
#include "quon/CharacterMethodDelegate.h"

FInputActionBinding& BindCharacterAction(UInputComponent* InputComponent, FName ActionName, EInputEvent KeyEvent, AquonCharacter* Character,
	void (AquonCharacter::*Handler)())
{
	return BindWeakObjectAction(*InputComponent, ActionName, KeyEvent, Character, Handler);
}

FInputAxisBinding& BindCharacterAxis(UInputComponent* InputComponent, FName AxisName, AquonCharacter* Character, void (AquonCharacter::*Handler)(float))
{
	return BindWeakObjectAxis(*InputComponent, AxisName, Character, Handler);
}
