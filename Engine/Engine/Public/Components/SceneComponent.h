#pragma once

#include "Components/ActorComponent.h"

// A component with a place in the world, relative to the component it is attached to.
class USceneComponent : public UActorComponent
{
	DECLARE_CLASS(USceneComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USceneComponent)

public:
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Attaches this component to InParent (at one of its sockets) when the
	// components are registered; in a constructor, before the owner exists in a world.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }

	// World transform (ComponentToWorld): the relative transform composed with
	// the parent's socket transform, or the relative transform without a parent.
	const FTransform& GetComponentTransform() const
	{
		if (bComposeOnRead)
		{
			ComposeNow();
		}
		return ComponentToWorld;
	}
	FVector GetComponentLocation() const { return GetComponentTransform().GetTranslation(); }
	FRotator GetComponentRotation() const { return GetComponentTransform().GetRotation(); }
	FVector GetComponentScale() const { return GetComponentTransform().GetScale3D(); }
	// Unit vector along the component's world X axis.
	FVector GetForwardVector() const;

	void SetRelativeLocation(const FVector& NewLocation);
	void SetWorldLocation(const FVector& NewLocation);
	void SetWorldRotation(const FRotator& NewRotation);
	void SetWorldScale3D(const FVector& NewScale);

	// The world transform of a named socket; a component without sockets has
	// only its own transform.
	virtual FTransform GetSocketTransform(FName SocketName) const;
	virtual bool DoesSocketExist(FName /*SocketName*/) const { return false; }

	// Recomputes the world transform of this component and those attached to it.
	void UpdateComponentToWorld();

	FVector RelativeLocation;
	FRotator RelativeRotation;
	FVector RelativeScale3D = FVector::OneVector();

private:
	// Keeps the attachment and finds the relative transform that puts the component there.
	void SetWorldTransform(const FTransform& NewWorldTransform);
	FTransform GetParentSocketTransform() const;
	// The parent's world transform changed: recompose now, or when next read.
	void OnParentMoved();
	void ComposeNow() const;
	// The relative location, rotation and scale, without recomposing.
	void SetRelativeParts(const FTransform& Relative);

	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	std::vector<USceneComponent*> AttachChildren;
	FTransform ComponentToWorld;
	// What ComponentToWorld was last composed from: a crowd of characters
	// moves its capsules every frame, and the attached components of the
	// many that stand still need no new composition.
	FTransform ComposedRelative;
	FTransform ComposedParent;
	bool bHasComposed = false;
	// A component with nothing attached to it, on its parent's own transform,
	// is composed when next read: most pawns' meshes are never read between
	// two moves of their capsules. The result is the same as composing at
	// once, since it depends on the relative and the parent's transforms alone.
	bool bComposeOnRead = false;
};
