#include "WindowKeyMap.h"

#include <SDL_mouse.h>

#include <string>

namespace
{
	struct FKeycodeName
	{
		SDL_Keycode Keycode;
		const char* KeyName;
	};

	constexpr FKeycodeName NamedKeys[] = {
		{ SDLK_SPACE, "SpaceBar" },
		{ SDLK_RETURN, "Enter" },
		{ SDLK_KP_ENTER, "Enter" },
		{ SDLK_ESCAPE, "Escape" },
		{ SDLK_LEFT, "Left" },
		{ SDLK_RIGHT, "Right" },
		{ SDLK_UP, "Up" },
		{ SDLK_DOWN, "Down" },
	};

	constexpr const char* DigitNames[] = { "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine" };

	constexpr SDL_Keycode FunctionKeys[] = { SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4, SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12 };
}

FName FWindowKeyMap::KeyNameForKeycode(SDL_Keycode Keycode)
{
	// Letters go by the character on the key, so that "W" is the key marked W
	// whatever the keyboard layout.
	if (Keycode >= SDLK_a && Keycode <= SDLK_z)
	{
		return FName(std::string(1, static_cast<char>('A' + (Keycode - SDLK_a))).c_str());
	}
	if (Keycode >= SDLK_0 && Keycode <= SDLK_9)
	{
		return FName(DigitNames[Keycode - SDLK_0]);
	}
	for (int32 Index = 0; Index < static_cast<int32>(std::size(FunctionKeys)); ++Index)
	{
		if (FunctionKeys[Index] == Keycode)
		{
			return FName(std::string("F").append(std::to_string(Index + 1)).c_str());
		}
	}
	for (const FKeycodeName& Named : NamedKeys)
	{
		if (Named.Keycode == Keycode)
		{
			return FName(Named.KeyName);
		}
	}
	return NAME_None;
}

FName FWindowKeyMap::KeyNameForMouseButton(uint8 Button)
{
	switch (Button)
	{
	case SDL_BUTTON_LEFT:
		return FName("LeftMouseButton");
	case SDL_BUTTON_RIGHT:
		return FName("RightMouseButton");
	default:
		return NAME_None;
	}
}
