#pragma once

#include "CoreMinimal.h"

// A place and orientation in the world that shapes are drawn in: an origin and
// three unit axes. Frames nest, so that an arm can hang from a leaning body.
struct FShapeFrame
{
	FVector Origin;
	FVector AxisX = FVector(1.f, 0.f, 0.f);
	FVector AxisY = FVector(0.f, 1.f, 0.f);
	FVector AxisZ = FVector(0.f, 0.f, 1.f);

	static FShapeFrame FromRotation(const FVector& InOrigin, const FRotator& Rotation);

	FVector ToWorld(const FVector& Local) const { return Origin + ToWorldDirection(Local); }
	FVector ToWorldDirection(const FVector& Local) const { return AxisX * Local.X + AxisY * Local.Y + AxisZ * Local.Z; }
	// A frame placed at LocalOrigin and turned by LocalRotation within this one.
	FShapeFrame Child(const FVector& LocalOrigin, const FRotator& LocalRotation) const;
};
