#pragma once

#include "CharacterAnimator.h"
#include "FigureLook.h"
#include "GlShapes.h"
#include "SceneSnapshot.h"

// Draws the world from the player's view: the floor with its grid, the
// energy sources with their reach on the floor, and every character as a
// capsule in its pose, the player and the enemies in their own colours. The
// player's body leaves in view what lies behind it, and characters near the
// camera or in front of the player show only their outlines.
class FSceneRenderer
{
public:
	static constexpr float GridSpacing = 500.f;
	static constexpr float GridFadeStart = 3000.f;
	static constexpr float GridFadeEnd = 12000.f;
	static constexpr float NearClip = 10.f;
	static constexpr float FarClip = 30000.f;
	// Pixels; half of it lies outside the figure.
	static constexpr float OutlineWidth = 5.f;

	// Poses in the order of the snapshot's characters.
	void Draw(const FSceneSnapshot& Snapshot, const std::vector<FCharacterPose>& Poses, int32 ViewportWidth, int32 ViewportHeight) const;

	// Column-major matrices as OpenGL takes them. The projection's horizontal
	// angle is FieldOfView (degrees), as the engine's cameras have it.
	static void BuildProjectionMatrix(float FieldOfView, float AspectRatio, float OutMatrix[16]);
	// Engine space (X forward, Y right, Z up) to OpenGL's eye space (X right, Y up, looking down -Z).
	static void BuildViewMatrix(const FTransform& View, float OutMatrix[16]);
	// How far from the camera the view shows anything.
	static float ViewReach(float FieldOfView, float AspectRatio);

	struct FFigurePaint
	{
		FWindowColor Body;
		FWindowColor Arms;
		FWindowColor Visor;
		EShapeShading Shading = EShapeShading::Lit;
	};

private:
	void SetUpCamera(const FSceneSnapshot& Snapshot, float AspectRatio) const;
	void DrawFloor(const FSceneSnapshot& Snapshot, float AspectRatio) const;
	void DrawFloorMarks(const FSceneSnapshot& Snapshot) const;
	void DrawEnergySourceMarker(const FVector& Location) const;
	void DrawFigures(const FSceneSnapshot& Snapshot, const std::vector<FCharacterPose>& Poses) const;
	static std::vector<EFigureLook> ChooseLooks(const FSceneSnapshot& Snapshot);
	// Solid figures mark what they cover in the stencil buffer; the
	// see-through player draws its body only where nothing is marked.
	static void MarkWhatIsDrawn();
	void DrawFigure(const FCharacterFigure& Figure, const FCharacterPose& Pose, EFigureLook Look) const;
	void DrawCharacter(const FCharacterFigure& Figure, const FCharacterPose& Pose, const FFigurePaint& Paint) const;
};
