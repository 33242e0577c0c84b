#include "GameFramework/SpringArmComponent.h"

#include "GameFramework/Pawn.h"

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void USpringArmComponent::TickComponent(float DeltaTime)
{
	Super::TickComponent(DeltaTime);
	UpdateDesiredArmLocation();
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
	if (InSocketName != SocketName)
	{
		return Super::GetSocketTransform(InSocketName);
	}
	// The arm itself keeps its place on the pawn; only its end swings round
	// with the view, so that the pawn's own rotation does not move the camera.
	FRotator ArmRotation = GetComponentRotation();
	const APawn* Pawn = Cast<APawn>(GetOwner());
	if (bUsePawnControlRotation && Pawn && Pawn->GetController())
	{
		ArmRotation = Pawn->GetControlRotation();
	}
	const FVector ArmEnd = GetComponentLocation() - ArmRotation.Vector() * TargetArmLength;
	return FTransform(ArmRotation, ArmEnd, GetComponentScale());
}

void USpringArmComponent::UpdateDesiredArmLocation()
{
	UpdateComponentToWorld();
}
