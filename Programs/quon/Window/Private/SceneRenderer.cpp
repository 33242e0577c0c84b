#include "SceneRenderer.h"

#include "FigureLook.h"
#include "GlShapes.h"
#include "WindowPalette.h"

#include <SDL_opengl.h>

namespace
{
	// Stencil bits: something solid is drawn here; the figure being outlined covers this.
	constexpr GLuint DrawnMark = 1;
	constexpr GLuint SilhouetteMark = 2;

	FWindowColor Darkened(FWindowColor Color, float Share)
	{
		return FWindowColor(static_cast<uint8>(Color.R * Share), static_cast<uint8>(Color.G * Share), static_cast<uint8>(Color.B * Share));
	}

	// A character in its own colours, lit.
	FSceneRenderer::FFigurePaint SolidPaint(const FCharacterFigure& Figure)
	{
		const FWindowColor Color = Figure.bIsPlayer ? FWindowPalette::Player : FWindowPalette::Enemy;
		return FSceneRenderer::FFigurePaint{ Color, Darkened(Color, 0.75f), FWindowPalette::Visor, EShapeShading::Lit };
	}

	FSceneRenderer::FFigurePaint OutlinePaint(const FCharacterFigure& Figure)
	{
		const FWindowColor Color = Figure.bIsPlayer ? FWindowPalette::PlayerOutline : FWindowPalette::EnemyOutline;
		return FSceneRenderer::FFigurePaint{ Color, Color, Color, EShapeShading::Flat };
	}

	// The tangent of half the horizontal field of view, kept within what a projection can show.
	float HalfViewTangent(float FieldOfView)
	{
		return std::tan(FMath::DegreesToRadians(FMath::Clamp(FieldOfView, 5.f, 170.f) * 0.5f));
	}

	// A grid line's colour fades into the floor's between the grid's fade distances from the camera.
	void GridVertex(float X, float Y, const FVector& Eye)
	{
		const float Distance = FVector(X - Eye.X, Y - Eye.Y, 0.f).Size2D();
		const float Fade = FMath::Clamp((Distance - FSceneRenderer::GridFadeStart) / (FSceneRenderer::GridFadeEnd - FSceneRenderer::GridFadeStart), 0.f, 1.f);
		const auto Channel = [Fade](uint8 Grid, uint8 Floor) { return (Grid + (Floor - Grid) * Fade) / 255.f; };
		glColor3f(Channel(FWindowPalette::FloorGrid.R, FWindowPalette::Floor.R), Channel(FWindowPalette::FloorGrid.G, FWindowPalette::Floor.G),
			Channel(FWindowPalette::FloorGrid.B, FWindowPalette::Floor.B));
		glVertex3f(X, Y, 0.f);
	}

	void DrawArm(const FShapeFrame& Body, const FCharacterFigure& Figure, float Side, const FRotator& Direction, const FSceneRenderer::FFigurePaint& Paint)
	{
		const float Length = Figure.HalfHeight * 0.8f;
		const float Thickness = Figure.Radius * 0.22f;
		const FShapeFrame Shoulder = Body.Child(FVector(0.f, Side * Figure.Radius * 1.05f, Figure.HalfHeight * 0.35f), Direction);
		// The arm runs along the shoulder frame's X axis, from the shoulder out.
		FGlShapes::DrawBox(Shoulder.Child(FVector(Length * 0.5f, 0.f, 0.f), FRotator()), FVector(Length * 0.5f, Thickness, Thickness), Paint.Arms, Paint.Shading);
	}
}

void FSceneRenderer::Draw(const FSceneSnapshot& Snapshot, const std::vector<FCharacterPose>& Poses, int32 ViewportWidth, int32 ViewportHeight) const
{
	glViewport(0, 0, ViewportWidth, ViewportHeight);
	glClearColor(FWindowPalette::Sky.R / 255.f, FWindowPalette::Sky.G / 255.f, FWindowPalette::Sky.B / 255.f, 1.f);
	glClearStencil(0);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
	const float AspectRatio = static_cast<float>(ViewportWidth) / static_cast<float>(FMath::Max(ViewportHeight, 1));
	SetUpCamera(Snapshot, AspectRatio);

	// The floor and what lies on it go down first, in painter's order, so
	// that nothing on the floor flickers against it.
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	DrawFloor(Snapshot, AspectRatio);
	DrawFloorMarks(Snapshot);
	glDisable(GL_BLEND);

	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LESS);
	glEnable(GL_STENCIL_TEST);
	MarkWhatIsDrawn();
	for (const FVector& Location : Snapshot.EnergySources)
	{
		DrawEnergySourceMarker(Location);
	}
	DrawFigures(Snapshot, Poses);
	glDisable(GL_STENCIL_TEST);
	glDisable(GL_DEPTH_TEST);
}

