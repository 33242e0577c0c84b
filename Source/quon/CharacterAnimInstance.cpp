/*
 * Constructs the animation record and switches its root motion between two modes: taken from every
 * animation, or ignored.
 */
#include "quon/CharacterAnimInstance.h"

UCharacterAnimInstance::UCharacterAnimInstance(const FObjectInitializer& ObjectInitializer)
	: UAnimInstance(ObjectInitializer)
{
}

UCharacterAnimInstance::UCharacterAnimInstance(FVTableHelper& Helper)
	: UAnimInstance(Helper)
{
}

void UCharacterAnimInstance::SetRootMotionEnabled(bool bEnabled)
{
	RootMotionMode = bEnabled ? ERootMotionMode::RootMotionFromEverything : ERootMotionMode::IgnoreRootMotion;
}
