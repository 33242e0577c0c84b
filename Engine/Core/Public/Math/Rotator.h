/*
 * Holds an orientation as three float angles and declares the conversions between it and axis
 * vectors. Arithmetic works on each angle separately and does not wrap at a full turn, so 350 + 20
 * stays 370 until NormalizeAxis or GetNormalized brings it to 10.
 */
#pragma once

#include "Math/Vector.h"

// Pitch, yaw and roll in degrees; the engine's axes are X forward, Y right, Z up.
struct FRotator
{
	float Pitch = 0.f;
	float Yaw = 0.f;
	float Roll = 0.f;

	constexpr FRotator() = default;
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	static constexpr FRotator ZeroRotator() { return FRotator(); }

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	constexpr FRotator operator*(float S) const { return FRotator(Pitch * S, Yaw * S, Roll * S); }
	// Compares the stored angles exactly, so a yaw of 0 and a yaw of 360 count as different
	// although they face the same way.
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

	FVector Vector() const; // the forward (X) axis of the rotation
	FVector GetForwardAxis() const { return Vector(); }
	FVector GetRightAxis() const;
	FVector GetUpAxis() const;
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	static float NormalizeAxis(float Angle); // into (-180, 180]
	FRotator GetNormalized() const;
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	std::string ToString() const;
};
