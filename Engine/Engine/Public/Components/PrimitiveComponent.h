#pragma once

#include "Components/SceneComponent.h"

// A scene component with a shape that collides: it answers each collision
// channel with ignore, overlap or block.
class UPrimitiveComponent : public USceneComponent
{
	DECLARE_CLASS(UPrimitiveComponent, USceneComponent, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPrimitiveComponent)

public:
	explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const
	{
		check(Channel < ECC_MAX);
		return Responses[Channel];
	}
	// The channel this component moves as; pawns' capsules are ECC_Pawn.
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
	void SetCollisionObjectType(ECollisionChannel Channel) { ObjectType = Channel; }

private:
	ECollisionChannel ObjectType = ECC_WorldDynamic;
	ECollisionResponse Responses[ECC_MAX] = {ECR_Block, ECR_Block, ECR_Block, ECR_Block, ECR_Block, ECR_Block, ECR_Block, ECR_Block};
};
