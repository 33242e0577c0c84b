/*
 * Builds capsules, boxes, discs and rings vertex by vertex in immediate mode. A solid's points
 * start in its own frame; on the way to OpenGL each is moved into the world and its colour is
 * scaled by the sunlight on its normal, unless flat shading is asked for. Discs and rings skip the
 * frame and take world positions directly. Nothing here sets matrices, depth or blending, so the
 * caller must have set them up before drawing.
 */
#include "GlShapes.h"

#include <SDL_opengl.h>

#include <vector>

namespace
{
	constexpr int32 RoundSegments = 48;
	constexpr int32 CapsuleSegments = 20;
	constexpr int32 HemisphereRings = 6;
	constexpr float Ambient = 0.45f;

	const FVector& SunDirection()
	{
		// Points from the surface towards the sun, and is normalised once so that the dot product
		// in Shade is a plain cosine.
		static const FVector Direction = FVector(-0.5f, 0.35f, 0.8f).GetSafeNormal();
		return Direction;
	}

	void ShapeVertex(const FShapeFrame& Frame, const FVector& Local, const FVector& LocalNormal, FWindowColor Color, EShapeShading Shading)
	{
		// The light is worked out from the world normal, so a turning figure keeps its bright side
		// towards the sun. The colour must be set before glVertex3f, which takes the current one.
		const float Shade = Shading == EShapeShading::Lit ? FGlShapes::Shade(Frame.ToWorldDirection(LocalNormal)) : 1.f;
		glColor3f(Color.R / 255.f * Shade, Color.G / 255.f * Shade, Color.B / 255.f * Shade);
		const FVector World = Frame.ToWorld(Local);
		glVertex3f(World.X, World.Y, World.Z);
	}

	void FlatColor(FWindowColor Color, float Opacity)
	{
		glColor4f(Color.R / 255.f, Color.G / 255.f, Color.B / 255.f, Opacity);
	}

	FVector CirclePoint(int32 Segment, int32 Segments)
	{
		// The remainder makes the last point of a loop use angle 0 again, exactly the first point,
		// so rounding leaves no crack where the shape closes.
		const float Angle = 2.f * PI * static_cast<float>(Segment % Segments) / static_cast<float>(Segments);
		return FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.f);
	}

	// One ring of the capsule's outline: its height and radius, and the
	// outward normal in the plane through the axis.
	struct FProfilePoint
	{
		float Z;
		float Radius;
		float NormalOut;
		float NormalUp;
	};

	// Bottom pole to top pole; the straight side lies between the two rings at the equators.
	std::vector<FProfilePoint> CapsuleProfile(float Radius, float HalfHeight)
	{
		// HalfHeight includes the round cap. With Radius 34 and HalfHeight 88 the cap centres lie
		// at -54 and 54, and the 14 rings run from -88 up to 88.
		const float SideHalfLength = FMath::Max(HalfHeight - Radius, 0.f);
		std::vector<FProfilePoint> Profile;
		for (const float CapCentre : { -SideHalfLength, SideHalfLength })
		{
			const float FirstAngle = CapCentre < 0.f ? -0.5f * PI : 0.f;
			for (int32 Ring = 0; Ring <= HemisphereRings; ++Ring)
			{
				const float Angle = FirstAngle + 0.5f * PI * static_cast<float>(Ring) / static_cast<float>(HemisphereRings);
				const float Out = FMath::Cos(Angle);
				const float Up = FMath::Sin(Angle);
				Profile.push_back(FProfilePoint{ CapCentre + Radius * Up, Radius * Out, Out, Up });
			}
		}
		return Profile;
	}
}

float FGlShapes::Shade(const FVector& Normal)
{
	// Expects a unit normal. A surface facing away from the sun keeps 0.45; one facing straight up
	// has a cosine of about 0.795 and gets 0.45 + 0.55 * 0.795, about 0.89.
	return Ambient + (1.f - Ambient) * FMath::Max(FVector::DotProduct(Normal, SunDirection()), 0.f);
}

