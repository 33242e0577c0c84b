#pragma once

#include "Components/SceneComponent.h"

// Holds its children at a fixed distance behind its own origin, along its
// rotation; with bUsePawnControlRotation it takes the owning pawn's control
// rotation every frame. Children attach to the end socket "SpringEndpoint".
class USpringArmComponent : public USceneComponent
{
	DECLARE_CLASS(USpringArmComponent, USceneComponent, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USpringArmComponent)

public:
	explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName SocketName;

	void TickComponent(float DeltaTime) override;
	FTransform GetSocketTransform(FName InSocketName) const override;
	bool DoesSocketExist(FName InSocketName) const override { return InSocketName == SocketName; }

	// Applies the control rotation (when used) and recomputes the end socket.
	void UpdateDesiredArmLocation();

	float TargetArmLength = 300.f;
	bool bUsePawnControlRotation = false;
};
