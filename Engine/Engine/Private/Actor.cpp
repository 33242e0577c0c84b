/*
 * Carries an actor from construction to destruction and moves it in the world. Components join
 * through AddOwnedComponent; DispatchBeginPlay lets play begin once, and BeginPlay passes the
 * start on to them. Destroy takes the actor out of its world, then marks the components and the
 * actor itself. Rotation, scale and moves go through RootComponent: without one the getters return
 * neutral values and the setters move nothing.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "CapsuleCollision.h"

#include <utility>

AActor::AActor() : AActor(FObjectInitializer::Get())
{
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

void AActor::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(This, Collector);
	AActor* Actor = static_cast<AActor*>(This);
	Collector.AddReferencedObjects(Actor->OwnedComponents, This);
	Collector.AddReferencedObject(Actor->RootComponent, This);
}

void AActor::BeginPlay()
{
	PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled);
	// A component's BeginPlay may add components; those begin play too.
	for (int32 Index = 0; Index < OwnedComponents.Num(); ++Index)
	{
		UActorComponent* Component = OwnedComponents[Index];
		if (Component && !Component->bHasBegunPlay)
		{
			// Marked before its BeginPlay runs, so that a nested or repeated pass over the
			// components does not start it twice.
			Component->bHasBegunPlay = true;
			Component->BeginPlay();
		}
	}
}

void AActor::Tick(float /*DeltaSeconds*/)
{
}

UWorld* AActor::GetWorld() const
{
	// Class default objects live in their class's package, never in a world.
	if (HasAnyFlags(RF_ClassDefaultObject) || !GetOuter())
	{
		return nullptr;
	}
	return GetOuter()->GetWorld();
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay)
	{
		return;
	}
	// Set first, so that anything BeginPlay starts sees the actor as playing.
	bActorHasBegunPlay = true;
	BeginPlay();
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator();
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector();
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector();
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType /*Teleport*/)
{
	// Without physics simulation a teleport and a move are the same.
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
	if (!RootComponent)
	{
		return false;
	}
	FVector Destination = NewLocation;
	if (bSweep)
	{
		// The hit location already includes the pull-back, so the actor stops just short of the
		// obstacle. A root that is not a capsule yields no hit and goes the whole way.
		const FHitResult Hit = FCapsuleCollision::SweepRootCapsule(*this, NewLocation);
		if (Hit.bBlockingHit)
		{
			Destination = Hit.Location;
		}
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = Hit;
		}
	}
	const bool bMoved = Destination != RootComponent->GetComponentLocation();
	RootComponent->SetWorldLocation(Destination);
	// A swept move reports whether the actor went anywhere, so one blocked at its start gives
	// false; an unswept one gives true even when the location is unchanged.
	return bMoved || !bSweep;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType /*Teleport*/)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

UActorComponent* AActor::FindComponentOfClass(const UClass* ComponentClass)
{
	// std::as_const selects the const overload; without it this would call itself without end.
	return const_cast<UActorComponent*>(std::as_const(*this).FindComponentOfClass(ComponentClass));
}

const UActorComponent* AActor::FindComponentOfClass(const UClass* ComponentClass) const
{
	if (!ComponentClass)
	{
		return nullptr;
	}
	for (const UActorComponent* Component : OwnedComponents)
	{
		if (Component && Component->IsA(ComponentClass))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	check(Component);
	// A component that joins twice keeps its one entry. The order of joining is also the order in
	// which BeginPlay starts components and FindComponentOfClass searches them.
	OwnedComponents.AddUnique(Component);
}

void AActor::Destroy()
{
	if (IsPendingKill())
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->RemoveActor(this);
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component)
		{
			Component->MarkPendingKill();
		}
	}
	MarkPendingKill();
}
