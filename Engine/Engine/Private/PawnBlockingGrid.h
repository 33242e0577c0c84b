#pragma once

#include "CoreUObject.h"

#include <vector>

class UCapsuleComponent;

// Keeps pawns from standing inside each other. The capsules are sorted into a
// uniform grid of cells as wide as the widest pair of capsules, so each
// capsule is tested only against those in its own and the eight surrounding
// cells: the cost follows the number of pawns, not the number of pairs.
//
// A capsule tests at most MaxTestsPerCell capsules of each of those cells, the
// ones that come next after it in the given order, and stops once it has
// pushed MaxPushesPerCapsule of them. That is twice as many as fit in a cell
// standing side by side, and twice as many as touch one capsule, so only a
// crowd squeezed together (many spawned on one spot) meets the limits: it
// takes more frames to spread out, at a bounded cost per capsule and frame,
// instead of resolving every pair within it each frame.
//
// The occupied cells are kept in a table indexed by their place in a window of
// cells round the capsules (cell coordinates modulo its width and height), so
// that neighbouring cells sit side by side, and the capsules are stored cell
// by cell in the table's order: a crowd's neighbours are read from nearby memory.
class FPawnBlockingGrid
{
public:
	static constexpr int32 MaxTestsPerCell = 8;
	static constexpr int32 MaxPushesPerCapsule = 12;

	// Pushes every overlapping pair that blocks each other apart horizontally,
	// each capsule half the overlap, and moves the capsules that were pushed.
	// Pairs are resolved in the capsules' given order.
	void ResolveOverlaps(const TArray<UCapsuleComponent*>& Capsules);

	// How many pairs the last ResolveOverlaps tested.
	int64 GetPairTestCount() const { return PairTestCount; }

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
		uint8 ObjectType = 0;
		// The object types the capsule blocks, a bit each: testing a pair then reads no component.
		uint8 BlockedTypes = 0;
		bool bPushed = false;
	};

	// The capsules of one cell are Entries[Start] up to Entries[End], from the
	// last in the given order to the first. A slot of the table that no cell
	// claimed has Start == End.
	struct FCell
	{
		int32 X = 0;
		int32 Y = 0;
		int32 Start = 0;
		int32 End = 0;
	};

	void Build(const TArray<UCapsuleComponent*>& Capsules);
	void SizeWindow();
	void SortIntoCells();
	// The slot that holds the cell, or the free one where it would go.
	int32 SlotOf(int32 CellX, int32 CellY) const;
	const FCell* FindCell(int32 CellX, int32 CellY) const;
	void ResolveAgainstNeighbours(FEntry& Entry);
	static bool BlockEachOther(const FEntry& A, const FEntry& B);
	// Whether the pair overlapped and was pushed.
	bool PushApart(FEntry& A, FEntry& B);

	// Kept from frame to frame, so that a frame allocates nothing.
	std::vector<FEntry> Unsorted;
	std::vector<FEntry> Entries;
	// Where each capsule of the given order is in Entries, and its cell's slot.
	std::vector<int32> PlaceOfOrder;
	std::vector<int32> SlotOfOrder;
	// Open addressing: a cell goes to its place in the window, or the next
	// free slot after it. Between frames every slot is free.
	std::vector<FCell> Cells;
	int32 OriginX = 0;
	int32 OriginY = 0;
	int32 WindowBitsX = 0;
	uint32 WindowMask = 0;
	float CellSize = 1.f;
	int64 PairTestCount = 0;
};
