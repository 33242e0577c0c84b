/*
 * Turns rotators, given in degrees, into three axes and uses these to rotate vectors and to
 * combine transforms. GetAxes is the way in from angles and RotatorFromAxes the way back.
 * Transforms apply scale, then rotation, then translation, and the inverse undoes these in the
 * opposite order. Functions that need several rotations by one rotator build its axes once and
 * reuse them.
 */
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

#include <cstdio>

namespace
{
	struct FAxes
	{
		FVector X, Y, Z;
	};

	// The axes have unit length and stand at right angles. A yaw of 90 with no pitch or roll gives
	// X = (0, 1, 0), Y = (-1, 0, 0) and Z = (0, 0, 1).
	FAxes GetAxes(const FRotator& R)
	{
		const float SP = FMath::Sin(FMath::DegreesToRadians(R.Pitch)), CP = FMath::Cos(FMath::DegreesToRadians(R.Pitch));
		const float SY = FMath::Sin(FMath::DegreesToRadians(R.Yaw)), CY = FMath::Cos(FMath::DegreesToRadians(R.Yaw));
		const float SR = FMath::Sin(FMath::DegreesToRadians(R.Roll)), CR = FMath::Cos(FMath::DegreesToRadians(R.Roll));
		return FAxes{
			FVector(CP * CY, CP * SY, SP),
			FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP),
			FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP),
		};
	}

	FVector RotateByAxes(const FAxes& A, const FVector& V)
	{
		return A.X * V.X + A.Y * V.Y + A.Z * V.Z;
	}

	FVector UnrotateByAxes(const FAxes& A, const FVector& V)
	{
		// Because the axes are orthonormal, dot products undo RotateByAxes and no matrix inverse
		// is needed.
		return FVector(FVector::DotProduct(A.X, V), FVector::DotProduct(A.Y, V), FVector::DotProduct(A.Z, V));
	}

	FRotator RotatorFromAxes(const FAxes& A)
	{
		const FVector& X = A.X;
		// The square root is not negative, so pitch stays within -90 to 90 degrees.
		const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(X.Z, FMath::Sqrt(X.X * X.X + X.Y * X.Y)));
		const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(X.Y, X.X));
		FRotator Result(Pitch, Yaw, 0.f);
		// X fixes pitch and yaw but says nothing of roll. Roll is therefore the angle between the
		// given Y axis and the one that the same pitch and yaw produce without roll.
		const FVector SYAxis = GetAxes(Result).Y;
		Result.Roll = FMath::RadiansToDegrees(FMath::Atan2(FVector::DotProduct(A.Z, SYAxis), FVector::DotProduct(A.Y, SYAxis)));
		return Result;
	}
}

FVector FVector::GetSafeNormal(float Tolerance) const
{
	const float SquareSum = SizeSquared();
	// Tolerance is compared with the squared length: 0.01 turns vectors of length 0.1 or less into
	// zero.
	if (SquareSum <= Tolerance)
	{
		return ZeroVector();
	}
	return *this * (1.f / FMath::Sqrt(SquareSum));
}

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
	const float SquareSum = SizeSquared();
	// Comparing squares avoids a square root for vectors already short enough. With a MaxSize of
	// 5, (3, 4, 0) is returned unchanged and (6, 8, 0) becomes about (3, 4, 0).
	if (SquareSum <= MaxSize * MaxSize)
	{
		return *this;
	}
	return GetSafeNormal() * MaxSize;
}

std::string FVector::ToString() const
{
	char Buffer[96];
	std::snprintf(Buffer, sizeof(Buffer), "X=%.3f Y=%.3f Z=%.3f", X, Y, Z);
	return Buffer;
}

FVector FRotator::Vector() const
{
	return GetAxes(*this).X;
}

FVector FRotator::GetRightAxis() const
{
	return GetAxes(*this).Y;
}

FVector FRotator::GetUpAxis() const
{
	return GetAxes(*this).Z;
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return RotateByAxes(GetAxes(*this), V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return UnrotateByAxes(GetAxes(*this), V);
}

float FRotator::NormalizeAxis(float Angle)
{
	// The result is above -180 and at most 180: 270 becomes -90, -190 becomes 170, and -180
	// becomes 180.
	Angle = FMath::Fmod(Angle, 360.f);
	if (Angle < 0.f)
	{
		Angle += 360.f;
	}
	return Angle > 180.f ? Angle - 360.f : Angle;
}

FRotator FRotator::GetNormalized() const
{
	return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll));
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
	// Normalizing first makes full turns count as zero, so a yaw of 360 passes.
	const FRotator N = GetNormalized();
	return FMath::Abs(N.Pitch) <= Tolerance && FMath::Abs(N.Yaw) <= Tolerance && FMath::Abs(N.Roll) <= Tolerance;
}

std::string FRotator::ToString() const
{
	char Buffer[96];
	std::snprintf(Buffer, sizeof(Buffer), "P=%.3f Y=%.3f R=%.3f", Pitch, Yaw, Roll);
	return Buffer;
}

FVector FTransform::TransformPosition(const FVector& V) const
{
	return Rotation.RotateVector(V * Scale3D) + Translation;
}

FVector FTransform::TransformVector(const FVector& V) const
{
	// Leaves out the translation, which suits offsets and directions rather than points.
	return Rotation.RotateVector(V * Scale3D);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	const FVector Unrotated = Rotation.UnrotateVector(V - Translation);
	// Dividing by the scale requires every component of Scale3D to be non-zero.
	return FVector(Unrotated.X / Scale3D.X, Unrotated.Y / Scale3D.Y, Unrotated.Z / Scale3D.Z);
}

FTransform FTransform::ComposedWith(const FTransform& Parent) const
{
	// The parent's axes serve the rotation and the position alike; this runs for every attached component every frame.
	const FAxes ParentAxes = GetAxes(Parent.Rotation);
	const FVector WorldTranslation = RotateByAxes(ParentAxes, Translation * Parent.Scale3D) + Parent.Translation;
	// An unrotated child takes the parent's angles as they are. The path through axes costs more
	// and would rewrite them, turning a yaw of 270 into -90.
	if (Rotation == FRotator::ZeroRotator())
	{
		return FTransform(Parent.Rotation, WorldTranslation, Scale3D * Parent.Scale3D);
	}
	const FAxes Local = GetAxes(Rotation);
	const FAxes World{RotateByAxes(ParentAxes, Local.X), RotateByAxes(ParentAxes, Local.Y), RotateByAxes(ParentAxes, Local.Z)};
	return FTransform(RotatorFromAxes(World), WorldTranslation, Scale3D * Parent.Scale3D);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Parent) const
{
	const FAxes ParentAxes = GetAxes(Parent.Rotation);
	const FAxes Axes = GetAxes(Rotation);
	// Expresses this transform's axes in the parent's frame, the reverse of the rotation step in
	// ComposedWith.
	const FAxes Local{UnrotateByAxes(ParentAxes, Axes.X), UnrotateByAxes(ParentAxes, Axes.Y), UnrotateByAxes(ParentAxes, Axes.Z)};
	const FVector RelativeScale(Scale3D.X / Parent.Scale3D.X, Scale3D.Y / Parent.Scale3D.Y, Scale3D.Z / Parent.Scale3D.Z);
	return FTransform(RotatorFromAxes(Local), Parent.InverseTransformPosition(Translation), RelativeScale);
}
