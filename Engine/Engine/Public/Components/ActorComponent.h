#pragma once

#include "Engine/EngineTypes.h"

class AActor;

// A part of an actor. Components are default subobjects of their actor (or
// are added to it later) and are ticked after all actors in a frame.
class UActorComponent : public UObject
{
	DECLARE_CLASS(UActorComponent, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DECLARE_CLASS_CONFIG("Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UActorComponent)

public:
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The actor this component belongs to: its outer.
	AActor* GetOwner() const;
	UWorld* GetWorld() const override;

	// When play begins for the owning actor.
	virtual void BeginPlay();
	virtual void TickComponent(float DeltaTime);

	bool HasBegunPlay() const { return bHasBegunPlay; }

	FActorComponentTickFunction PrimaryComponentTick;

private:
	friend class AActor;
	bool bHasBegunPlay = false;
};
