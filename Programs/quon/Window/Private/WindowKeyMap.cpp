/*
 * Turns SDL keycodes and mouse button numbers into the engine's key names. A keycode is tried as a
 * letter, then as a digit, then against the two tables by linear search, and NAME_None comes back
 * when nothing matches. No state is kept, so calls may come in any order.
 */
#include "WindowKeyMap.h"

#include "GameFramework/PlayerInput.h"

#include <SDL_mouse.h>

#include <iterator>

namespace
{
	struct FKeycodeKey
	{
		SDL_Keycode Keycode;
		const FKey* Key;
	};

	const FKeycodeKey NamedKeys[] = {
		{ SDLK_SPACE, &EKeys::SpaceBar },
		{ SDLK_RETURN, &EKeys::Enter },
		{ SDLK_KP_ENTER, &EKeys::Enter },
		{ SDLK_ESCAPE, &EKeys::Escape },
		{ SDLK_LEFT, &EKeys::Left },
		{ SDLK_RIGHT, &EKeys::Right },
		{ SDLK_UP, &EKeys::Up },
		{ SDLK_DOWN, &EKeys::Down },
	};

	constexpr SDL_Keycode FunctionKeys[] = { SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4, SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12 };
	// The tables are paired by index: SDLK_F5 at index 4 yields EKeys::FunctionKeys[4]. This
	// catches a difference in length, not in order.
	static_assert(std::size(FunctionKeys) == std::size(EKeys::FunctionKeys));
}

FName FWindowKeyMap::KeyNameForKeycode(SDL_Keycode Keycode)
{
	// Letters go by the character on the key, so that "W" is the key marked W
	// whatever the keyboard layout.
	if (Keycode >= SDLK_a && Keycode <= SDLK_z)
	{
		// SDL's letter keycodes are consecutive, so SDLK_c gives index 2.
		return EKeys::Letters[Keycode - SDLK_a].GetFName();
	}
	if (Keycode >= SDLK_0 && Keycode <= SDLK_9)
	{
		return EKeys::Digits[Keycode - SDLK_0].GetFName();
	}
	for (int32 Index = 0; Index < static_cast<int32>(std::size(FunctionKeys)); ++Index)
	{
		if (FunctionKeys[Index] == Keycode)
		{
			return EKeys::FunctionKeys[Index].GetFName();
		}
	}
	for (const FKeycodeKey& Named : NamedKeys)
	{
		if (Named.Keycode == Keycode)
		{
			return Named.Key->GetFName();
		}
	}
	return NAME_None;
}

FName FWindowKeyMap::KeyNameForMouseButton(uint8 Button)
{
	switch (Button)
	{
	case SDL_BUTTON_LEFT:
		return EKeys::LeftMouseButton.GetFName();
	case SDL_BUTTON_RIGHT:
		return EKeys::RightMouseButton.GetFName();
	default:
		return NAME_None;
	}
}
