#pragma once

#include "GameFramework/Actor.h"

class AController;
class UInputComponent;

// An actor that a controller can possess. It gathers movement input for its
// movement component and passes view input to its player controller.
class APawn : public AActor
{
	DECLARE_CLASS(APawn, AActor, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APawn)

public:
	explicit APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	// Adds WorldDirection * ScaleValue to the pending movement input; the pawn's
	// movement component consumes it in its tick.
	void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	// Returns the pending input and clears it.
	FVector ConsumeMovementInputVector();

	// Added to the local player controller's rotation input; 0 and pawns
	// without a local player controller are ignored.
	virtual void AddControllerYawInput(float Val);
	virtual void AddControllerPitchInput(float Val);

	virtual FVector GetVelocity() const;

	// Binds the pawn's input; called once for each input component the engine
	// makes for the pawn when a local player controller possesses it.
	virtual void SetupPlayerInput(UInputComponent* PlayerInputComponent);

	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	AController* GetController() const { return Controller; }
	FRotator GetControlRotation() const;

	// Makes "PawnInputComponent0" and has the pawn bind it, when it has none yet.
	void CreatePlayerInputComponent();

	AController* Controller = nullptr;
	UInputComponent* InputComponent = nullptr;
	bool bUseControllerRotationPitch = false;
	bool bUseControllerRotationYaw = true;
	bool bUseControllerRotationRoll = false;

private:
	FVector ControlInputVector;
};
