/*
 * Checks the poses that the animator computes for character figures. PoseFor is a static function
 * of a figure and two times, so single poses are tested through it directly. Animate keeps the
 * times between calls, and its tests run several frames and compare the result with the PoseFor
 * call that should match.
 */
#include "CharacterAnimator.h"

#include <gtest/gtest.h>

namespace
{
	FCharacterFigure Figure(int32 ObjectId = 1)
	{
		FCharacterFigure Result;
		Result.ObjectId = ObjectId;
		Result.Radius = 42.f;
		Result.HalfHeight = 96.f;
		return Result;
	}

	FCharacterFigure WithAttack(int32 Attack)
	{
		FCharacterFigure Result = Figure();
		Result.Anim.Attack = Attack;
		return Result;
	}

	bool SamePose(const FCharacterPose& A, const FCharacterPose& B)
	{
		// Exact comparison of floats works here because equal poses are expected to come from the
		// same calculation with the same inputs.
		return A.BodyLift == B.BodyLift && A.BodyPitch == B.BodyPitch && A.RightArm == B.RightArm && A.LeftArm == B.LeftArm;
	}

	// Where the right arm points over a whole swing, sampled at its start, middle and end.
	std::vector<FVector> SwingPath(int32 Attack)
	{
		std::vector<FVector> Path;
		for (const float Share : { 0.f, 0.5f, 1.f })
		{
			// The last argument is the time since the swing began, so the shares 0, 0.5 and 1
			// cover it from start to end. Vector() turns the arm's rotation into a unit direction,
			// whose parts can be compared with plain bounds: 0.5 means 30 degrees off the plane.
			Path.push_back(FCharacterAnimator::PoseFor(WithAttack(Attack), 0.f, Share * FCharacterAnimator::SwingSeconds).RightArm.Vector());
		}
		return Path;
	}
}

TEST(CharacterAnimatorTest, TheDeadLieOnTheFloor)
{
	FCharacterFigure Dead = Figure();
	Dead.Anim.bDead = true;
	// Attack and flight are set as well, to show that death overrides both.
	Dead.Anim.Attack = 1;
	Dead.Anim.bFlying = true;
	// With a half height of 96 and a radius of 42, the lift must come to 42 - 96 = -54.
	const FCharacterPose Pose = FCharacterAnimator::PoseFor(Dead, 1.f, 0.1f);
	EXPECT_FLOAT_EQ(Pose.BodyPitch, -90.f);
	// The capsule's centre comes down to one radius above the floor.
	EXPECT_FLOAT_EQ(Dead.HalfHeight + Pose.BodyLift, Dead.Radius);
}

TEST(CharacterAnimatorTest, TheTwoComboStepsSwingDifferently)
{
	const std::vector<FVector> Slash = SwingPath(1);
	const std::vector<FVector> Chop = SwingPath(2);
	// The first step sweeps across at shoulder height, from the right to the left.
	for (const FVector& Direction : Slash)
	{
		EXPECT_NEAR(Direction.Z, 0.f, 1e-5f);
	}
	EXPECT_GT(Slash.front().Y, 0.5f);
	EXPECT_LT(Slash.back().Y, -0.5f);
	// The second chops down from overhead, in the plane straight ahead.
	for (const FVector& Direction : Chop)
	{
		EXPECT_NEAR(Direction.Y, 0.f, 1e-5f);
	}
	EXPECT_GT(Chop.front().Z, 0.4f);
	EXPECT_LT(Chop.back().Z, -0.4f);
}

TEST(CharacterAnimatorTest, FlyingFallingAndStandingAreDistinctPoses)
{
	FCharacterFigure Standing = Figure();
	FCharacterFigure Flying = Figure();
	Flying.Anim.bFlying = true;
	// Both flags are set, so the flying pose must win over the falling one.
	Flying.Anim.bFalling = true;
	FCharacterFigure Falling = Figure();
	Falling.Anim.bFalling = true;
	const FCharacterPose StandingPose = FCharacterAnimator::PoseFor(Standing, 0.f, 0.f);
	const FCharacterPose FlyingPose = FCharacterAnimator::PoseFor(Flying, 0.f, 0.f);
	const FCharacterPose FallingPose = FCharacterAnimator::PoseFor(Falling, 0.f, 0.f);
	EXPECT_LT(FlyingPose.BodyPitch, -30.f);
	EXPECT_GT(FallingPose.RightArm.Vector().Z, 0.f);
	// A Z below -0.9 means the arm hangs within about 26 degrees of straight down.
	EXPECT_LT(StandingPose.RightArm.Vector().Z, -0.9f);
	EXPECT_FALSE(SamePose(FlyingPose, FallingPose));
}

TEST(CharacterAnimatorTest, TheGaitFollowsSpeed)
{
	FCharacterFigure Still = Figure(1);
	FCharacterFigure Walking = Figure(2);
	Walking.Anim.Speed = 1.f;
	FCharacterAnimator Animator;
	std::vector<FCharacterPose> Poses;
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		// Poses come back in the order of the figures passed in. Ten frames of 1/60 second give
		// the walk time to move away from its starting pose, while at speed 0 the pose must stay
		// the one for time 0.
		Poses = Animator.Animate({ Still, Walking }, 1.f / 60.f);
	}
	EXPECT_TRUE(SamePose(Poses[0], FCharacterAnimator::PoseFor(Still, 0.f, 0.f)));
	EXPECT_GT(Poses[1].BodyLift, 0.f);
	EXPECT_NE(Poses[1].RightArm, Poses[1].LeftArm);
}

TEST(CharacterAnimatorTest, ASwingStartsOverWhenTheComboStepChanges)
{
	FCharacterAnimator Animator;
	// A third of a swing per frame keeps the second frame, at one third, well inside the swing.
	const float Frame = FCharacterAnimator::SwingSeconds / 3.f;
	const FCharacterPose FirstStart = Animator.Animate({ WithAttack(1) }, Frame)[0];
	const FCharacterPose FirstLater = Animator.Animate({ WithAttack(1) }, Frame)[0];
	// Without a restart this frame would show step 2 at two thirds of its swing; it must show time
	// 0. The frame on which a step first appears does not count its own duration.
	const FCharacterPose SecondStart = Animator.Animate({ WithAttack(2) }, Frame)[0];
	EXPECT_TRUE(SamePose(FirstStart, FCharacterAnimator::PoseFor(WithAttack(1), 0.f, 0.f)));
	EXPECT_TRUE(SamePose(FirstLater, FCharacterAnimator::PoseFor(WithAttack(1), 0.f, Frame)));
	EXPECT_TRUE(SamePose(SecondStart, FCharacterAnimator::PoseFor(WithAttack(2), 0.f, 0.f)));
	// Back to idle and again step 1: a new swing.
	Animator.Animate({ Figure() }, Frame);
	EXPECT_TRUE(SamePose(Animator.Animate({ WithAttack(1) }, Frame)[0], FCharacterAnimator::PoseFor(WithAttack(1), 0.f, 0.f)));
}
