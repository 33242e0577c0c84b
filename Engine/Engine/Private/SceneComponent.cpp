#include "Components/SceneComponent.h"

#include <algorithm>

USceneComponent::USceneComponent(FVTableHelper& Helper) : UActorComponent(Helper)
{
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	check(InParent != this);
	if (AttachParent)
	{
		std::erase(AttachParent->AttachChildren, this);
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (AttachParent)
	{
		AttachParent->AttachChildren.push_back(this);
	}
	UpdateComponentToWorld();
}

const FTransform& USceneComponent::GetComponentTransform() const
{
	return ComponentToWorld;
}

FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetRotation().Vector();
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetRotation().GetRightAxis();
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
	RelativeLocation = NewLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
	RelativeScale3D = NewScale;
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	FTransform World = ComponentToWorld;
	World.Translation = NewLocation;
	SetWorldTransform(World);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
	FTransform World = ComponentToWorld;
	World.Rotation = NewRotation;
	SetWorldTransform(World);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
	FTransform World = ComponentToWorld;
	World.Scale3D = NewScale;
	SetWorldTransform(World);
}

void USceneComponent::SetWorldTransform(const FTransform& NewWorldTransform)
{
	const FTransform Relative = AttachParent ? NewWorldTransform.GetRelativeTransform(GetParentSocketTransform()) : NewWorldTransform;
	RelativeLocation = Relative.GetTranslation();
	RelativeRotation = Relative.GetRotation();
	RelativeScale3D = Relative.GetScale3D();
	UpdateComponentToWorld();
}

FTransform USceneComponent::GetSocketTransform(FName SocketName) const
{
	return ComponentToWorld;
}

FTransform USceneComponent::GetParentSocketTransform() const
{
	return AttachParent->GetSocketTransform(AttachSocketName);
}

void USceneComponent::UpdateComponentToWorld()
{
	const FTransform Relative(RelativeRotation, RelativeLocation, RelativeScale3D);
	ComponentToWorld = AttachParent ? Relative.ComposedWith(GetParentSocketTransform()) : Relative;
	for (USceneComponent* Child : AttachChildren)
	{
		Child->UpdateComponentToWorld();
	}
}