void FGlShapes::DrawCapsule(const FShapeFrame& Frame, float Radius, float HalfHeight, FWindowColor Color, EShapeShading Shading)
{
	const std::vector<FProfilePoint> Profile = CapsuleProfile(Radius, HalfHeight);
	for (size_t Index = 0; Index + 1 < Profile.size(); ++Index)
	{
		const FProfilePoint& Lower = Profile[Index];
		const FProfilePoint& Upper = Profile[Index + 1];
		glBegin(GL_QUAD_STRIP);
		for (int32 Segment = 0; Segment <= CapsuleSegments; ++Segment)
		{
			const FVector Around = CirclePoint(Segment, CapsuleSegments);
			for (const FProfilePoint* Point : { &Upper, &Lower })
			{
				// Around is a unit vector and the two factors are a cosine and a sine, so the
				// normal already has length 1.
				const FVector Normal = Around * Point->NormalOut + FVector(0.f, 0.f, Point->NormalUp);
				ShapeVertex(Frame, Around * Point->Radius + FVector(0.f, 0.f, Point->Z), Normal, Color, Shading);
			}
		}
		glEnd();
	}
}

void FGlShapes::DrawBox(const FShapeFrame& Frame, const FVector& HalfExtents, FWindowColor Color, EShapeShading Shading)
{
	// Each face: its outward normal and two axes spanning it.
	const FVector Faces[6][3] = {
		{ FVector(1, 0, 0), FVector(0, 1, 0), FVector(0, 0, 1) },
		{ FVector(-1, 0, 0), FVector(0, 0, 1), FVector(0, 1, 0) },
		{ FVector(0, 1, 0), FVector(0, 0, 1), FVector(1, 0, 0) },
		{ FVector(0, -1, 0), FVector(1, 0, 0), FVector(0, 0, 1) },
		{ FVector(0, 0, 1), FVector(1, 0, 0), FVector(0, 1, 0) },
		{ FVector(0, 0, -1), FVector(0, 1, 0), FVector(1, 0, 0) },
	};
	// In each row of Faces the first axis crossed with the second gives the normal, so this one
	// corner order winds all six faces alike. Swapping a row's axes would turn that face round.
	constexpr float Corners[4][2] = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } };
	glBegin(GL_QUADS);
	for (const auto& Face : Faces)
	{
		for (const auto& Corner : Corners)
		{
			const FVector Unit = Face[0] + Face[1] * Corner[0] + Face[2] * Corner[1];
			// The product is taken per component: corner (1, -1, -1) with half extents (10, 20,
			// 30) lands at (10, -20, -30). The normal stays unscaled.
			ShapeVertex(Frame, Unit * HalfExtents, Face[0], Color, Shading);
		}
	}
	glEnd();
}

void FGlShapes::DrawDisc(const FVector& Centre, float Radius, FWindowColor Color, float Opacity)
{
	// Opacity only sets the alpha; it has an effect only while the caller has blending enabled.
	FlatColor(Color, Opacity);
	glBegin(GL_TRIANGLE_FAN);
	glVertex3f(Centre.X, Centre.Y, Centre.Z);
	for (int32 Segment = 0; Segment <= RoundSegments; ++Segment)
	{
		const FVector Point = Centre + CirclePoint(Segment, RoundSegments) * Radius;
		glVertex3f(Point.X, Point.Y, Point.Z);
	}
	glEnd();
}

void FGlShapes::DrawRing(const FVector& Centre, float InnerRadius, float OuterRadius, FWindowColor Color)
{
	FlatColor(Color, 1.f);
	glBegin(GL_QUAD_STRIP);
	for (int32 Segment = 0; Segment <= RoundSegments; ++Segment)
	{
		const FVector Around = CirclePoint(Segment, RoundSegments);
		const FVector Outer = Centre + Around * OuterRadius;
		const FVector Inner = Centre + Around * InnerRadius;
		glVertex3f(Outer.X, Outer.Y, Outer.Z);
		glVertex3f(Inner.X, Inner.Y, Inner.Z);
	}
	glEnd();
}
