/*
 * Supplies the engine's float constants and small scalar helpers, many of them single-precision
 * wrappers over the standard math library, and the entry points to the shared random generator.
 * Sin, Cos and Atan2 work in radians.
 */
#pragma once

#include "CoreTypes.h"

#include <cmath>

#define PI (3.1415926535897932f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define SMALL_NUMBER (1.e-8f)

struct FMath
{
	// The lower bound is tested first and wins when the bounds are swapped: Clamp(5, 10, 0) gives
	// 10. A NaN fails both tests and comes back as Max.
	template <typename T>
	static constexpr T Clamp(T X, T Min, T Max) { return X < Min ? Min : (X < Max ? X : Max); }
	template <typename T>
	static constexpr T Min(T A, T B) { return A < B ? A : B; }
	template <typename T>
	static constexpr T Max(T A, T B) { return A < B ? B : A; }
	template <typename T>
	static constexpr T Abs(T A) { return A < T(0) ? -A : A; }

	static float Sqrt(float V) { return std::sqrt(V); }
	static float Sin(float V) { return std::sin(V); }
	static float Cos(float V) { return std::cos(V); }
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static float Fmod(float X, float Y) { return std::fmod(X, Y); }
	static float DegreesToRadians(float Degrees) { return Degrees * (PI / 180.f); }
	static float RadiansToDegrees(float Radians) { return Radians * (180.f / PI); }
	static bool IsNearlyZero(float V, float Tolerance = SMALL_NUMBER) { return Abs(V) <= Tolerance; }
	static bool IsFinite(float V) { return std::isfinite(V); }

	static constexpr uint32 RoundUpToPowerOfTwo(uint32 V)
	{
		uint32 P = 1;
		// Doubling gives 1 for 0, 8 for 5 and 8 for 8. Above 2^31 the shift drops the only set
		// bit, and the test for 0 then ends the loop with 0 as the result.
		while (P < V && P != 0)
		{
			P <<= 1;
		}
		return P;
	}

	// The game's one random source: 0 to RandMax, the target platform's
	// generator and sequence. See Math/RandomSource.h.
	static int32 Rand();
	// Seeds that generator, as the C library's srand does.
	static void RandInit(int32 Seed);
	static constexpr int32 RandMax = 32767;
};
