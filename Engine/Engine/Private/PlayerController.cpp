#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

namespace
{
	// The pawn takes the parts of the control rotation its flags ask for and
	// keeps its own rotation in the others.
	void FaceControlRotation(APawn& Pawn, const FRotator& ControlRotation)
	{
		if (!Pawn.bUseControllerRotationPitch && !Pawn.bUseControllerRotationYaw && !Pawn.bUseControllerRotationRoll)
		{
			return;
		}
		const FRotator Current = Pawn.GetActorRotation();
		Pawn.SetActorRotation(FRotator(Pawn.bUseControllerRotationPitch ? ControlRotation.Pitch : Current.Pitch,
			Pawn.bUseControllerRotationYaw ? ControlRotation.Yaw : Current.Yaw, Pawn.bUseControllerRotationRoll ? ControlRotation.Roll : Current.Roll));
	}
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
}

void APlayerController::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	APlayerController* PlayerController = static_cast<APlayerController*>(This);
	Collector.AddReferencedObject(PlayerController->PlayerInput, This);
	Super::AddReferencedObjects(This, Collector);
}

void APlayerController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	if (Pawn)
	{
		Pawn->CreatePlayerInputComponent();
	}
}

void APlayerController::ProcessPlayerInput(float DeltaTime, bool bGamePaused)
{
	if (PlayerInput)
	{
		// Bottom to top: the controller's own bindings, then its pawn's, which see the keys first.
		TArray<UInputComponent*> InputStack;
		if (UInputComponent* OwnInputComponent = FindComponentOfClass<UInputComponent>())
		{
			InputStack.Add(OwnInputComponent);
		}
		if (Pawn && Pawn->InputComponent)
		{
			InputStack.Add(Pawn->InputComponent);
		}
		PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
	}
	UpdateRotation(DeltaTime);
}

// The rotation input is applied as it stands: handlers that want it per second
// scale it by the frame's time themselves, and mouse input is per frame.
void APlayerController::UpdateRotation(float /*DeltaTime*/)
{
	FRotator NewControlRotation = GetControlRotation() + RotationInput;
	NewControlRotation.Pitch = FMath::Clamp(FRotator::NormalizeAxis(NewControlRotation.Pitch), -MaxViewPitch, MaxViewPitch);
	RotationInput = FRotator();
	SetControlRotation(NewControlRotation);
	if (Pawn)
	{
		FaceControlRotation(*Pawn, NewControlRotation);
	}
}
