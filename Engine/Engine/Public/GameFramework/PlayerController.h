#pragma once

#include "GameFramework/Controller.h"

class UInputComponent;
class UPlayerInput;

// The local player's controller: turns the keys' state into calls of the
// bindings on its input stack, and the view input into its control rotation.
class APlayerController : public AController
{
	DECLARE_CLASS(APlayerController, AController, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APlayerController)

public:
	explicit APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	// Pitch of the control rotation is kept within this many degrees of level.
	static constexpr float MaxViewPitch = 89.9f;

	void Possess(APawn* InPawn) override;

	// Yaw and pitch input gathered this frame, applied once per frame.
	void AddYawInput(float Val) { RotationInput.Yaw += Val; }
	void AddPitchInput(float Val) { RotationInput.Pitch += Val; }
	const FRotator& GetRotationInput() const { return RotationInput; }

	// One frame of input: dispatches the bindings of the input stack (the
	// controller's own input component, then the pawn's, which sees the keys
	// first), then applies the rotation input to the control rotation.
	void ProcessPlayerInput(float DeltaTime, bool bGamePaused);
	void UpdateRotation(float DeltaTime);

	UPlayerInput* PlayerInput = nullptr;

private:
	FRotator RotationInput;
};
