#pragma once

#include "CoreUObject.h"

class USkeletalMeshComponent;

namespace ERootMotionMode
{
	enum Type : uint8
	{
		NoRootMotionExtraction = 0,
		IgnoreRootMotion = 1,
		RootMotionFromEverything = 2,
		RootMotionFromMontagesOnly = 3,
	};
}

// The animation state of one skeletal mesh; animation Blueprints derive from
// it and read what the game writes into it. Its outer is the mesh.
class UAnimInstance : public UObject
{
	DECLARE_CLASS(UAnimInstance, UObject, CLASS_Intrinsic | 0x00000008, CASTCLASS_None, "/Script/Engine")
	DECLARE_CLASS_CONFIG("Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UAnimInstance)

public:
	explicit UAnimInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());


	ERootMotionMode::Type RootMotionMode = ERootMotionMode::RootMotionFromMontagesOnly;
};
