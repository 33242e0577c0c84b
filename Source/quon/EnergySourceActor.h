#pragma once

#include "EngineMinimal.h"

// Marks a place where the player's flight energy recharges; only its
// location matters, and the player reads it anew every frame.
class AEnergySourceActor : public AActor
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(AEnergySourceActor, AActor, CLASS_Intrinsic, CASTCLASS_None, "/Script/quon")
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(AEnergySourceActor)

public:
	// The player's energy recharges within this distance of a source.
	static constexpr float RechargeReach = 400.f;

	AEnergySourceActor();

	void BeginPlay() override;
	// Ticks every frame but adds nothing to the actor's own tick work: the
	// player reads the sources; they do not act.
	void Tick(float DeltaSeconds) override;
};
