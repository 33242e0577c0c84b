#include "PawnBlockingGrid.h"

#include "CapsuleCollision.h"
#include "Components/CapsuleComponent.h"

#include <cmath>
#include <cstring>

namespace
{
	// Cells stay well inside int32, so that a neighbour's index cannot
	// overflow; a location beyond any world (or not a number at all) still
	// lands in an edge cell instead of in an undefined conversion.
	int32 CellIndexOf(float Coordinate, float CellSize)
	{
		constexpr float MaxCell = 1073741824.f; // 2^30
		const float Cell = std::floor(Coordinate / CellSize);
		if (Cell >= -MaxCell && Cell <= MaxCell)
		{
			return static_cast<int32>(Cell);
		}
		return static_cast<int32>(Cell > 0.f ? MaxCell : -MaxCell);
	}
}

void FPawnBlockingGrid::ResolveOverlaps(const TArray<UCapsuleComponent*>& Capsules)
{
	Build(Capsules);
	for (const int32 Place : PlaceOfOrder)
	{
		ResolveAgainstNeighbours(Entries[static_cast<size_t>(Place)]);
	}
	for (const int32 Place : PlaceOfOrder)
	{
		const FEntry& Entry = Entries[static_cast<size_t>(Place)];
		// Capsules at rest against each other are pushed by less than a
		// coordinate can show, every frame: those stay where they are.
		if (Entry.bPushed && std::memcmp(&Entry.Location, &Entry.StartLocation, sizeof(FVector)) != 0)
		{
			Entry.Capsule->SetWorldLocation(Entry.Location);
		}
	}
}

void FPawnBlockingGrid::Build(const TArray<UCapsuleComponent*>& Capsules)
{
	std::vector<FEntry> Unsorted;
	Unsorted.reserve(static_cast<size_t>(Capsules.Num()));
	float MaxRadius = 0.f;
	for (UCapsuleComponent* Capsule : Capsules)
	{
		FEntry Entry;
		Entry.Capsule = Capsule;
		Entry.StartLocation = Capsule->GetComponentLocation();
		Entry.Location = Entry.StartLocation;
		Entry.Radius = Capsule->GetScaledCapsuleRadius();
		Entry.HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
		Entry.Order = static_cast<int32>(Unsorted.size());
		MaxRadius = FMath::Max(MaxRadius, Entry.Radius);
		Unsorted.push_back(Entry);
	}

	// Two capsules that overlap are less than two of the widest radii apart,
	// so with cells that wide they lie in the same or in neighbouring cells.
	CellSize = FMath::Max(1.f, 2.f * MaxRadius);
	for (FEntry& Entry : Unsorted)
	{
		Entry.CellX = CellIndexOf(Entry.Location.X, CellSize);
		Entry.CellY = CellIndexOf(Entry.Location.Y, CellSize);
	}
	SortIntoBuckets(Unsorted);
}

void FPawnBlockingGrid::SortIntoBuckets(std::vector<FEntry>& Unsorted)
{
	// About two buckets a capsule, in a window of cells as wide as it is high, or twice as wide.
	const uint32 BucketCount = FMath::RoundUpToPowerOfTwo(static_cast<uint32>(FMath::Max<size_t>(2 * Unsorted.size(), 1)));
	int32 BucketBits = 0;
	while ((1u << BucketBits) < BucketCount)
	{
		++BucketBits;
	}
	WindowBitsX = (BucketBits + 1) / 2;
	WindowMask = BucketCount - 1;

	BucketStarts.assign(BucketCount + 1, 0);
	for (const FEntry& Entry : Unsorted)
	{
		++BucketStarts[static_cast<size_t>(BucketOf(Entry.CellX, Entry.CellY)) + 1];
	}
	for (size_t Bucket = 1; Bucket < BucketStarts.size(); ++Bucket)
	{
		BucketStarts[Bucket] += BucketStarts[Bucket - 1];
	}
	std::vector<int32> NextFree(BucketStarts.begin(), BucketStarts.end() - 1);
	Entries.resize(Unsorted.size());
	PlaceOfOrder.resize(Unsorted.size());
	for (auto It = Unsorted.rbegin(); It != Unsorted.rend(); ++It)
	{
		const int32 Place = NextFree[static_cast<size_t>(BucketOf(It->CellX, It->CellY))]++;
		Entries[static_cast<size_t>(Place)] = *It;
		PlaceOfOrder[static_cast<size_t>(It->Order)] = Place;
	}
}

int32 FPawnBlockingGrid::BucketOf(int32 CellX, int32 CellY) const
{
	const uint32 WindowX = static_cast<uint32>(CellX) & ((1u << WindowBitsX) - 1);
	const uint32 WindowY = static_cast<uint32>(CellY) << WindowBitsX;
	return static_cast<int32>((WindowX | WindowY) & WindowMask);
}

void FPawnBlockingGrid::ResolveAgainstNeighbours(FEntry& Entry)
{
	for (int32 DX = -1; DX <= 1; ++DX)
	{
		for (int32 DY = -1; DY <= 1; ++DY)
		{
			const int32 CellX = Entry.CellX + DX;
			const int32 CellY = Entry.CellY + DY;
			const size_t Bucket = static_cast<size_t>(BucketOf(CellX, CellY));
			// A bucket runs from the last capsule to the first, so the walk
			// stops at the first that is not behind this one: each pair is met once.
			FEntry* const End = Entries.data() + BucketStarts[Bucket + 1];
			for (FEntry* Other = Entries.data() + BucketStarts[Bucket]; Other != End && Other->Order > Entry.Order; ++Other)
			{
				// Buckets also hold other cells that fold onto them.
				if (Other->CellX == CellX && Other->CellY == CellY)
				{
					PushApart(Entry, *Other);
				}
			}
		}
	}
}

void FPawnBlockingGrid::PushApart(FEntry& A, FEntry& B)
{
	const FVector Offset = B.Location - A.Location;
	const float MinDistance = A.Radius + B.Radius;
	const float DistanceSquared = Offset.SizeSquared2D();
	if (DistanceSquared >= MinDistance * MinDistance || FMath::Abs(Offset.Z) >= A.HalfHeight + B.HalfHeight)
	{
		return;
	}
	if (!FCapsuleCollision::BlockEachOther(*A.Capsule, *B.Capsule))
	{
		return;
	}
	const float Distance = FMath::Sqrt(DistanceSquared);
	// Capsules on the very same spot have no direction between them: part them along X.
	const FVector Direction = Distance > KINDA_SMALL_NUMBER ? FVector(Offset.X / Distance, Offset.Y / Distance, 0.f) : FVector::ForwardVector();
	const FVector HalfPush = Direction * (0.5f * (MinDistance - Distance));
	A.Location -= HalfPush;
	B.Location += HalfPush;
	A.bPushed = true;
	B.bPushed = true;
}
