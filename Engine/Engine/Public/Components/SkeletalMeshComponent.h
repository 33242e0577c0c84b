#pragma once

#include "Components/PrimitiveComponent.h"

class UAnimInstance;

// A character's animated mesh. When play begins it creates its animation
// instance from AnimClass (an animation Blueprint's class).
class USkeletalMeshComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(USkeletalMeshComponent, UPrimitiveComponent, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USkeletalMeshComponent)

public:
	explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	void BeginPlay() override;

	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }
	// Creates the animation instance from AnimClass, replacing any earlier one.
	void InitAnim();

	// Reflected as "AnimClass"; content sets it.
	UClass* AnimClass = nullptr;

private:
	UAnimInstance* AnimScriptInstance = nullptr;
};
