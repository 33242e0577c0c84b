#include "CharacterAnimator.h"

namespace
{
	constexpr float TwoPi = 2.f * PI;

	float Lerp(float From, float To, float Alpha)
	{
		return From + (To - From) * Alpha;
	}

	// The enemy's "Speed" runs on another scale than the player's; past a
	// brisk walk every gait looks the same.
	float GaitAmount(float Speed)
	{
		return FMath::Clamp(Speed, 0.f, 1.f);
	}

	void ApplyGait(FCharacterPose& Pose, const FCharacterFigure& Figure, float GaitPhase)
	{
		const float Amount = GaitAmount(Figure.Anim.Speed);
		const float Swing = 35.f * FMath::Sin(GaitPhase) * Amount;
		Pose.BodyLift = FMath::Abs(FMath::Sin(GaitPhase)) * 0.06f * Figure.HalfHeight * Amount;
		Pose.BodyPitch = -8.f * Amount;
		Pose.RightArm = FRotator(-90.f + Swing, 0.f, 0.f);
		Pose.LeftArm = FRotator(-90.f - Swing, 0.f, 0.f);
	}

	// Step 1 slashes across the body from the right; step 2 chops down from overhead.
	FRotator SwingArm(int32 Attack, float SwingTime)
	{
		const float Alpha = FMath::Clamp(SwingTime / FCharacterAnimator::SwingSeconds, 0.f, 1.f);
		if (Attack == 2)
		{
			return FRotator(Lerp(150.f, -30.f, Alpha), 0.f, 0.f);
		}
		return FRotator(0.f, Lerp(80.f, -50.f, Alpha), 0.f);
	}
}

std::vector<FCharacterPose> FCharacterAnimator::Animate(const std::vector<FCharacterFigure>& Figures, float DeltaSeconds)
{
	std::unordered_map<int32, FTiming> Advanced;
	std::vector<FCharacterPose> Poses;
	Poses.reserve(Figures.size());
	for (const FCharacterFigure& Figure : Figures)
	{
		FTiming Timing = Timings[Figure.ObjectId];
		const float StepRate = StepsPerSecondAtFullSpeed * FMath::Min(Figure.Anim.Speed, 1.5f);
		Timing.GaitPhase = FMath::Fmod(Timing.GaitPhase + TwoPi * StepRate * DeltaSeconds, TwoPi);
		const bool bSwingBegins = Figure.Anim.Attack != 0 && Figure.Anim.Attack != Timing.Attack;
		Timing.SwingTime = bSwingBegins ? 0.f : Timing.SwingTime + DeltaSeconds;
		Timing.Attack = Figure.Anim.Attack;
		Poses.push_back(PoseFor(Figure, Timing.GaitPhase, Timing.SwingTime));
		Advanced[Figure.ObjectId] = Timing;
	}
	// Characters gone from the world take their timing with them.
	Timings = std::move(Advanced);
	return Poses;
}

FCharacterPose FCharacterAnimator::PoseFor(const FCharacterFigure& Figure, float GaitPhase, float SwingTime)
{
	const FCharacterAnimFields& Anim = Figure.Anim;
	FCharacterPose Pose;
	if (Anim.bDead)
	{
		// Face down on the floor: the capsule's side rests where its bottom stood.
		Pose.BodyLift = Figure.Radius - Figure.HalfHeight;
		Pose.BodyPitch = -90.f;
		return Pose;
	}
	if (Anim.bFlying)
	{
		Pose.BodyPitch = -60.f;
		Pose.RightArm = FRotator(90.f, 10.f, 0.f);
		Pose.LeftArm = FRotator(90.f, -10.f, 0.f);
	}
	else if (Anim.bFalling)
	{
		Pose.RightArm = FRotator(130.f, 30.f, 0.f);
		Pose.LeftArm = FRotator(130.f, -30.f, 0.f);
	}
	else
	{
		ApplyGait(Pose, Figure, GaitPhase);
	}
	if (Anim.Attack != 0)
	{
		Pose.RightArm = SwingArm(Anim.Attack, SwingTime);
	}
	return Pose;
}