void FSceneRenderer::DrawFigures(const FSceneSnapshot& Snapshot, const std::vector<FCharacterPose>& Poses) const
{
	const std::vector<EFigureLook> Looks = ChooseLooks(Snapshot);
	const size_t FigureCount = FMath::Min(Snapshot.Characters.size(), Poses.size());
	// The solid figures first, so that the player's body leaves them in view;
	// the outlined ones stand in front of the player and go over it.
	for (const EFigureLook Look : { EFigureLook::Solid, EFigureLook::SeeThrough, EFigureLook::Outline })
	{
		for (size_t Index = 0; Index < FigureCount; ++Index)
		{
			if (Looks[Index] == Look)
			{
				DrawFigure(Snapshot.Characters[Index], Poses[Index], Look);
			}
		}
	}
}

std::vector<EFigureLook> FSceneRenderer::ChooseLooks(const FSceneSnapshot& Snapshot)
{
	const FCharacterFigure* Player = nullptr;
	for (const FCharacterFigure& Figure : Snapshot.Characters)
	{
		Player = Figure.bIsPlayer ? &Figure : Player;
	}
	std::vector<EFigureLook> Looks;
	for (const FCharacterFigure& Figure : Snapshot.Characters)
	{
		Looks.push_back(FFigureLook::Choose(Figure, Snapshot.View.GetTranslation(), Player));
	}
	return Looks;
}

