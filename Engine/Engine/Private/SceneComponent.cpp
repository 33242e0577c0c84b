#include "Components/SceneComponent.h"

#include <algorithm>
#include <cstring>

namespace
{
	// Not ==: that takes 0 for -0 and never matches a NaN.
	bool IsSameBits(const FTransform& A, const FTransform& B)
	{
		static_assert(sizeof(FTransform) == 9 * sizeof(float), "a transform is nine floats without padding");
		return std::memcmp(&A, &B, sizeof(FTransform)) == 0;
	}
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
	// Standing alone overwrites the world transform without composing, so
	// what was last composed may no longer be in it: compose afresh.
	bHasComposed = false;
	UpdateComponentToWorld();
}

FVector USceneComponent::GetForwardVector() const
{
	return GetComponentTransform().GetRotation().Vector();
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
	RelativeLocation = NewLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	FTransform World = GetComponentTransform();
	World.Translation = NewLocation;
	SetWorldTransform(World);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
	FTransform World = GetComponentTransform();
	World.Rotation = NewRotation;
	SetWorldTransform(World);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
	FTransform World = GetComponentTransform();
	World.Scale3D = NewScale;
	SetWorldTransform(World);
}

void USceneComponent::SetWorldTransform(const FTransform& NewWorldTransform)
{
	// The given transform is read part by part, as callers wrote it: a copy
	// of the whole reads it wider than it was written, which stalls.
	if (AttachParent)
	{
		SetRelativeParts(NewWorldTransform.GetRelativeTransform(GetParentSocketTransform()));
	}
	else
	{
		SetRelativeParts(NewWorldTransform);
	}
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeParts(const FTransform& Relative)
{
	RelativeLocation = Relative.GetTranslation();
	RelativeRotation = Relative.GetRotation();
	RelativeScale3D = Relative.GetScale3D();
}

FTransform USceneComponent::GetSocketTransform(FName /*SocketName*/) const
{
	return GetComponentTransform();
}

FTransform USceneComponent::GetParentSocketTransform() const
{
	return AttachParent->GetSocketTransform(AttachSocketName);
}

void USceneComponent::UpdateComponentToWorld()
{
	bComposeOnRead = false;
	if (!AttachParent)
	{
		// Part by part: a transform built whole here and copied in is read
		// wider than it was written, which stalls every move of a root.
		ComponentToWorld.Rotation = RelativeRotation;
		ComponentToWorld.Translation = RelativeLocation;
		ComponentToWorld.Scale3D = RelativeScale3D;
	}
	else
	{
		const FTransform Relative(RelativeRotation, RelativeLocation, RelativeScale3D);
		// The composition is a function of these two alone; bit for bit the
		// same inputs give bit for bit the same result.
		const FTransform Parent = GetParentSocketTransform();
		if (!bHasComposed || !IsSameBits(Relative, ComposedRelative) || !IsSameBits(Parent, ComposedParent))
		{
			ComponentToWorld = Relative.ComposedWith(Parent);
			ComposedRelative = Relative;
			ComposedParent = Parent;
			bHasComposed = true;
		}
	}
	for (USceneComponent* Child : AttachChildren)
	{
		Child->OnParentMoved();
	}
}

void USceneComponent::OnParentMoved()
{
	if (AttachChildren.empty() && AttachSocketName.IsNone())
	{
		bComposeOnRead = true;
	}
	else
	{
		UpdateComponentToWorld();
	}
}

void USceneComponent::ComposeNow() const
{
	// Composing what is already decided changes nothing a caller can see.
	const_cast<USceneComponent*>(this)->UpdateComponentToWorld();
}
