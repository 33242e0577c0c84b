/*
 * Gives the mesh its animation object when play begins: BeginPlay runs InitAnim, which instances
 * AnimClass, and AddReferencedObjects reports the result to the reference collector.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer) : UPrimitiveComponent(ObjectInitializer)
{
}

void USkeletalMeshComponent::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(This, Collector);
	Collector.AddReferencedObject(static_cast<USkeletalMeshComponent*>(This)->AnimScriptInstance, This);
}

void USkeletalMeshComponent::BeginPlay()
{
	Super::BeginPlay();
	InitAnim();
}

void USkeletalMeshComponent::InitAnim()
{
	// Cleared first, so that either early return below leaves no instance of an earlier class.
	AnimScriptInstance = nullptr;
	// No class is a valid setup, so it returns without a warning.
	if (!AnimClass)
	{
		return;
	}
	if (!AnimClass->IsChildOf(UAnimInstance::StaticClass()) || AnimClass->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogAnimation, Warning, "%s: AnimClass %s is no animation instance class that can be instanced; the mesh stays without animation",
			GetPathName().ToUtf8().c_str(), AnimClass->GetPathName().ToUtf8().c_str());
		return;
	}
	AnimScriptInstance = NewObject<UAnimInstance>(this, AnimClass);
}
