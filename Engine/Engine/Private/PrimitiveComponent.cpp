/*
 * Keeps one collision response per channel, the latest replacing the earlier; channel and response
 * must lie below their MAX values.
 */
#include "Components/PrimitiveComponent.h"

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	check(Channel < ECC_MAX && NewResponse < ECR_MAX);
	Responses[Channel] = NewResponse;
}
