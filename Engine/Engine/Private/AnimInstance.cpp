#include "Animation/AnimInstance.h"

#include "Components/SkeletalMeshComponent.h"

UAnimInstance::UAnimInstance(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

USkeletalMeshComponent* UAnimInstance::GetSkelMeshComponent() const
{
	return Cast<USkeletalMeshComponent>(GetOuter());
}
