#pragma once

#include "Engine/EngineTypes.h"

class AActor;
class UCapsuleComponent;
class UPrimitiveComponent;

// Collision between capsules and against the floor, the plane Z = 0. Capsules
// are tested as upright cylinders of their scaled radius and half height:
// pawns only ever stand upright, and the cylinder keeps the tests exact and cheap.
struct FCapsuleCollision
{
	// Two components collide only when each blocks the other's object type,
	// so that either side can step out of collisions (a dead body ignoring pawns).
	static bool BlockEachOther(const UPrimitiveComponent& A, const UPrimitiveComponent& B);

	// The first blocking hit when the actor's capsule root moves in a straight
	// line to Destination, against the floor and the world's other pawn
	// capsules. Capsules it already overlaps do not stop it, so that it can
	// move out of them. No hit for a root that is not a capsule.
	static FHitResult SweepRootCapsule(const AActor& Actor, const FVector& Destination);
};
