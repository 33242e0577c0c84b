#pragma once

#include "ShapeFrame.h"
#include "WindowPalette.h"

// Lit shapes are shaded by the sun; flat ones come out in their exact colour.
enum class EShapeShading : uint8
{
	Lit,
	Flat,
};

// The window's few shapes, drawn with OpenGL's fixed pipeline. Solid shapes
// are lit by one fixed sun, computed here, so that no GL lighting state is
// involved; shapes on the floor are flat and come out in their exact colour.
struct FGlShapes
{
	// Upright along the frame's Z axis, centred on its origin.
	static void DrawCapsule(const FShapeFrame& Frame, float Radius, float HalfHeight, FWindowColor Color, EShapeShading Shading = EShapeShading::Lit);
	static void DrawBox(const FShapeFrame& Frame, const FVector& HalfExtents, FWindowColor Color, EShapeShading Shading = EShapeShading::Lit);

	// Flat at Centre's height, unlit; Opacity below 1 blends with what lies below.
	static void DrawDisc(const FVector& Centre, float Radius, FWindowColor Color, float Opacity);
	static void DrawRing(const FVector& Centre, float InnerRadius, float OuterRadius, FWindowColor Color);

	// The share of a colour that a surface facing along Normal shows.
	static float Shade(const FVector& Normal);
};
