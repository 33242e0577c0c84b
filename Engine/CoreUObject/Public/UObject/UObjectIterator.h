#pragma once

#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

#include <vector>

// Bumped whenever an object joins or leaves a class's instances, so that a
// walk in progress can tell that its place in a list may have moved.
extern uint32 GClassInstancesGeneration;

// ForEachObjectOfClass's machinery: a cursor into each per-class list of the
// class's tree that has something to visit, merged by slot so that the walk
// runs in object-array order. Nothing is copied; a walk over one class with
// instances (the usual case) reads one list straight through.
class FClassInstanceWalk
{
public:
	// What a walk leaves out, fixed as it starts.
	struct FFilter
	{
		EObjectFlags ExclusionFlags;
		EInternalObjectFlags ExclusionInternalFlags;
		// Objects made once the walk has started are left out, as from a list taken at its start.
		int32 FirstNewSerialNumber;

		// Whether the flags let the object through. Objects newer than the
		// walk are only listed once the lists have changed under it.
		bool PassesFlags(const UObject& Object, const FUObjectItem& Item) const
		{
			return !Object.HasAnyFlags(ExclusionFlags) && !(Item.Flags & ExclusionInternalFlags);
		}
	};
	static FFilter StartFilter(EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
	{
		// Objects the collector has given up are about to be destroyed.
		const EInternalObjectFlags AlwaysExcluded = EInternalObjectFlags::Unreachable | EInternalObjectFlags::AsyncLoading;
		return FFilter{ExclusionFlags, ExclusionInternalFlags | AlwaysExcluded, GUObjectArray.GetNextSerialNumber()};
	}

	// The one list of the class's tree with something the filter lets
	// through, or null when there are none or several: ForEachObjectOfClass
	// then reads that list in place, with no walk object in its frame.
	static const std::vector<UObject*>* FindOnlyList(const UClass* Class, bool bIncludeDerivedClasses, const FFilter& Filter);

	FClassInstanceWalk(const UClass* Class, bool bIncludeDerivedClasses, const FFilter& InFilter);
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

	// Where a walk that read the only list itself hands over to Next: right
	// after the object in Slot, with the lists changed since the walk began.
	void ResumeAfter(int32 Slot);

private:
	struct FCursor
	{
		const std::vector<UObject*>* Instances = nullptr;
		size_t Next = 0;
	};

	bool IsVisited(const UObject& Object) const
	{
		const FUObjectItem& Item = GUObjectArray.IndexToObjectUnchecked(Object.GetUniqueID());
		return Filter.PassesFlags(Object, Item) && !IsNewerThanWalk(Item);
	}
	// Objects made while the walk runs are left out, as from a list taken at its start.
	bool IsNewerThanWalk(const FUObjectItem& Item) const { return bListsChanged && Item.SerialNumber >= Filter.FirstNewSerialNumber; }

	// A cursor into Instances, starting at First.
	void AddCursor(const std::vector<UObject*>& Instances, size_t First);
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
	FFilter Filter;
	uint32 Generation = 0;
	bool bListsChanged = false;
	int32 LastVisited = INDEX_NONE;
};

// ForEachObjectOfClass's general case: several lists merged by slot, or a
// list that changed under the walk. Out of line on purpose: inlined, its
// calls make the compiler keep the visitor's state in memory through the
// in-place loop as well, a store and a reload for every element.
template <typename FVisitor>
FORCENOINLINE void ForEachObjectOfClassMerged(const UClass* Class, FVisitor& Visit, bool bIncludeDerivedClasses, const FClassInstanceWalk::FFilter& Filter,
	int32 ResumeAfterSlot)
{
	FClassInstanceWalk Walk(Class, bIncludeDerivedClasses, Filter);
	if (ResumeAfterSlot != INDEX_NONE)
	{
		Walk.ResumeAfter(ResumeAfterSlot);
	}
	while (UObject* Object = Walk.Next())
	{
		Visit(Object);
	}
}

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
	const FClassInstanceWalk::FFilter Filter = FClassInstanceWalk::StartFilter(ExclusionFlags, ExclusionInternalFlags);
	int32 ResumeAfterSlot = INDEX_NONE;
	if (const std::vector<UObject*>* Instances = FClassInstanceWalk::FindOnlyList(Class, bIncludeDerivedClasses, Filter))
	{
		// The usual case: one list, read in place. While no class's
		// instances change, no object is made or freed, so the list and the
		// object array stand still under the loop.
		const uint32 Generation = GClassInstancesGeneration;
		UObject* const* const First = Instances->data();
		UObject* const* const Last = First + Instances->size();
		for (UObject* const* Entry = First; Entry != Last; ++Entry)
		{
			UObject* Object = *Entry;
			const int32 Slot = Object->GetUniqueID();
			if (Filter.PassesFlags(*Object, GUObjectArray.IndexToObjectUnchecked(Slot)))
			{
				Visit(Object);
				if (Generation != GClassInstancesGeneration)
				{
					ResumeAfterSlot = Slot;
					break;
				}
			}
		}
		if (ResumeAfterSlot == INDEX_NONE)
		{
			return;
		}
	}
	ForEachObjectOfClassMerged(Class, Visit, bIncludeDerivedClasses, Filter, ResumeAfterSlot);
}
