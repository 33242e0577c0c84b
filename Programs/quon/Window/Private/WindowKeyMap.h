#pragma once

#include "Name.h"

#include <SDL_keycode.h>

// The engine's name for a key or mouse button of the window, or NAME_None for
// one the engine does not know (those are not fed to the game).
struct FWindowKeyMap
{
	static FName KeyNameForKeycode(SDL_Keycode Keycode);
	// SDL's button numbers: SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, ...
	static FName KeyNameForMouseButton(uint8 Button);
};
