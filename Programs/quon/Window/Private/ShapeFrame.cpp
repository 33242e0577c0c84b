/*
 * Builds orthogonal frames from rotations and nests them, giving a child's origin and axes in
 * world space.
 */
#include "ShapeFrame.h"

FShapeFrame FShapeFrame::FromRotation(const FVector& InOrigin, const FRotator& Rotation)
{
	FShapeFrame Frame;
	Frame.Origin = InOrigin;
	Frame.AxisX = Rotation.Vector();
	Frame.AxisY = Rotation.GetRightAxis();
	Frame.AxisZ = Rotation.GetUpAxis();
	return Frame;
}

FShapeFrame FShapeFrame::Child(const FVector& LocalOrigin, const FRotator& LocalRotation) const
{
	const FShapeFrame Local = FromRotation(LocalOrigin, LocalRotation);
	FShapeFrame Frame;
	// With this origin at (100, 0, 0) and AxisX (0, 1, 0), LocalOrigin (10, 0, 0) lands at (100,
	// 10, 0).
	Frame.Origin = ToWorld(Local.Origin);
	Frame.AxisX = ToWorldDirection(Local.AxisX);
	Frame.AxisY = ToWorldDirection(Local.AxisY);
	Frame.AxisZ = ToWorldDirection(Local.AxisZ);
	return Frame;
}
