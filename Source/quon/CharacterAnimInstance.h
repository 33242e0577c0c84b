#pragma once

#include "EngineMinimal.h"

// The animation state that both characters write and the animation Blueprint
// reads by property name. It carries data only; the characters assign the
// fields directly.
class UCharacterAnimInstance : public UAnimInstance
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(UCharacterAnimInstance, UAnimInstance, CLASS_Intrinsic | 0x00000008, CASTCLASS_None, "/Script/quon")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCharacterAnimInstance)

public:
	explicit UCharacterAnimInstance(const FObjectInitializer& ObjectInitializer);

	// Root motion is taken from every animation while walking and ignored while flying.
	void SetRootMotionEnabled(bool bEnabled);

	// Horizontal length of the movement input, smoothed per frame.
	float Speed;
	// Attack step: 0 none, 1 or 2 in the player's combo, 1 in an enemy's swing.
	int32 Attack;
	bool Flying;
	bool Falling;
	bool Dead = false;
};
