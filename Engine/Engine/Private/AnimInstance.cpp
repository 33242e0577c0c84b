/*
 * Defines only the constructor, which hands its initializer to UObject.
 */
#include "Animation/AnimInstance.h"

#include "Components/SkeletalMeshComponent.h"

UAnimInstance::UAnimInstance(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}
