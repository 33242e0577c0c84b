#include "ClassInstanceIndex.h"

#include "UObject/UObjectIterator.h"

#include <algorithm>

uint32 GClassInstancesGeneration = 0;

namespace
{
	bool IsEarlierSlot(const UObject* Object, int32 Slot)
	{
		return Object->GetUniqueID() < Slot;
	}
}

void FClassInstanceIndex::Add(UClass* Class, UObject* Object, int32 Index)
{
	std::vector<UObject*>& Instances = Class->Instances;
	// Freed slots are reused, so a new object may sort before older ones.
	Instances.insert(std::lower_bound(Instances.begin(), Instances.end(), Index, IsEarlierSlot), Object);
	++GClassInstancesGeneration;
}

void FClassInstanceIndex::RemoveUnreachable(UClass* Class)
{
	std::erase_if(Class->Instances, [](const UObject* Object) { return Object->IsUnreachable(); });
	++GClassInstancesGeneration;
}

void FClassInstanceIndex::RemoveDerivedClass(UClass* Class)
{
	if (UClass* SuperClass = Class->GetSuperClass())
	{
		std::erase(SuperClass->DerivedClasses, Class);
	}
}

const std::vector<UObject*>* FClassInstanceWalk::FindOnlyList(const UClass* Class, bool bIncludeDerivedClasses, const FFilter& Filter)
{
	const FClassInstanceWalk Walk(Class, bIncludeDerivedClasses, Filter);
	return Walk.CursorCount == 1 ? Walk.Cursors[0].Instances : nullptr;
}

FClassInstanceWalk::FClassInstanceWalk(const UClass* Class, bool bIncludeDerivedClasses, const FFilter& InFilter)
	: Filter(InFilter)
	, Generation(GClassInstancesGeneration)
{
	if (Class)
	{
		AddCursors(Class, bIncludeDerivedClasses);
	}
}

void FClassInstanceWalk::AddCursors(const UClass* Class, bool bIncludeDerivedClasses)
{
	const std::vector<UObject*>& Instances = FClassInstanceIndex::Get(Class);
	if (!Instances.empty())
	{
		AddCursor(Instances);
	}
	if (bIncludeDerivedClasses)
	{
		for (const UClass* Derived : Class->GetDerivedClasses())
		{
			AddCursors(Derived, true);
		}
	}
}

void FClassInstanceWalk::AddCursor(const std::vector<UObject*>& Instances)
{
	// A class's default object comes first in its list, and a native class
	// with a Blueprint child often holds nothing else: a list with nothing
	// to visit takes no cursor, so that the walk reads the one list that
	// has something straight through instead of merging two.
	size_t First = 0;
	while (First < Instances.size() && !IsVisited(*Instances[First]))
	{
		++First;
	}
	if (First == Instances.size())
	{
		return;
	}
	const FCursor Cursor{&Instances, First};
	if (CursorCount < InlineCursorCount)
	{
		InlineCursors[CursorCount++] = Cursor;
		return;
	}
	if (WideTreeCursors.empty())
	{
		WideTreeCursors.assign(InlineCursors, InlineCursors + InlineCursorCount);
	}
	WideTreeCursors.push_back(Cursor);
	Cursors = WideTreeCursors.data();
	++CursorCount;
}

void FClassInstanceWalk::Resync()
{
	for (FCursor* Cursor = Cursors; Cursor != Cursors + CursorCount; ++Cursor)
	{
		const std::vector<UObject*>& Instances = *Cursor->Instances;
		const auto After = std::upper_bound(Instances.begin(), Instances.end(), LastVisited,
			[](int32 Slot, const UObject* Object) { return Slot < Object->GetUniqueID(); });
		Cursor->Next = static_cast<size_t>(After - Instances.begin());
	}
	Generation = GClassInstancesGeneration;
	bListsChanged = true;
}

void FClassInstanceWalk::ResumeAfter(int32 Slot)
{
	LastVisited = Slot;
	Resync();
}
