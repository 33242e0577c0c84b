#pragma once

#include "Components/PrimitiveComponent.h"

// An upright capsule: a cylinder of CapsuleRadius with half-spheres on both
// ends, CapsuleHalfHeight from the centre to either tip.
class UCapsuleComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(UCapsuleComponent, UPrimitiveComponent, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCapsuleComponent)

public:
	explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets the size before the component is in a world (constructors).
	void InitCapsuleSize(float InRadius, float InHalfHeight);
	void SetCapsuleSize(float InRadius, float InHalfHeight);
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	// Scaled by the component's world scale (radius by the smaller of X and Y).
	float GetScaledCapsuleRadius() const;
	float GetScaledCapsuleHalfHeight() const;

	float CapsuleHalfHeight = 22.f;
	float CapsuleRadius = 22.f;
};
