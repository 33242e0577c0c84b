#pragma once

#include "CharacterAnimator.h"
#include "SceneSnapshot.h"

// Draws the world from the player's view: the floor with its grid, the
// energy sources with their reach on the floor, and every character as a
// capsule in its pose, the player and the enemies in their own colours.
class FSceneRenderer
{
public:
	// The floor spans the area where characters come back to life, and a margin.
	static constexpr float FloorHalfExtent = 4000.f;
	static constexpr float GridSpacing = 500.f;
	static constexpr float NearClip = 10.f;
	static constexpr float FarClip = 30000.f;

	// Poses in the order of the snapshot's characters.
	void Draw(const FSceneSnapshot& Snapshot, const std::vector<FCharacterPose>& Poses, int32 ViewportWidth, int32 ViewportHeight) const;

	// Column-major matrices as OpenGL takes them. The projection's horizontal
	// angle is FieldOfView (degrees), as the engine's cameras have it.
	static void BuildProjectionMatrix(float FieldOfView, float AspectRatio, float OutMatrix[16]);
	// Engine space (X forward, Y right, Z up) to OpenGL's eye space (X right, Y up, looking down -Z).
	static void BuildViewMatrix(const FTransform& View, float OutMatrix[16]);

private:
	void SetUpCamera(const FSceneSnapshot& Snapshot, int32 ViewportWidth, int32 ViewportHeight) const;
	void DrawFloor() const;
	void DrawFloorMarks(const FSceneSnapshot& Snapshot) const;
	void DrawEnergySourceMarker(const FVector& Location) const;
	void DrawCharacter(const FCharacterFigure& Figure, const FCharacterPose& Pose) const;
};
