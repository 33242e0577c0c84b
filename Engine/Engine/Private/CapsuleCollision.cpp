/*
 * Finds the first blocking hit of a capsule moved in a straight line. SweepRootCapsule turns the
 * move into a start shape and a Delta, with time running from 0 to 1, and tests the floor before
 * the other actors' capsules. Each pair becomes a point moving against one cylinder of summed
 * sizes, hit where the horizontal and vertical overlap times intersect. KeepEarlierHit gathers the
 * earliest result in Best, and the pull-back is applied once at the end.
 */
#include "CapsuleCollision.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
	// A swept capsule stops this far short of what it hits, so that the next
	// sweep does not start inside it.
	constexpr float SweepPullBack = 0.1f;

	struct FInterval
	{
		// Empty by default: intersecting 0 and -1 with another interval stays empty, since Min can
		// only rise and Max only fall.
		float Min = 0.f;
		float Max = -1.f;

		bool IsEmpty() const { return Min >= Max; }
		static FInterval Everything() { return FInterval{-3.4e38f, 3.4e38f}; }
	};

	// When a point moving from Offset along Delta (per unit of time) lies within Radius of the vertical axis.
	FInterval HorizontalOverlap(const FVector& Offset, const FVector& Delta, float Radius)
	{
		// The roots of A*t*t + B*t + C are the times at which the point crosses the circle. Offset
		// X -100, Delta X 200 and Radius 68 enter at 0.16 and leave at 0.84.
		const float A = Delta.SizeSquared2D();
		const float B = 2.f * (Offset.X * Delta.X + Offset.Y * Delta.Y);
		const float C = Offset.SizeSquared2D() - Radius * Radius;
		if (A <= SMALL_NUMBER)
		{
			return C < 0.f ? FInterval::Everything() : FInterval();
		}
		const float Discriminant = B * B - 4.f * A * C;
		if (Discriminant <= 0.f)
		{
			return FInterval();
		}
		const float Root = FMath::Sqrt(Discriminant);
		return FInterval{(-B - Root) / (2.f * A), (-B + Root) / (2.f * A)};
	}

	// When the same point lies within HalfHeight of the horizontal plane.
	FInterval VerticalOverlap(float OffsetZ, float DeltaZ, float HalfHeight)
	{
		if (FMath::Abs(DeltaZ) <= SMALL_NUMBER)
		{
			return FMath::Abs(OffsetZ) < HalfHeight ? FInterval::Everything() : FInterval();
		}
		const float T0 = (-HalfHeight - OffsetZ) / DeltaZ;
		const float T1 = (HalfHeight - OffsetZ) / DeltaZ;
		// A point moving down meets the upper plane first, so the two times need sorting.
		return FInterval{FMath::Min(T0, T1), FMath::Max(T0, T1)};
	}

	struct FCapsuleShape
	{
		FVector Center;
		float Radius = 0.f;
		float HalfHeight = 0.f;

		explicit FCapsuleShape(const UCapsuleComponent& Capsule)
			: Center(Capsule.GetComponentLocation()), Radius(Capsule.GetScaledCapsuleRadius()), HalfHeight(Capsule.GetScaledCapsuleHalfHeight())
		{
		}
	};

	void KeepEarlierHit(FHitResult& Best, float Time, const FVector& Normal, AActor* HitActor)
	{
		// On equal times the hit found first stays, so the floor wins a tie with a capsule.
		if (Time < 0.f || Time > 1.f || (Best.bBlockingHit && Time >= Best.Time))
		{
			return;
		}
		Best.bBlockingHit = true;
		Best.Time = Time;
		Best.ImpactNormal = Normal;
		Best.HitActor = HitActor;
	}

	void SweepAgainstFloor(const FCapsuleShape& Moving, const FVector& Delta, FHitResult& Best)
	{
		const float Bottom = Moving.Center.Z - Moving.HalfHeight;
		const float Floor = FCharacterMovementDefaults::FloorHeight;
		// A bottom exactly on the floor still hits, at time 0; one that starts below it does not.
		if (Delta.Z < 0.f && Bottom >= Floor && Bottom + Delta.Z < Floor)
		{
			KeepEarlierHit(Best, (Floor - Bottom) / Delta.Z, FVector::UpVector(), nullptr);
		}
	}

	void SweepAgainstCapsule(const FCapsuleShape& Moving, const FVector& Delta, const FCapsuleShape& Other, AActor* OtherActor, FHitResult& Best)
	{
		const FVector Offset = Moving.Center - Other.Center;
		const FInterval Horizontal = HorizontalOverlap(Offset, Delta, Moving.Radius + Other.Radius);
		const FInterval Vertical = VerticalOverlap(Offset.Z, Delta.Z, Moving.HalfHeight + Other.HalfHeight);
		const FInterval Both{FMath::Max(Horizontal.Min, Vertical.Min), FMath::Min(Horizontal.Max, Vertical.Max)};
		// A negative start means the overlap began before the move did, so this capsule does not
		// block.
		if (Both.IsEmpty() || Both.Min < 0.f)
		{
			return;
		}
		const FVector Contact = Offset + Delta * Both.Min;
		// Contact is complete only once both overlaps hold, so the one that starts later tells
		// whether the side or an end was struck.
		const bool bHitFromSide = Horizontal.Min >= Vertical.Min;
		const FVector Normal = bHitFromSide ? FVector(Contact.X, Contact.Y, 0.f).GetSafeNormal() : FVector(0.f, 0.f, Contact.Z > 0.f ? 1.f : -1.f);
		KeepEarlierHit(Best, Both.Min, Normal, OtherActor);
	}
}

bool FCapsuleCollision::BlockEachOther(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
{
	return A.GetCollisionResponseToChannel(B.GetCollisionObjectType()) == ECR_Block && B.GetCollisionResponseToChannel(A.GetCollisionObjectType()) == ECR_Block;
}

FHitResult FCapsuleCollision::SweepRootCapsule(const AActor& Actor, const FVector& Destination)
{
	FHitResult Best;
	const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Actor.GetRootComponent());
	if (!Capsule)
	{
		return Best;
	}
	const FCapsuleShape Moving(*Capsule);
	const FVector Delta = Destination - Moving.Center;
	if (Capsule->GetCollisionResponseToChannel(ECC_WorldStatic) == ECR_Block)
	{
		SweepAgainstFloor(Moving, Delta, Best);
	}
	if (const UWorld* World = Actor.GetWorld())
	{
		for (AActor* Other : World->GetActors())
		{
			const UCapsuleComponent* OtherCapsule = Other && Other != &Actor && !Other->IsPendingKill() ? Cast<UCapsuleComponent>(Other->GetRootComponent()) : nullptr;
			if (OtherCapsule && BlockEachOther(*Capsule, *OtherCapsule))
			{
				SweepAgainstCapsule(Moving, Delta, FCapsuleShape(*OtherCapsule), Other, Best);
			}
		}
	}
	if (Best.bBlockingHit)
	{
		const float Length = Delta.Size();
		// The pull-back is a distance, so it is divided by the length to become a time: a hit at
		// 0.5 of a 10 unit move ends at 0.49. A move no longer than the pull-back stays at its
		// start, which also keeps a zero length out of the division.
		const float PulledBackTime = Length > SweepPullBack ? FMath::Max(0.f, Best.Time - SweepPullBack / Length) : 0.f;
		Best.Time = PulledBackTime;
		Best.Location = Moving.Center + Delta * PulledBackTime;
	}
	return Best;
}
