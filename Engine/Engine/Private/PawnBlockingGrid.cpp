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

	// Slots of the cell table a capsule may take: a crowd packed as closely as
	// capsules can stand has a slot for each of its cells, and one spread
	// wider shares slots seldom.
	constexpr int64 MaxSlotsPerCapsule = 4;

	int32 BitsToHold(int64 Count)
	{
		int32 Bits = 0;
		while ((int64{1} << Bits) < Count)
		{
			++Bits;
		}
		return Bits;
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
	// The table is kept between frames; only the slots this frame claimed need emptying.
	for (const int32 Slot : SlotOfOrder)
	{
		Cells[static_cast<size_t>(Slot)] = FCell();
	}
}

void FPawnBlockingGrid::Build(const TArray<UCapsuleComponent*>& Capsules)
{
	Unsorted.clear();
	Unsorted.reserve(static_cast<size_t>(Capsules.Num()));
	float MaxRadius = 0.f;
	for (UCapsuleComponent* Capsule : Capsules)
	{
		// Filled in place: an entry built on the stack and copied in is
		// read back wider than it was written, which stalls every copy.
		FEntry& Entry = Unsorted.emplace_back();
		Entry.Capsule = Capsule;
		Entry.StartLocation = Capsule->GetComponentLocation();
		Entry.Location = Entry.StartLocation;
		Entry.Radius = Capsule->GetScaledCapsuleRadius();
		Entry.HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
		Entry.Order = static_cast<int32>(Unsorted.size() - 1);
		Entry.ObjectType = Capsule->GetCollisionObjectType();
		for (int32 Type = 0; Type < ECC_MAX; ++Type)
		{
			if (Capsule->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Type)) == ECR_Block)
			{
				Entry.BlockedTypes |= static_cast<uint8>(1u << Type);
			}
		}
		MaxRadius = FMath::Max(MaxRadius, Entry.Radius);
	}

	// Two capsules that overlap are less than two of the widest radii apart,
	// so with cells that wide they lie in the same or in neighbouring cells.
	CellSize = FMath::Max(1.f, 2.f * MaxRadius);
	for (FEntry& Entry : Unsorted)
	{
		Entry.CellX = CellIndexOf(Entry.Location.X, CellSize);
		Entry.CellY = CellIndexOf(Entry.Location.Y, CellSize);
	}
	SizeWindow();
	SortIntoCells();
}

void FPawnBlockingGrid::SizeWindow()
{
	int32 MinX = 0;
	int32 MinY = 0;
	int32 MaxX = 0;
	int32 MaxY = 0;
	if (!Unsorted.empty())
	{
		MinX = MaxX = Unsorted.front().CellX;
		MinY = MaxY = Unsorted.front().CellY;
	}
	for (const FEntry& Entry : Unsorted)
	{
		MinX = FMath::Min(MinX, Entry.CellX);
		MaxX = FMath::Max(MaxX, Entry.CellX);
		MinY = FMath::Min(MinY, Entry.CellY);
		MaxY = FMath::Max(MaxY, Entry.CellY);
	}
	// A cell of margin round the capsules' cells, so that every neighbour
	// looked up lies in the window too.
	OriginX = MinX - 1;
	OriginY = MinY - 1;
	int32 BitsX = BitsToHold(int64{MaxX} - MinX + 3);
	int32 BitsY = BitsToHold(int64{MaxY} - MinY + 3);
	// Capsules spread far apart fold their cells onto a window of no more
	// slots than this; the table then stays mostly free, and searches short.
	const int32 MaxBits = BitsToHold(MaxSlotsPerCapsule * static_cast<int64>(FMath::Max<size_t>(Unsorted.size(), 1)));
	while (BitsX + BitsY > MaxBits)
	{
		--(BitsX >= BitsY ? BitsX : BitsY);
	}
	WindowBitsX = BitsX;
	WindowMask = static_cast<uint32>((int64{1} << (BitsX + BitsY)) - 1);
	if (Cells.size() <= WindowMask)
	{
		Cells.resize(static_cast<size_t>(WindowMask) + 1);
	}
}

void FPawnBlockingGrid::SortIntoCells()
{
	// First each cell's count of capsules, as End - Start.
	SlotOfOrder.resize(Unsorted.size());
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
	for (uint32 Slot = 0; Slot <= WindowMask; ++Slot)
	{
		FCell& Cell = Cells[Slot];
		const int32 Count = Cell.End - Cell.Start;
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
	// Unsigned, so that the offsets wrap instead of overflowing.
	const uint32 WindowX = (static_cast<uint32>(CellX) - static_cast<uint32>(OriginX)) & ((1u << WindowBitsX) - 1);
	const uint32 WindowY = (static_cast<uint32>(CellY) - static_cast<uint32>(OriginY)) << WindowBitsX;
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
