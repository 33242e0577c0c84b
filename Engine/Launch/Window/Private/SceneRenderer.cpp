/*
 * Draws one frame of a scene snapshot with fixed-function OpenGL. Draw clears the viewport, loads
 * the camera matrices, paints the floor and its marks without depth testing, then draws markers
 * and characters with it. Characters are built from nested frames, so a body's lift and pitch
 * carry its visor and arms along. The renderer keeps no state of its own between frames; what it
 * draws comes from the snapshot, the poses and constants.
 */
#include "SceneRenderer.h"

#include "GlShapes.h"
#include "WindowPalette.h"

#include <SDL_opengl.h>

namespace
{
	FWindowColor Darkened(FWindowColor Color, float Share)
	{
		// Share must lie between 0 and 1 for the products to fit a uint8; fractions are cut off.
		return FWindowColor(static_cast<uint8>(Color.R * Share), static_cast<uint8>(Color.G * Share), static_cast<uint8>(Color.B * Share));
	}

	// Side is 1 for the right arm and -1 for the left, as Y points right. With HalfHeight 90 the
	// arm is 72 long: its box is centred 36 out with a half-length of 36, so it spans 0 to 72 from
	// the shoulder.
	void DrawArm(const FShapeFrame& Body, const FCharacterFigure& Figure, float Side, const FRotator& Direction, FWindowColor Color)
	{
		const float Length = Figure.HalfHeight * 0.8f;
		const float Thickness = Figure.Radius * 0.22f;
		const FShapeFrame Shoulder = Body.Child(FVector(0.f, Side * Figure.Radius * 1.05f, Figure.HalfHeight * 0.35f), Direction);
		// The arm runs along the shoulder frame's X axis, from the shoulder out.
		FGlShapes::DrawBox(Shoulder.Child(FVector(Length * 0.5f, 0.f, 0.f), FRotator()), FVector(Length * 0.5f, Thickness, Thickness), Color);
	}
}

void FSceneRenderer::Draw(const FSceneSnapshot& Snapshot, const std::vector<FCharacterPose>& Poses, int32 ViewportWidth, int32 ViewportHeight) const
{
	glViewport(0, 0, ViewportWidth, ViewportHeight);
	glClearColor(FWindowPalette::Sky.R / 255.f, FWindowPalette::Sky.G / 255.f, FWindowPalette::Sky.B / 255.f, 1.f);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	SetUpCamera(Snapshot, ViewportWidth, ViewportHeight);

	// The floor and what lies on it go down first, in painter's order, so
	// that nothing on the floor flickers against it.
	glDisable(GL_DEPTH_TEST);
	// With culling off, the floor shows whichever way its corners wind; the view matrix mirrors
	// the engine's left-handed axes, which reverses winding.
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	DrawFloor();
	DrawFloorMarks(Snapshot);
	// The solid shapes that follow are drawn opaque and sorted by the depth buffer, so they need
	// no blending and no drawing order.
	glDisable(GL_BLEND);

	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LESS);
	for (const FVector& Location : Snapshot.EnergySources)
	{
		DrawEnergySourceMarker(Location);
	}
	// Figures and poses are paired by index; if the lists differ in length, the surplus entries
	// are not drawn.
	for (size_t Index = 0; Index < Snapshot.Characters.size() && Index < Poses.size(); ++Index)
	{
		DrawCharacter(Snapshot.Characters[Index], Poses[Index]);
	}
	glDisable(GL_DEPTH_TEST);
}

void FSceneRenderer::BuildProjectionMatrix(float FieldOfView, float AspectRatio, float OutMatrix[16])
{
	// The clamp keeps the tangent finite and above zero. At 90 degrees the half angle is 45, so
	// ScaleX is 1, and a 16:9 viewport gives a vertical scale of about 1.78.
	const float HalfAngle = FMath::DegreesToRadians(FMath::Clamp(FieldOfView, 5.f, 170.f) * 0.5f);
	const float ScaleX = 1.f / std::tan(HalfAngle);
	for (int32 Index = 0; Index < 16; ++Index)
	{
		OutMatrix[Index] = 0.f;
	}
	OutMatrix[0] = ScaleX;
	OutMatrix[5] = ScaleX * AspectRatio;
	// These two entries map eye depth to OpenGL's -1 to 1 range, and the -1 at index 11 makes w
	// the distance ahead. With the clip planes at 10 and 30000, a point at z = -10 gets clip z of
	// -10 and w of 10, so depth -1; one at z = -30000 gets depth 1.
	OutMatrix[10] = (FarClip + NearClip) / (NearClip - FarClip);
	OutMatrix[11] = -1.f;
	OutMatrix[14] = 2.f * FarClip * NearClip / (NearClip - FarClip);
}

void FSceneRenderer::BuildViewMatrix(const FTransform& View, float OutMatrix[16])
{
	const FRotator& Rotation = View.GetRotation();
	const FVector Eye = View.GetTranslation();
	// The eye's axes form the rows of the rotation, with forward negated because OpenGL looks down
	// -Z. For an unrotated eye at X 100, a point at X 300 gets z = -300 + 100 = -200, which is 200
	// units ahead.
	const FVector Rows[3] = { Rotation.GetRightAxis(), Rotation.GetUpAxis(), -Rotation.Vector() };
	for (int32 Row = 0; Row < 3; ++Row)
	{
		OutMatrix[Row] = Rows[Row].X;
		OutMatrix[4 + Row] = Rows[Row].Y;
		OutMatrix[8 + Row] = Rows[Row].Z;
		OutMatrix[12 + Row] = -FVector::DotProduct(Rows[Row], Eye);
		OutMatrix[3 + Row * 4] = 0.f;
	}
	OutMatrix[15] = 1.f;
}

