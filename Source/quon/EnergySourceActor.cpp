/*
 * Turns ticking on in the constructor and otherwise hands BeginPlay and Tick to the base class.
 */
#include "quon/EnergySourceActor.h"

AEnergySourceActor::AEnergySourceActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

AEnergySourceActor::AEnergySourceActor(FVTableHelper& Helper)
	: AActor(Helper)
{
}

void AEnergySourceActor::BeginPlay()
{
	Super::BeginPlay();
}

void AEnergySourceActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}
