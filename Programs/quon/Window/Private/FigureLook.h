#pragma once

#include "SceneSnapshot.h"

// How the window draws a character so that the fight stays in view: the
// camera follows close behind the player, whose body would hide what it
// faces, and a character near the camera would fill the whole view.
enum class EFigureLook : uint8
{
	// In its own colours, hiding what lies behind it.
	Solid,
	// The player: its body only where nothing else is drawn, and its outline.
	SeeThrough,
	// Near the camera, or in front of the player seen from it: only its outline.
	Outline,
	// Around the camera: not drawn (its shadow still is).
	Hidden,
};

struct FFigureLook
{
	// Closer than this to the camera, a capsule's surface would cross the near plane.
	static constexpr float CameraClearance = 20.f;
	// Closer than this, a capsule would hide much of the view.
	static constexpr float OutlineDistance = 120.f;

	// Player is the player's figure, if the player has one.
	static EFigureLook Choose(const FCharacterFigure& Figure, const FVector& Camera, const FCharacterFigure* Player);
};
