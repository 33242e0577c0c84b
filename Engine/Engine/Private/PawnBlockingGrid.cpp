#include "PawnBlockingGrid.h"

#include "Components/CapsuleComponent.h"

#include <algorithm>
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
	PairTestCount = 0;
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
		Entry.ObjectType = Capsule->GetCollisionObjectType();
		for (int32 Type = 0; Type < ECC_MAX; ++Type)
		{
			if (Capsule->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Type)) == ECR_Block)
			{
				Entry.BlockedTypes |= static_cast<uint8>(1u << Type);
			}
		}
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
	SortIntoCells(Unsorted);
}

void FPawnBlockingGrid::SortIntoCells(const std::vector<FEntry>& Unsorted)
{
	// About two slots a capsule, in a window of cells as wide as it is high,
	// or twice as wide. There are never more cells than capsules, so at least
	// half the slots stay free and every search for a cell ends at one.
	const uint32 SlotCount = FMath::RoundUpToPowerOfTwo(static_cast<uint32>(FMath::Max<size_t>(2 * Unsorted.size(), 1)));
	int32 SlotBits = 0;
	while ((1u << SlotBits) < SlotCount)
	{
		++SlotBits;
	}
	WindowBitsX = (SlotBits + 1) / 2;
	WindowMask = SlotCount - 1;

	// First each cell's count of capsules, in End.
	Cells.assign(SlotCount, FCell());
	std::vector<int32> SlotOfOrder(Unsorted.size());
	for (const FEntry& Entry : Unsorted)
	{
		const int32 Slot = SlotOf(Entry.CellX, Entry.CellY);
		FCell& Cell = Cells[static_cast<size_t>(Slot)];
		Cell.X = Entry.CellX;
		Cell.Y = Entry.CellY;
		++Cell.End;
		SlotOfOrder[static_cast<size_t>(Entry.Order)] = Slot;
	}
	int32 Placed = 0;
	for (FCell& Cell : Cells)
	{
		const int32 Count = Cell.End;
		Cell.Start = Placed;
		Cell.End = Placed;
		Placed += Count;
	}
	Entries.resize(Unsorted.size());
	PlaceOfOrder.resize(Unsorted.size());
	for (auto It = Unsorted.rbegin(); It != Unsorted.rend(); ++It)
	{
		const int32 Place = Cells[static_cast<size_t>(SlotOfOrder[static_cast<size_t>(It->Order)])].End++;
		Entries[static_cast<size_t>(Place)] = *It;
		PlaceOfOrder[static_cast<size_t>(It->Order)] = Place;
	}
}

int32 FPawnBlockingGrid::SlotOf(int32 CellX, int32 CellY) const
{
	const uint32 WindowX = static_cast<uint32>(CellX) & ((1u << WindowBitsX) - 1);
	const uint32 WindowY = static_cast<uint32>(CellY) << WindowBitsX;
	uint32 Slot = (WindowX | WindowY) & WindowMask;
	for (;;)
	{
		const FCell& Cell = Cells[Slot];
		if (Cell.Start == Cell.End || (Cell.X == CellX && Cell.Y == CellY))
		{
			return static_cast<int32>(Slot);
		}
		Slot = (Slot + 1) & WindowMask;
	}
}

const FPawnBlockingGrid::FCell* FPawnBlockingGrid::FindCell(int32 CellX, int32 CellY) const
{
	const FCell& Cell = Cells[static_cast<size_t>(SlotOf(CellX, CellY))];
	return Cell.Start == Cell.End ? nullptr : &Cell;
}

void FPawnBlockingGrid::ResolveAgainstNeighbours(FEntry& Entry)
{
	int32 Pushes = 0;
	for (int32 DX = -1; DX <= 1; ++DX)
	{
		for (int32 DY = -1; DY <= 1; ++DY)
		{
			const FCell* const Cell = FindCell(Entry.CellX + DX, Entry.CellY + DY);
			if (!Cell)
			{
				continue;
			}
			// A cell runs from the last capsule to the first, so the capsules
			// after this one in the given order lead it: each pair is met once.
			FEntry* const First = Entries.data() + Cell->Start;
			FEntry* const Later = std::partition_point(First, Entries.data() + Cell->End,
				[&Entry](const FEntry& Other) { return Other.Order > Entry.Order; });
			FEntry* const From = Later - First > MaxTestsPerCell ? Later - MaxTestsPerCell : First;
			for (FEntry* Other = From; Other != Later; ++Other)
			{
				++PairTestCount;
				if (PushApart(Entry, *Other) && ++Pushes == MaxPushesPerCapsule)
				{
					return;
				}
			}
		}
	}
}

// As FCapsuleCollision::BlockEachOther: each blocks the other's object type.
bool FPawnBlockingGrid::BlockEachOther(const FEntry& A, const FEntry& B)
{
	return ((A.BlockedTypes >> B.ObjectType) & (B.BlockedTypes >> A.ObjectType) & 1u) != 0;
}

bool FPawnBlockingGrid::PushApart(FEntry& A, FEntry& B)
{
	const FVector Offset = B.Location - A.Location;
	const float MinDistance = A.Radius + B.Radius;
	const float DistanceSquared = Offset.SizeSquared2D();
	if (DistanceSquared >= MinDistance * MinDistance || FMath::Abs(Offset.Z) >= A.HalfHeight + B.HalfHeight)
	{
		return false;
	}
	if (!BlockEachOther(A, B))
	{
		return false;
	}
	const float Distance = FMath::Sqrt(DistanceSquared);
	// Capsules on the very same spot have no direction between them: part them along X.
	const FVector Direction = Distance > KINDA_SMALL_NUMBER ? FVector(Offset.X / Distance, Offset.Y / Distance, 0.f) : FVector::ForwardVector();
	const FVector HalfPush = Direction * (0.5f * (MinDistance - Distance));
	A.Location -= HalfPush;
	B.Location += HalfPush;
	A.bPushed = true;
	B.bPushed = true;
	return true;
}
