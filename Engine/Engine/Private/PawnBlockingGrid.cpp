#include "PawnBlockingGrid.h"

#include "CapsuleCollision.h"
#include "Components/CapsuleComponent.h"

#include <cmath>
#include <cstring>

void FPawnBlockingGrid::ResolveOverlaps(const TArray<UCapsuleComponent*>& Capsules)
{
	Build(Capsules);
	for (int32 Index = 0; Index < static_cast<int32>(Entries.size()); ++Index)
	{
		ResolveAgainstNeighbours(Index);
	}
	for (const FEntry& Entry : Entries)
	{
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
	Entries.clear();
	Entries.reserve(static_cast<size_t>(Capsules.Num()));
	float MaxRadius = 0.f;
	for (UCapsuleComponent* Capsule : Capsules)
	{
		FEntry Entry;
		Entry.Capsule = Capsule;
		Entry.StartLocation = Capsule->GetComponentLocation();
		Entry.Location = Entry.StartLocation;
		Entry.Radius = Capsule->GetScaledCapsuleRadius();
		Entry.HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
		MaxRadius = FMath::Max(MaxRadius, Entry.Radius);
		Entries.push_back(Entry);
	}

	// Two capsules that overlap are less than two of the widest radii apart,
	// so with cells that wide they lie in the same or in neighbouring cells.
	CellSize = FMath::Max(1.f, 2.f * MaxRadius);
	const uint32 BucketCount = FMath::RoundUpToPowerOfTwo(static_cast<uint32>(FMath::Max<size_t>(2 * Entries.size(), 1)));
	BucketHeads.assign(BucketCount, INDEX_NONE);
	for (int32 Index = 0; Index < static_cast<int32>(Entries.size()); ++Index)
	{
		FEntry& Entry = Entries[static_cast<size_t>(Index)];
		Entry.CellX = static_cast<int32>(std::floor(Entry.Location.X / CellSize));
		Entry.CellY = static_cast<int32>(std::floor(Entry.Location.Y / CellSize));
		int32& Head = BucketHeads[static_cast<size_t>(BucketOf(Entry.CellX, Entry.CellY))];
		Entry.NextInBucket = Head;
		Head = Index;
	}
}

int32 FPawnBlockingGrid::BucketOf(int32 CellX, int32 CellY) const
{
	const uint32 Hash = static_cast<uint32>(CellX) * 73856093u ^ static_cast<uint32>(CellY) * 19349663u;
	return static_cast<int32>(Hash & static_cast<uint32>(BucketHeads.size() - 1));
}

void FPawnBlockingGrid::ResolveAgainstNeighbours(int32 EntryIndex)
{
	FEntry& Entry = Entries[static_cast<size_t>(EntryIndex)];
	for (int32 DX = -1; DX <= 1; ++DX)
	{
		for (int32 DY = -1; DY <= 1; ++DY)
		{
			const int32 CellX = Entry.CellX + DX;
			const int32 CellY = Entry.CellY + DY;
			// A bucket lists its entries from the last to the first, so the
			// walk stops at the first entry that is not behind this one: each
			// pair is met once.
			for (int32 Other = BucketHeads[static_cast<size_t>(BucketOf(CellX, CellY))]; Other > EntryIndex;)
			{
				FEntry& OtherEntry = Entries[static_cast<size_t>(Other)];
				// Buckets also hold other cells that hash alike.
				if (OtherEntry.CellX == CellX && OtherEntry.CellY == CellY)
				{
					PushApart(Entry, OtherEntry);
				}
				Other = OtherEntry.NextInBucket;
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
