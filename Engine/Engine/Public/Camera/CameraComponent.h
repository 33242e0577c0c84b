#pragma once

#include "Components/SceneComponent.h"

// The view point: the window renders from the camera of the local player's
// view target, at its world transform.
class UCameraComponent : public USceneComponent
{
	DECLARE_CLASS(UCameraComponent, USceneComponent, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCameraComponent)

public:
	explicit UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The world transform to view from; with bUsePawnControlRotation the
	// owning pawn's control rotation replaces the component's rotation.
	FTransform GetViewTransform() const;

	float FieldOfView = 90.f;
	bool bUsePawnControlRotation = false;
};