void FSceneRenderer::SetUpCamera(const FSceneSnapshot& Snapshot, int32 ViewportWidth, int32 ViewportHeight) const
{
	float Matrix[16];
	// A viewport of height 0 is taken as 1 to avoid dividing by zero.
	BuildProjectionMatrix(Snapshot.FieldOfView, static_cast<float>(ViewportWidth) / static_cast<float>(FMath::Max(ViewportHeight, 1)), Matrix);
	glMatrixMode(GL_PROJECTION);
	glLoadMatrixf(Matrix);
	BuildViewMatrix(Snapshot.View, Matrix);
	// The model-view matrix is loaded last and stays selected for the drawing that follows.
	glMatrixMode(GL_MODELVIEW);
	glLoadMatrixf(Matrix);
}

void FSceneRenderer::DrawFloor() const
{
	const float Extent = FloorHalfExtent;
	glColor3ub(FWindowPalette::Floor.R, FWindowPalette::Floor.G, FWindowPalette::Floor.B);
	glBegin(GL_QUADS);
	glVertex3f(-Extent, -Extent, 0.f);
	glVertex3f(Extent, -Extent, 0.f);
	glVertex3f(Extent, Extent, 0.f);
	glVertex3f(-Extent, Extent, 0.f);
	glEnd();

	glColor3ub(FWindowPalette::FloorGrid.R, FWindowPalette::FloorGrid.G, FWindowPalette::FloorGrid.B);
	glBegin(GL_LINES);
	// The limits and the spacing are exact floats, so the last line lands on the edge: from -4000
	// to 4000 in steps of 500 makes 17 lines each way.
	for (float Line = -Extent; Line <= Extent; Line += GridSpacing)
	{
		glVertex3f(Line, -Extent, 0.f);
		glVertex3f(Line, Extent, 0.f);
		glVertex3f(-Extent, Line, 0.f);
		glVertex3f(Extent, Line, 0.f);
	}
	glEnd();
}

void FSceneRenderer::DrawFloorMarks(const FSceneSnapshot& Snapshot) const
{
	for (const FVector& Location : Snapshot.EnergySources)
	{
		const FVector OnFloor(Location.X, Location.Y, 0.f);
		FGlShapes::DrawDisc(OnFloor, FSceneSnapshot::EnergySourceReach, FWindowPalette::EnergySource, 0.18f);
		FGlShapes::DrawRing(OnFloor, FSceneSnapshot::EnergySourceReach - 12.f, FSceneSnapshot::EnergySourceReach, FWindowPalette::EnergySource);
	}
	// A shadow under each character shows how high it flies.
	for (const FCharacterFigure& Figure : Snapshot.Characters)
	{
		FGlShapes::DrawDisc(FVector(Figure.Location.X, Figure.Location.Y, 0.f), Figure.Radius, FWindowColor(0, 0, 0), 0.35f);
	}
}

void FSceneRenderer::DrawEnergySourceMarker(const FVector& Location) const
{
	// Raising the centre by the box's half-height of 60 stands the marker on Location.
	const FShapeFrame Frame = FShapeFrame::FromRotation(Location + FVector(0.f, 0.f, 60.f), FRotator(0.f, 45.f, 0.f));
	FGlShapes::DrawBox(Frame, FVector(20.f, 20.f, 60.f), FWindowPalette::EnergySource);
}

void FSceneRenderer::DrawCharacter(const FCharacterFigure& Figure, const FCharacterPose& Pose) const
{
	const FWindowColor Color = Figure.bIsPlayer ? FWindowPalette::Player : FWindowPalette::Enemy;
	const FShapeFrame Character = FShapeFrame::FromRotation(Figure.Location, Figure.Rotation);
	// Lift and pitch apply to the body only, within the frame of the figure's own location and
	// rotation.
	const FShapeFrame Body = Character.Child(FVector(0.f, 0.f, Pose.BodyLift), FRotator(Pose.BodyPitch, 0.f, 0.f));
	FGlShapes::DrawCapsule(Body, Figure.Radius, Figure.HalfHeight, Color);
	// The visor shows which way the character faces.
	const FShapeFrame Visor = Body.Child(FVector(Figure.Radius * 0.8f, 0.f, Figure.HalfHeight * 0.6f), FRotator());
	// The front face lies at 0.8 + 0.35 = 1.15 radii, so the visor sticks out of the capsule.
	FGlShapes::DrawBox(Visor, FVector(Figure.Radius * 0.35f, Figure.Radius * 0.6f, Figure.Radius * 0.18f), FWindowPalette::Visor);
	const FWindowColor ArmColor = Darkened(Color, 0.75f);
	DrawArm(Body, Figure, 1.f, Pose.RightArm, ArmColor);
	DrawArm(Body, Figure, -1.f, Pose.LeftArm, ArmColor);
}
