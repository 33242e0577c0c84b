#include "Animation/AnimInstance.h"

#include "Components/SkeletalMeshComponent.h"

UAnimInstance::UAnimInstance(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

UAnimInstance::UAnimInstance(FVTableHelper& Helper) : UObject(Helper)
{
}

USkeletalMeshComponent* UAnimInstance::GetSkelMeshComponent() const
{
	return Cast<USkeletalMeshComponent>(GetOuter());
}
