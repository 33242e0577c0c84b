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
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Object->GetUniqueID());
			if (!Object->HasAnyFlags(ExclusionFlags) && !(Item && !!(Item->Flags & ExclusionInternalFlags)))
			{
				return Object;
			}
		}
		return nullptr;
	}

private:
	struct FCursor
	{
		const std::vector<UObject*>* Instances = nullptr;
		size_t Next = 0;
	};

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
		FCursor* Earliest = nullptr;
		for (FCursor* Cursor = Cursors; Cursor != Cursors + CursorCount; ++Cursor)
		{
			if (Cursor->Next < Cursor->Instances->size() &&
				(!Earliest || (*Cursor->Instances)[Cursor->Next]->GetUniqueID() < (*Earliest->Instances)[Earliest->Next]->GetUniqueID()))
			{
				Earliest = Cursor;
			}
		}
		if (!Earliest)
		{
			return nullptr;
		}
		UObject* Object = (*Earliest->Instances)[Earliest->Next++];
		LastVisited = Object->GetUniqueID();
		return Object;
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
	int32 LastVisited = INDEX_NONE;
};

// Visits every object of the class (and of its subclasses when asked) in
// object-array order, without objects carrying ExclusionFlags, without
// unreachable objects and without objects still loading; objects pending
// kill are visited. The walk reads the class's own lists in place: objects
// the visitor makes are visited if they come later in the order, and the
// visitor must not collect garbage.
template <typename FVisitor>
void ForEachObjectOfClass(const UClass* Class, FVisitor&& Visit, bool bIncludeDerivedClasses = true, EObjectFlags ExclusionFlags = RF_ClassDefaultObject,
	EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None)
{
	FClassInstanceWalk Walk(Class, bIncludeDerivedClasses, ExclusionFlags, ExclusionInternalFlags);
	while (UObject* Object = Walk.Next())
	{
		Visit(Object);
	}
}
