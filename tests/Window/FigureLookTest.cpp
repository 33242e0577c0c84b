/*
 * Checks how a figure is to be drawn, given the camera and the player: solid, outlined,
 * see-through or left out. The figures share one capsule size, radius 42 and half height 96, so
 * the outcome depends on position and on which figure is the player.
 */
#include "FigureLook.h"

#include <gtest/gtest.h>

namespace
{
	// The game's camera: 300 units behind the player's capsule centre, level with it.
	const FVector Camera(-300.f, 0.f, 96.f);

	FCharacterFigure Character(const FVector& Location, bool bIsPlayer = false)
	{
		FCharacterFigure Figure;
		Figure.Location = Location;
		Figure.Radius = 42.f;
		Figure.HalfHeight = 96.f;
		Figure.bIsPlayer = bIsPlayer;
		return Figure;
	}

	const FCharacterFigure Player = Character(FVector(0.f, 0.f, 96.f), true);

	struct FLookCase
	{
		const char* What;
		FVector Location;
		EFigureLook Expected;
	};
}

TEST(FigureLookTest, CharactersThatWouldHideTheFightAreOutlinedOrLeftOut)
{
	// The distances decide the cases. At (-160, 30) the centre is 30 off the line of sight, less
	// than the radius of 42, so the enemy covers it. At Y 55 beside the camera the surface is 55 -
	// 42 = 13 units away, and at Y 150 it is 108. For the centre at height 2 the upper cap is
	// centred at 2 + 96 - 42 = 56, and the camera at 96 is 40 above that, still inside the radius.
	const FLookCase Cases[] = {
		{ "an enemy the player faces, hidden behind it", FVector(264.f, 0.f, 96.f), EFigureLook::Solid },
		{ "an enemy at the player's side, a little ahead", FVector(20.f, 70.f, 96.f), EFigureLook::Solid },
		{ "an enemy beside the line of sight", FVector(-150.f, 200.f, 96.f), EFigureLook::Solid },
		{ "an enemy flying above the line of sight", FVector(-150.f, 0.f, 400.f), EFigureLook::Solid },
		{ "an enemy between the camera and the player", FVector(-160.f, 30.f, 96.f), EFigureLook::Outline },
		{ "an enemy touching the player's back", FVector(-84.f, 0.f, 96.f), EFigureLook::Outline },
		{ "an enemy off the line of sight but next to the camera", FVector(-300.f, 150.f, 96.f), EFigureLook::Outline },
		{ "an enemy the camera is inside", FVector(-300.f, 0.f, 96.f), EFigureLook::Hidden },
		{ "an enemy whose surface the near plane would cut", FVector(-300.f, 55.f, 96.f), EFigureLook::Hidden },
		{ "an enemy the camera is inside, in its upper cap", FVector(-300.f, 0.f, 2.f), EFigureLook::Hidden },
	};
	for (const FLookCase& Case : Cases)
	{
		EXPECT_EQ(FFigureLook::Choose(Character(Case.Location), Camera, &Player), Case.Expected) << Case.What;
	}
}

TEST(FigureLookTest, ThePlayerIsSeeThroughUnlessTheCameraIsInsideIt)
{
	EXPECT_EQ(FFigureLook::Choose(Player, Camera, &Player), EFigureLook::SeeThrough);
	// The player's upper cap is centred at height 96 + 54 = 150, so this camera is 30 units from
	// its centre and inside the 42 radius.
	EXPECT_EQ(FFigureLook::Choose(Player, FVector(0.f, 30.f, 150.f), &Player), EFigureLook::Hidden);
}

TEST(FigureLookTest, WithoutAPlayerOnlyNearnessToTheCameraCounts)
{
	const FCharacterFigure OnTheSightLine = Character(FVector(-50.f, 0.f, 96.f));
	// The same figure and camera are tried with and without a player. It is 250 units from the
	// camera, so nearness plays no part and the line of sight alone makes the difference.
	EXPECT_EQ(FFigureLook::Choose(OnTheSightLine, Camera, &Player), EFigureLook::Outline);
	EXPECT_EQ(FFigureLook::Choose(OnTheSightLine, Camera, nullptr), EFigureLook::Solid);
}
