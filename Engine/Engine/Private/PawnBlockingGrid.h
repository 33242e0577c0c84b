#pragma once

#include "CoreUObject.h"

#include <vector>

class UCapsuleComponent;

// Keeps pawns from standing inside each other. The capsules are hashed into a
// uniform grid of cells as wide as the widest pair of capsules, so each
// capsule is tested only against those in its own and the eight surrounding
// cells: the cost follows the number of pawns, not the number of pairs.
class FPawnBlockingGrid
{
public:
	// Pushes every overlapping pair that blocks each other apart horizontally,
	// each capsule half the overlap, and moves the capsules that were pushed.
	void ResolveOverlaps(const TArray<UCapsuleComponent*>& Capsules);

private:
	struct FEntry
	{
		UCapsuleComponent* Capsule = nullptr;
		FVector StartLocation;
		FVector Location;
		float Radius = 0.f;
		float HalfHeight = 0.f;
		int32 CellX = 0;
		int32 CellY = 0;
		int32 NextInBucket = INDEX_NONE;
		bool bPushed = false;
	};

	void Build(const TArray<UCapsuleComponent*>& Capsules);
	int32 BucketOf(int32 CellX, int32 CellY) const;
	void ResolveAgainstNeighbours(int32 EntryIndex);
	void PushApart(FEntry& A, FEntry& B);

	std::vector<FEntry> Entries;
	std::vector<int32> BucketHeads;
	float CellSize = 1.f;
};
