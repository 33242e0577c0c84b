/*
 * Checks how FWindowKeyMap turns SDL keycodes and mouse buttons into engine key names. A mapped
 * key must have the exact expected name, and EKeys must know that name too. Input the engine has
 * no key for must give the none name, which lets a caller drop it.
 */
#include "WindowKeyMap.h"

#include "GameFramework/PlayerInput.h"

#include <SDL_mouse.h>

#include <gtest/gtest.h>

namespace
{
	struct FKeycodeCase
	{
		SDL_Keycode Keycode;
		const char* ExpectedName;
	};

	// The keys the game's input settings map, and the ends of each range.
	const FKeycodeCase KeycodeCases[] = {
		{ SDLK_w, "W" },
		{ SDLK_a, "A" },
		{ SDLK_s, "S" },
		{ SDLK_d, "D" },
		{ SDLK_z, "Z" },
		{ SDLK_SPACE, "SpaceBar" },
		{ SDLK_RETURN, "Enter" },
		{ SDLK_KP_ENTER, "Enter" },
		{ SDLK_ESCAPE, "Escape" },
		{ SDLK_LEFT, "Left" },
		{ SDLK_RIGHT, "Right" },
		{ SDLK_UP, "Up" },
		{ SDLK_DOWN, "Down" },
		{ SDLK_0, "Zero" },
		{ SDLK_9, "Nine" },
		{ SDLK_F1, "F1" },
		{ SDLK_F12, "F12" },
	};
}

TEST(WindowKeyMapTest, KeysMapToTheEngineNames)
{
	for (const FKeycodeCase& Case : KeycodeCases)
	{
		const FName Name = FWindowKeyMap::KeyNameForKeycode(Case.Keycode);
		EXPECT_EQ(Name.ToUtf8(), Case.ExpectedName) << "keycode " << Case.Keycode;
		EXPECT_TRUE(EKeys::IsKnownKeyName(Name)) << Case.ExpectedName;
	}
}

TEST(WindowKeyMapTest, EveryLetterAndDigitIsAKnownKey)
{
	// Counting up works because SDL's keycodes for letters and digits are their consecutive ASCII
	// codes.
	for (SDL_Keycode Keycode = SDLK_a; Keycode <= SDLK_z; ++Keycode)
	{
		EXPECT_TRUE(EKeys::IsKnownKeyName(FWindowKeyMap::KeyNameForKeycode(Keycode))) << "keycode " << Keycode;
	}
	for (SDL_Keycode Keycode = SDLK_0; Keycode <= SDLK_9; ++Keycode)
	{
		EXPECT_TRUE(EKeys::IsKnownKeyName(FWindowKeyMap::KeyNameForKeycode(Keycode))) << "keycode " << Keycode;
	}
}

TEST(WindowKeyMapTest, KeysTheEngineDoesNotKnowHaveNoName)
{
	// F13 lies just past the last mapped function key, and the keypad's 5 must not pass for the
	// digit Five.
	for (const SDL_Keycode Keycode : { SDLK_TAB, SDLK_LSHIFT, SDLK_F13, SDLK_KP_5, SDLK_UNKNOWN })
	{
		EXPECT_TRUE(FWindowKeyMap::KeyNameForKeycode(Keycode).IsNone()) << "keycode " << Keycode;
	}
}

TEST(WindowKeyMapTest, MouseButtons)
{
	EXPECT_EQ(FWindowKeyMap::KeyNameForMouseButton(SDL_BUTTON_LEFT).ToUtf8(), "LeftMouseButton");
	EXPECT_EQ(FWindowKeyMap::KeyNameForMouseButton(SDL_BUTTON_RIGHT).ToUtf8(), "RightMouseButton");
	// These are real buttons without an engine name, so they must give none and not a neighbour's
	// name.
	EXPECT_TRUE(FWindowKeyMap::KeyNameForMouseButton(SDL_BUTTON_MIDDLE).IsNone());
	EXPECT_TRUE(FWindowKeyMap::KeyNameForMouseButton(SDL_BUTTON_X1).IsNone());
}
