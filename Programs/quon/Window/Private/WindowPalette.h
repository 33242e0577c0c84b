#pragma once

#include "CoreTypes.h"

struct FWindowColor
{
	uint8 R = 0;
	uint8 G = 0;
	uint8 B = 0;

	constexpr FWindowColor() = default;
	constexpr FWindowColor(uint8 InR, uint8 InG, uint8 InB) : R(InR), G(InG), B(InB) {}
	constexpr bool operator==(const FWindowColor& Other) const = default;
};

// Every colour the window draws in. Flat surfaces (sky, floor, the energy bar)
// come out of the renderer exactly as written here, which lets the screenshot
// check look for them; lit surfaces are these colours scaled by their shading.
struct FWindowPalette
{
	static constexpr FWindowColor Sky{ 34, 40, 54 };
	static constexpr FWindowColor Floor{ 86, 96, 82 };
	static constexpr FWindowColor FloorGrid{ 112, 124, 104 };
	static constexpr FWindowColor Player{ 60, 140, 240 };
	static constexpr FWindowColor Enemy{ 220, 62, 48 };
	static constexpr FWindowColor PlayerOutline{ 170, 215, 255 };
	static constexpr FWindowColor EnemyOutline{ 255, 150, 130 };
	static constexpr FWindowColor Visor{ 24, 24, 30 };
	static constexpr FWindowColor EnergySource{ 250, 210, 60 };
	static constexpr FWindowColor HudPanel{ 16, 18, 24 };
	static constexpr FWindowColor EnergyBar{ 72, 212, 112 };
	static constexpr FWindowColor EnergyBarEmpty{ 52, 30, 30 };
	static constexpr FWindowColor HudText{ 240, 240, 240 };
};
