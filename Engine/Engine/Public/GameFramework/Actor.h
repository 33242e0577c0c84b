#pragma once

#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"

class UActorComponent;
class UWorld;

// Something placed or spawned in a world. Its place is its root component's
// world transform; without a root component it stands at the origin.
class AActor : public UObject
{
	DECLARE_CLASS(AActor, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DECLARE_CLASS_CONFIG("Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AActor)

public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	// Once per actor, when play begins for it: begins play for its components.
	virtual void BeginPlay();
	// Every frame while the actor's tick is enabled and the game is not paused.
	virtual void Tick(float DeltaSeconds);
	UWorld* GetWorld() const override;

	// Called by the world: BeginPlay once, and the flag that says it ran.
	void DispatchBeginPlay();
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

	// Inline: enemies read their targets' places many times a frame.
	FVector GetActorLocation() const { return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector(); }
	FRotator GetActorRotation() const;
	FVector GetActorScale3D() const;
	FVector GetActorForwardVector() const;

	// Moves the root component. Without a sweep the actor is simply placed
	// there; the result says whether the actor moved (false without a root).
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);

	// The first component of the class (or a subclass) that the actor owns, or null.
	UActorComponent* FindComponentOfClass(const UClass* ComponentClass);
	const UActorComponent* FindComponentOfClass(const UClass* ComponentClass) const;
	template <typename T>
	T* FindComponentOfClass()
	{
		return static_cast<T*>(FindComponentOfClass(T::StaticClass()));
	}
	template <typename T>
	const T* FindComponentOfClass() const
	{
		return static_cast<const T*>(FindComponentOfClass(T::StaticClass()));
	}
	// The list is the actor's to change; its components are the caller's.
	const TArray<UActorComponent*>& GetComponents() { return OwnedComponents; }
	// Components made after construction join the actor here.
	void AddOwnedComponent(UActorComponent* Component);

	// Marks the actor (and its components) pending kill and takes it out of
	// the world's actor list; the garbage collector frees it later.
	void Destroy();

	USceneComponent* GetRootComponent() { return RootComponent; }
	const USceneComponent* GetRootComponent() const { return RootComponent; }
	void SetRootComponent(USceneComponent* NewRootComponent) { RootComponent = NewRootComponent; }

	USceneComponent* RootComponent = nullptr;
	FActorTickFunction PrimaryActorTick;

private:
	friend class UWorld;
	TArray<UActorComponent*> OwnedComponents;
	bool bActorHasBegunPlay = false;
};
