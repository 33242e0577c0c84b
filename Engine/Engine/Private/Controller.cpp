/*
 * Links a controller with at most one pawn. Possess first releases the pawn this controller held
 * and then the new pawn's former controller, so neither keeps a stale link; the control rotation
 * then starts from the new pawn's own rotation.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"

AController::AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}

void AController::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	AController* Controller = static_cast<AController*>(This);
	Collector.AddReferencedObject(Controller->Pawn, This);
	Super::AddReferencedObjects(This, Collector);
}

void AController::Possess(APawn* InPawn)
{
	if (!InPawn || InPawn == Pawn)
	{
		return;
	}
	UnPossess();
	if (AController* PreviousController = InPawn->GetController())
	{
		PreviousController->UnPossess();
	}
	Pawn = InPawn;
	Pawn->PossessedBy(this);
	SetControlRotation(Pawn->GetActorRotation());
}

void AController::UnPossess()
{
	if (!Pawn)
	{
		return;
	}
	APawn* PreviousPawn = Pawn;
	// Cleared before the pawn is told, so that a nested UnPossess finds nothing to release.
	Pawn = nullptr;
	PreviousPawn->UnPossessed();
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}
