/*
 * A three-float value with component-wise arithmetic, exact and tolerant comparisons, and lengths
 * in space or in the XY plane. The plain operators return a new vector, while the compound ones
 * change this one and return it.
 */
#pragma once

#include "Math/UnrealMathUtility.h"

#include <string>

struct FVector
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;

	constexpr FVector() = default;
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	static constexpr FVector ZeroVector() { return FVector(0.f, 0.f, 0.f); }
	static constexpr FVector OneVector() { return FVector(1.f, 1.f, 1.f); }
	static constexpr FVector ForwardVector() { return FVector(1.f, 0.f, 0.f); }
	static constexpr FVector UpVector() { return FVector(0.f, 0.f, 1.f); }

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }
	constexpr FVector operator*(float S) const { return FVector(X * S, Y * S, Z * S); }
	/* Multiplies component by component, as a non-uniform scale needs; DotProduct is the one that
	   sums the products. */
	constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	/* S must not be zero, since the division is unchecked and would give infinities or NaN. */
	constexpr FVector operator/(float S) const { return FVector(X / S, Y / S, Z / S); }
	FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FVector& operator*=(float S) { X *= S; Y *= S; Z *= S; return *this; }
	/* Exact comparison: results that differ only by rounding are unequal, and a NaN component
	   makes a vector unequal even to itself. */
	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	constexpr bool operator!=(const FVector& V) const { return !(*this == V); }

	static constexpr float DotProduct(const FVector& A, const FVector& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
	/* Skips the square root, so compare it with a squared distance: (3, 4, 0) gives 25 here and 5
	   from Size. */
	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	constexpr float SizeSquared2D() const { return X * X + Y * Y; }
	float Size() const { return FMath::Sqrt(SizeSquared()); }
	float Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		/* Tests each component, not the length: with a tolerance of 1, (1, 1, 1) passes although
		   it is about 1.73 long. */
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
	FVector GetClampedToMaxSize(float MaxSize) const;
	std::string ToString() const;
};

inline constexpr FVector operator*(float S, const FVector& V) { return V * S; }
