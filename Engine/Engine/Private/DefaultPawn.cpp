/*
 * Flies the pawn along its gathered movement input, clamped to length 1 so that diagonal input
 * gains no speed.
 */
#include "GameFramework/DefaultPawn.h"

ADefaultPawn::ADefaultPawn(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
}

void ADefaultPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Velocity = ConsumeMovementInputVector().GetClampedToMaxSize(1.f) * MaxSpeed;
	if (!Velocity.IsNearlyZero())
	{
		SetActorLocation(GetActorLocation() + Velocity * DeltaSeconds);
	}
}
