/*
 * Gathers movement input until it is consumed, hands turning input on to the player controller and
 * keeps the pawn's half of the possession link. PossessedBy and UnPossessed change only that half,
 * so possession has to go through AController, which keeps both halves in step.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "GameFramework/PlayerController.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void APawn::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(This, Collector);
	APawn* Pawn = static_cast<APawn*>(This);
	Collector.AddReferencedObject(Pawn->Controller, This);
	Collector.AddReferencedObject(Pawn->InputComponent, This);
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool /*bForce*/)
{
	// Calls add up until consumed: (1, 0, 0) and (0, 1, 0) give (1, 1, 0), which is longer than 1,
	// so the consumer has to clamp it.
	ControlInputVector += WorldDirection * ScaleValue;
}

FVector APawn::ConsumeMovementInputVector()
{
	const FVector Consumed = ControlInputVector;
	ControlInputVector = FVector::ZeroVector();
	return Consumed;
}

void APawn::AddControllerYawInput(float Val)
{
	// Zero skips the cast, and input is dropped unless the controller is a player controller.
	if (APlayerController* PlayerController = Val != 0.f ? Cast<APlayerController>(Controller) : nullptr)
	{
		PlayerController->AddYawInput(Val);
	}
}

void APawn::AddControllerPitchInput(float Val)
{
	if (APlayerController* PlayerController = Val != 0.f ? Cast<APlayerController>(Controller) : nullptr)
	{
		PlayerController->AddPitchInput(Val);
	}
}

FVector APawn::GetVelocity() const
{
	return FVector::ZeroVector();
}

void APawn::SetupPlayerInput(UInputComponent* /*PlayerInputComponent*/)
{
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator();
}

void APawn::CreatePlayerInputComponent()
{
	// A pawn possessed again keeps its component, so its bindings are not set up twice.
	if (InputComponent)
	{
		return;
	}
	InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent0")));
	SetupPlayerInput(InputComponent);
}
