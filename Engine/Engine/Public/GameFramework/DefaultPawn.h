#pragma once

#include "GameFramework/Pawn.h"

// The pawn a game mode spawns when nothing better is set: a point that
// floats where its movement input takes it.
class ADefaultPawn : public APawn
{
	DECLARE_CLASS(ADefaultPawn, APawn, CLASS_Intrinsic, CASTCLASS_None, "/Script/Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ADefaultPawn)

public:
	explicit ADefaultPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	FVector GetVelocity() const override { return Velocity; }

	static constexpr float MaxSpeed = 1200.f;

private:
	FVector Velocity;
};
