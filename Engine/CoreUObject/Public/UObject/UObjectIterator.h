#pragma once

#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

#include <vector>

// Bumped whenever an object joins or leaves a class's instances, so that a
// walk in progress can tell that its place in a list may have moved.
extern uint32 GClassInstancesGeneration;

// ForEachObjectOfClass's machinery: a cursor into each per-class list of the
// class's tree that has instances, merged by slot so that the walk runs in
// object-array order. Nothing is copied; a walk over one class with
// instances (the usual case) reads one list straight through.
class FClassInstanceWalk
{
public:
	FClassInstanceWalk(const UClass* Class, bool bIncludeDerivedClasses, EObjectFlags InExclusionFlags, EInternalObjectFlags InExclusionInternalFlags);
	FClassInstanceWalk(const FClassInstanceWalk&) = delete;
	FClassInstanceWalk& operator=(const FClassInstanceWalk&) = delete;

	// The next object of the walk, or null at its end.
	UObject* Next()
	{
		while (UObject* Object = NextInOrder())
		{
			if (IsVisited(*Object))
			{
				return Object;
			}
		}
		return nullptr;
	}

	// The one list a walk reads when only one class of its tree has
	// instances, or null; ForEachObjectOfClass reads it straight through.
	const std::vector<UObject*>* GetOnlyList() const { return CursorCount == 1 ? Cursors[0].Instances : nullptr; }
	bool IsVisited(const UObject& Object) const
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Object.GetUniqueID());
		return !Object.HasAnyFlags(ExclusionFlags) && !(Item && (!!(Item->Flags & ExclusionInternalFlags) || IsNewerThanWalk(*Item)));
	}
	// Where a walk that read the only list itself hands over to Next: right
	// after the object in Slot, with the lists changed since the walk began.
	void ResumeAfter(int32 Slot);

private:
	struct FCursor
	{
		const std::vector<UObject*>* Instances = nullptr;
		size_t Next = 0;
	};

	// Objects made while the walk runs are left out, as from a list taken at its start.
	bool IsNewerThanWalk(const FUObjectItem& Item) const { return bListsChanged && Item.SerialNumber >= FirstNewSerialNumber; }

	void AddCursors(const UClass* Class, bool bIncludeDerivedClasses);
	void AddCursor(const std::vector<UObject*>& Instances);
	// After the lists changed under the walk: each cursor goes to the first
	// object after the last one visited.
	void Resync();

	UObject* NextInOrder()
	{
		if (Generation != GClassInstancesGeneration)
		{
			Resync();
		}
		FCursor* Earliest = CursorCount == 1 ? Cursors : FindEarliest();
		if (!Earliest || Earliest->Next >= Earliest->Instances->size())
		{
			return nullptr;
		}
		UObject* Object = (*Earliest->Instances)[Earliest->Next++];
		LastVisited = Object->GetUniqueID();
		return Object;
	}

	// Of the lists that have objects left, the one whose next object comes first.
	FCursor* FindEarliest()
	{
		FCursor* Earliest = nullptr;
		for (FCursor* Cursor = Cursors; Cursor != Cursors + CursorCount; ++Cursor)
		{
			if (Cursor->Next < Cursor->Instances->size() &&
				(!Earliest || (*Cursor->Instances)[Cursor->Next]->GetUniqueID() < (*Earliest->Instances)[Earliest->Next]->GetUniqueID()))
			{
				Earliest = Cursor;
			}
		}
		return Earliest;
	}

	// A class tree rarely has instances in more than a few classes: those
	// cursors live here, and only a wider tree takes memory for them.
	static constexpr int32 InlineCursorCount = 4;
	FCursor InlineCursors[InlineCursorCount];
	std::vector<FCursor> WideTreeCursors;
	FCursor* Cursors = InlineCursors;
	int32 CursorCount = 0;
	EObjectFlags ExclusionFlags;
	EInternalObjectFlags ExclusionInternalFlags;
	uint32 Generation = 0;
	int32 FirstNewSerialNumber = 0;
	bool bListsChanged = false;
	int32 LastVisited = INDEX_NONE;
};

// Visits every object of the class (and of its subclasses when asked) in
// object-array order, without objects carrying ExclusionFlags, without
// unreachable objects and without objects still loading; objects pending
// kill are visited. The walk reads the class's own lists in place, yet
// visits what a list taken at its start would hold: objects the visitor
// makes are not visited. The visitor must not collect garbage.
template <typename FVisitor>
void ForEachObjectOfClass(const UClass* Class, FVisitor&& Visit, bool bIncludeDerivedClasses = true, EObjectFlags ExclusionFlags = RF_ClassDefaultObject,
	EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None)
{
	FClassInstanceWalk Walk(Class, bIncludeDerivedClasses, ExclusionFlags, ExclusionInternalFlags);
	if (const std::vector<UObject*>* Instances = Walk.GetOnlyList())
	{
		// The usual case, kept in registers: one list, read in place until
		// the visitor changes some class's instances.
		const uint32 Generation = GClassInstancesGeneration;
		int32 LastSlot = INDEX_NONE;
		for (size_t Index = 0; Index < Instances->size(); ++Index)
		{
			if (Generation != GClassInstancesGeneration)
			{
				break;
			}
			UObject* Object = (*Instances)[Index];
			LastSlot = Object->GetUniqueID();
			if (Walk.IsVisited(*Object))
			{
				Visit(Object);
			}
		}
		if (Generation == GClassInstancesGeneration)
		{
			return;
		}
		Walk.ResumeAfter(LastSlot);
	}
	while (UObject* Object = Walk.Next())
	{
		Visit(Object);
	}
}
