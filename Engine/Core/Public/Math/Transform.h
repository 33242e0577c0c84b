#pragma once

#include "Math/Rotator.h"

// Rotation, translation and non-uniform scale, applied in that order: scale,
// then rotate, then translate.
struct FTransform
{
	FRotator Rotation;
	FVector Translation;
	FVector Scale3D = FVector::OneVector();

	FTransform() = default;
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale = FVector::OneVector())
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
	{
	}

	const FVector& GetTranslation() const { return Translation; }
	FVector GetLocation() const { return Translation; }
	const FRotator& GetRotation() const { return Rotation; }
	const FVector& GetScale3D() const { return Scale3D; }

	FVector TransformPosition(const FVector& V) const;
	FVector TransformVector(const FVector& V) const;
	FVector InverseTransformPosition(const FVector& V) const;

	// The child's world transform, given this as the child's transform
	// relative to Parent.
	FTransform ComposedWith(const FTransform& Parent) const;
	// The inverse of ComposedWith: this world transform as seen from Parent.
	FTransform GetRelativeTransform(const FTransform& Parent) const;
};