void FSceneRenderer::MarkWhatIsDrawn()
{
	glStencilMask(DrawnMark);
	glStencilFunc(GL_ALWAYS, DrawnMark, DrawnMark);
	glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void FSceneRenderer::DrawFigure(const FCharacterFigure& Figure, const FCharacterPose& Pose, EFigureLook Look) const
{
	if (Look == EFigureLook::Solid)
	{
		DrawCharacter(Figure, Pose, SolidPaint(Figure));
		return;
	}
	if (Look == EFigureLook::SeeThrough)
	{
		// The body shows only where nothing else is drawn, which keeps in
		// view what it covers; it marks nothing until it is whole, so that
		// its arms still show in front of its body.
		glStencilMask(0u);
		glStencilFunc(GL_EQUAL, 0, DrawnMark);
		DrawCharacter(Figure, Pose, SolidPaint(Figure));
	}
	// The silhouette, marked and not drawn, keeps the outline off the body.
	glDisable(GL_DEPTH_TEST);
	glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
	glStencilMask(SilhouetteMark);
	glStencilFunc(GL_ALWAYS, SilhouetteMark, SilhouetteMark);
	DrawCharacter(Figure, Pose, SolidPaint(Figure));
	glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

	// The outline: the figure's edges drawn wide, where they reach out of its
	// silhouette, in front of everything.
	glStencilMask(0u);
	glStencilFunc(GL_EQUAL, 0, SilhouetteMark);
	glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
	glLineWidth(OutlineWidth);
	DrawCharacter(Figure, Pose, OutlinePaint(Figure));
	glLineWidth(1.f);
	glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

	glStencilMask(SilhouetteMark);
	glClear(GL_STENCIL_BUFFER_BIT);
	glEnable(GL_DEPTH_TEST);
	MarkWhatIsDrawn();
}

void FSceneRenderer::BuildProjectionMatrix(float FieldOfView, float AspectRatio, float OutMatrix[16])
{
	const float ScaleX = 1.f / HalfViewTangent(FieldOfView);
	for (int32 Index = 0; Index < 16; ++Index)
	{
		OutMatrix[Index] = 0.f;
	}
	OutMatrix[0] = ScaleX;
	OutMatrix[5] = ScaleX * AspectRatio;
	OutMatrix[10] = (FarClip + NearClip) / (NearClip - FarClip);
	OutMatrix[11] = -1.f;
	OutMatrix[14] = 2.f * FarClip * NearClip / (NearClip - FarClip);
}

void FSceneRenderer::BuildViewMatrix(const FTransform& View, float OutMatrix[16])
{
	const FRotator& Rotation = View.GetRotation();
	const FVector Eye = View.GetTranslation();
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

void FSceneRenderer::SetUpCamera(const FSceneSnapshot& Snapshot, float AspectRatio) const
{
	float Matrix[16];
	BuildProjectionMatrix(Snapshot.FieldOfView, AspectRatio, Matrix);
	glMatrixMode(GL_PROJECTION);
	glLoadMatrixf(Matrix);
	BuildViewMatrix(Snapshot.View, Matrix);
	glMatrixMode(GL_MODELVIEW);
	glLoadMatrixf(Matrix);
}

void FSceneRenderer::DrawFloor(const FSceneSnapshot& Snapshot, float AspectRatio) const
{
	// The floor goes on wherever the characters walk: a square around the
	// camera as wide as the view reaches, with its grid fixed to the world.
	const FVector Eye = Snapshot.View.GetTranslation();
	const float Reach = ViewReach(Snapshot.FieldOfView, AspectRatio);
	const float MinX = Eye.X - Reach;
	const float MaxX = Eye.X + Reach;
	const float MinY = Eye.Y - Reach;
	const float MaxY = Eye.Y + Reach;
	glColor3ub(FWindowPalette::Floor.R, FWindowPalette::Floor.G, FWindowPalette::Floor.B);
	glBegin(GL_QUADS);
	glVertex3f(MinX, MinY, 0.f);
	glVertex3f(MaxX, MinY, 0.f);
	glVertex3f(MaxX, MaxY, 0.f);
	glVertex3f(MinX, MaxY, 0.f);
	glEnd();

	// Far off, the lines would crowd into a bright band along the horizon:
	// they fade into the floor with distance instead, segment by segment.
	const int32 Cells = 2 * static_cast<int32>(GridFadeEnd / GridSpacing) + 2;
	const float FirstX = std::floor((Eye.X - GridFadeEnd) / GridSpacing) * GridSpacing;
	const float FirstY = std::floor((Eye.Y - GridFadeEnd) / GridSpacing) * GridSpacing;
	const auto GridX = [FirstX](int32 Index) { return FirstX + static_cast<float>(Index) * GridSpacing; };
	const auto GridY = [FirstY](int32 Index) { return FirstY + static_cast<float>(Index) * GridSpacing; };
	glBegin(GL_LINES);
	for (int32 Line = 0; Line <= Cells; ++Line)
	{
		for (int32 Cell = 0; Cell < Cells; ++Cell)
		{
			GridVertex(GridX(Line), GridY(Cell), Eye);
			GridVertex(GridX(Line), GridY(Cell + 1), Eye);
			GridVertex(GridX(Cell), GridY(Line), Eye);
			GridVertex(GridX(Cell + 1), GridY(Line), Eye);
		}
	}
	glEnd();
}

float FSceneRenderer::ViewReach(float FieldOfView, float AspectRatio)
{
	// The far plane's corners lie farthest from the camera.
	const float TanX = HalfViewTangent(FieldOfView);
	const float TanY = TanX / AspectRatio;
	return FarClip * FMath::Sqrt(1.f + TanX * TanX + TanY * TanY);
}

void FSceneRenderer::DrawFloorMarks(const FSceneSnapshot& Snapshot) const
{
	for (const FVector& Location : Snapshot.EnergySources)
	{
		const FVector OnFloor(Location.X, Location.Y, 0.f);
		FGlShapes::DrawDisc(OnFloor, Snapshot.EnergySourceReach, FWindowPalette::EnergySource, 0.18f);
		FGlShapes::DrawRing(OnFloor, Snapshot.EnergySourceReach - 12.f, Snapshot.EnergySourceReach, FWindowPalette::EnergySource);
	}
	// A shadow under each character shows how high it flies.
	for (const FCharacterFigure& Figure : Snapshot.Characters)
	{
		FGlShapes::DrawDisc(FVector(Figure.Location.X, Figure.Location.Y, 0.f), Figure.Radius, FWindowColor(0, 0, 0), 0.35f);
	}
}

void FSceneRenderer::DrawEnergySourceMarker(const FVector& Location) const
{
	const FShapeFrame Frame = FShapeFrame::FromRotation(Location + FVector(0.f, 0.f, 60.f), FRotator(0.f, 45.f, 0.f));
	FGlShapes::DrawBox(Frame, FVector(20.f, 20.f, 60.f), FWindowPalette::EnergySource);
}

void FSceneRenderer::DrawCharacter(const FCharacterFigure& Figure, const FCharacterPose& Pose, const FFigurePaint& Paint) const
{
	const FShapeFrame Character = FShapeFrame::FromRotation(Figure.Location, Figure.Rotation);
	const FShapeFrame Body = Character.Child(FVector(0.f, 0.f, Pose.BodyLift), FRotator(Pose.BodyPitch, 0.f, 0.f));
	FGlShapes::DrawCapsule(Body, Figure.Radius, Figure.HalfHeight, Paint.Body, Paint.Shading);
	// The visor shows which way the character faces.
	const FShapeFrame Visor = Body.Child(FVector(Figure.Radius * 0.8f, 0.f, Figure.HalfHeight * 0.6f), FRotator());
	FGlShapes::DrawBox(Visor, FVector(Figure.Radius * 0.35f, Figure.Radius * 0.6f, Figure.Radius * 0.18f), Paint.Visor, Paint.Shading);
	DrawArm(Body, Figure, 1.f, Pose.RightArm, Paint);
	DrawArm(Body, Figure, -1.f, Pose.LeftArm, Paint);
}
