/*
 * Computes the camera's view from the component's transform, replacing only the rotation, and only
 * when the option is set and the owning pawn has a controller.
 */
#include "Camera/CameraComponent.h"

#include "GameFramework/Pawn.h"

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
}

FTransform UCameraComponent::GetViewTransform() const
{
	FTransform View = GetComponentTransform();
	const APawn* Pawn = Cast<APawn>(GetOwner());
	if (bUsePawnControlRotation && Pawn && Pawn->GetController())
	{
		View.Rotation = Pawn->GetControlRotation();
	}
	return View;
}
