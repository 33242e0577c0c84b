/*
 * Pins the conventions of the vector, rotator and transform types with worked values. A rotator
 * takes pitch, yaw and roll in degrees, X points forward, Y right and Z up. ExpectNear compares
 * each component within a tolerance, because sines and cosines leave rounding errors; longer
 * chains of operations are given a wider one.
 */
#include "Math/Transform.h"

#include <gtest/gtest.h>

namespace
{
	void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-5f)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << Actual.ToString();
		EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << Actual.ToString();
		EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << Actual.ToString();
	}
}

TEST(Math, RotatorAxes)
{
	struct FCase
	{
		const char* Label;
		FRotator Rotation;
		FVector Forward;
		FVector Right;
		FVector Up;
	};
	// The sine of 60 degrees: at pitch -60 the forward axis keeps 0.5 of its length level and
	// drops by this much.
	const float HalfRoot3 = 0.8660254f;
	const FCase Cases[] = {
		{"identity", FRotator(0.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(0.f, 0.f, 1.f)},
		// The movement handlers use the yaw of a control rotation that looks down by 60 degrees.
		{"yaw 90", FRotator(0.f, 90.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(-1.f, 0.f, 0.f), FVector(0.f, 0.f, 1.f)},
		{"yaw 90 pitch -60", FRotator(-60.f, 90.f, 0.f), FVector(0.f, 0.5f, -HalfRoot3), FVector(-1.f, 0.f, 0.f), FVector(0.f, HalfRoot3, 0.5f)},
		{"roll 90", FRotator(0.f, 0.f, 90.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 0.f, -1.f), FVector(0.f, 1.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		ExpectNear(Case.Rotation.Vector(), Case.Forward);
		ExpectNear(Case.Rotation.GetRightAxis(), Case.Right);
		ExpectNear(Case.Rotation.GetUpAxis(), Case.Up);
	}
}

TEST(Math, RotateAndUnrotateAreInverse)
{
	// All three angles are non-zero, so undoing them in the wrong order would not lead back to V.
	const FRotator Rotation(25.f, -130.f, 40.f);
	const FVector V(3.f, -2.f, 7.f);
	ExpectNear(Rotation.UnrotateVector(Rotation.RotateVector(V)), V, 1e-4f);
}

TEST(Math, NormalizeAxisIntoHalfOpenRange)
{
	struct FCase
	{
		float Angle;
		float Expected;
	};
	// The lower end is excluded and the upper included, so -180 becomes 180. For the others, 190 -
	// 360 = -170 and -450 + 360 = -90.
	const FCase Cases[] = {{0.f, 0.f}, {180.f, 180.f}, {-180.f, 180.f}, {190.f, -170.f}, {-190.f, 170.f}, {720.f, 0.f}, {-450.f, -90.f}};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Expected) << Case.Angle;
	}
}

TEST(Math, TransformScalesThenRotatesThenTranslates)
{
	const FTransform Transform(FRotator(0.f, 90.f, 0.f), FVector(10.f, 0.f, 5.f), FVector(2.f, 2.f, 2.f));
	const FVector Local(1.f, 0.f, 0.f);
	const FVector World = Transform.TransformPosition(Local);
	// Scaling makes (2, 0, 0), the yaw turns it to (0, 2, 0), and the translation adds (10, 0, 5).
	// TransformVector below leaves the translation out.
	ExpectNear(World, FVector(10.f, 2.f, 5.f));
	ExpectNear(Transform.TransformVector(Local), FVector(0.f, 2.f, 0.f));
	ExpectNear(Transform.InverseTransformPosition(World), Local);
}

TEST(Math, ComposedAndRelativeTransformsAreInverse)
{
	const FTransform Parent(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f));
	const FTransform Child(FRotator(-30.f, 0.f, 0.f), FVector(0.f, 50.f, 10.f));
	const FTransform World = Child.ComposedWith(Parent);
	// The parent's yaw turns the child's offset (0, 50, 10) into (-50, 0, 10); adding the parent's
	// (100, 0, 0) gives this location.
	ExpectNear(World.GetLocation(), FVector(50.f, 0.f, 10.f), 1e-3f);
	ExpectNear(World.GetRotation().Vector(), Parent.GetRotation().RotateVector(Child.GetRotation().Vector()));

	const FTransform Back = World.GetRelativeTransform(Parent);
	ExpectNear(Back.GetLocation(), Child.GetLocation(), 1e-3f);
	ExpectNear(Back.GetRotation().Vector(), Child.GetRotation().Vector(), 1e-4f);
}

TEST(Math, VectorHelpers)
{
	ExpectNear(FVector(3.f, 4.f, 0.f).GetSafeNormal(), FVector(0.6f, 0.8f, 0.f));
	// A vector this short counts as having no direction, so it gives zero and is not scaled up to
	// unit length.
	EXPECT_EQ(FVector(1e-5f, 0.f, 0.f).GetSafeNormal(), FVector::ZeroVector());
	ExpectNear(FVector(0.f, 10.f, 0.f).GetClampedToMaxSize(4.f), FVector(0.f, 4.f, 0.f));
	// 9 + 16 + 144 = 169, whose root is 13; without Z it is the root of 25.
	EXPECT_FLOAT_EQ(FVector(3.f, 4.f, 12.f).Size(), 13.f);
	EXPECT_FLOAT_EQ(FVector(3.f, 4.f, 12.f).Size2D(), 5.f);
	EXPECT_EQ(FMath::RoundUpToPowerOfTwo(5), 8u);
	EXPECT_EQ(FMath::RoundUpToPowerOfTwo(64), 64u);
	EXPECT_EQ(FMath::Clamp(1.2f, 0.f, 1.f), 1.f);
}
