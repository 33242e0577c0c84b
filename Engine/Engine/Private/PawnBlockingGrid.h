#pragma once

#include "CoreUObject.h"

#include <vector>

class UCapsuleComponent;

// Keeps pawns from standing inside each other. The capsules are sorted into a
// uniform grid of cells as wide as the widest pair of capsules, so each
// capsule is tested only against those in its own and the eight surrounding
// cells: the cost follows the number of pawns, not the number of pairs.
//
// Cells fold onto a window of buckets (cell coordinates modulo its width and
// height), so that neighbouring cells have neighbouring buckets, and the
// capsules are stored bucket by bucket: a crowd's neighbours are read from
// nearby memory. Pairs are still resolved in the capsules' given order.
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
		// The capsule's place in the given order.
		int32 Order = 0;
		bool bPushed = false;
	};

	void Build(const TArray<UCapsuleComponent*>& Capsules);
	void SortIntoBuckets(std::vector<FEntry>& Unsorted);
	int32 BucketOf(int32 CellX, int32 CellY) const;
	void ResolveAgainstNeighbours(FEntry& Entry);
	void PushApart(FEntry& A, FEntry& B);

	// Bucket by bucket, and within a bucket from the last capsule in the given order to the first.
	std::vector<FEntry> Entries;
	// Where each capsule of the given order is in Entries.
	std::vector<int32> PlaceOfOrder;
	// Bucket B holds Entries[BucketStarts[B]] up to Entries[BucketStarts[B + 1]].
	std::vector<int32> BucketStarts;
	int32 WindowBitsX = 0;
	uint32 WindowMask = 0;
	float CellSize = 1.f;
};
