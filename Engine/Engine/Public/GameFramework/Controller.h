#pragma once

#include "GameFramework/Actor.h"

class APawn;

// Possesses a pawn and holds the rotation the pawn is controlled with.
class AController : public AActor
{
	DECLARE_CLASS(AController, AActor, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AController)

public:
	explicit AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	// Takes control of the pawn (releasing any earlier one); the control
	// rotation starts at the pawn's rotation.
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();
	APawn* GetPawn() const { return Pawn; }

	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation);

protected:
	APawn* Pawn = nullptr;
	FRotator ControlRotation;
};
