#pragma once

#include "SceneSnapshot.h"

#include <unordered_map>
#include <vector>

// How a figure stands in one frame, in its own frame (X forward, Y right, Z up,
// origin at the capsule's centre). Arms are directions from the shoulders.
struct FCharacterPose
{
	// Moves the body up (a gait's bob) or down (lying on the floor).
	float BodyLift = 0.f;
	// Tips the body forward (negative) about its centre.
	float BodyPitch = 0.f;
	FRotator RightArm = FRotator(-90.f, 0.f, 0.f);
	FRotator LeftArm = FRotator(-90.f, 0.f, 0.f);
};

// The part of the animation Blueprint that the window plays: a gait whose rate
// follows "Speed", two distinct swings for "Attack" 1 and 2, poses for
// "Flying" and "Falling", and lying down for "Dead". Each character keeps its
// gait phase and the time since its swing began from frame to frame.
class FCharacterAnimator
{
public:
	// A swing plays over the time a combo step holds "Attack".
	static constexpr float SwingSeconds = 0.3f;
	static constexpr float StepsPerSecondAtFullSpeed = 1.6f;

	// Advances every figure by DeltaSeconds of real time; the poses come in the figures' order.
	std::vector<FCharacterPose> Animate(const std::vector<FCharacterFigure>& Figures, float DeltaSeconds);

	// The pose for a figure at a gait phase (radians) and a time into its swing.
	static FCharacterPose PoseFor(const FCharacterFigure& Figure, float GaitPhase, float SwingTime);

private:
	struct FTiming
	{
		float GaitPhase = 0.f;
		int32 Attack = 0;
		float SwingTime = 0.f;
	};

	std::unordered_map<int32, FTiming> Timings;
};
