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

namespace
{
	// The place of the list's first object that the filter lets through, or the list's size.
	size_t FirstToVisit(const std::vector<UObject*>& Instances, const FClassInstanceWalk::FFilter& Filter)
	{
		size_t First = 0;
		while (First < Instances.size() && !Filter.PassesFlags(*Instances[First], GUObjectArray.IndexToObjectUnchecked(Instances[First]->GetUniqueID())))
		{
			++First;
		}
		return First;
	}

	// Hands AddList each list of the class's tree that holds something the
	// filter lets through, with the place of the first such object, until
	// AddList returns false. A class's default object comes first in its
	// list, and a native class with a Blueprint child often holds nothing
	// else: a list with nothing to visit is passed over, so that a walk
	// reads the one list that has something straight through instead of
	// merging two.
	template <typename FAddList>
	bool ForEachListToWalk(const UClass* Class, bool bIncludeDerivedClasses, const FClassInstanceWalk::FFilter& Filter, FAddList& AddList)
	{
		const std::vector<UObject*>& Instances = FClassInstanceIndex::Get(Class);
		const size_t First = FirstToVisit(Instances, Filter);
		if (First < Instances.size() && !AddList(Instances, First))
		{
			return false;
		}
		if (bIncludeDerivedClasses)
		{
			for (const UClass* Derived : Class->GetDerivedClasses())
			{
				if (!ForEachListToWalk(Derived, true, Filter, AddList))
				{
					return false;
				}
			}
		}
		return true;
	}
}

const std::vector<UObject*>* FClassInstanceWalk::FindOnlyList(const UClass* Class, bool bIncludeDerivedClasses, const FFilter& Filter)
{
	const std::vector<UObject*>* Only = nullptr;
	int32 Count = 0;
	auto CountList = [&Only, &Count](const std::vector<UObject*>& Instances, size_t /*First*/)
	{
		Only = &Instances;
		return ++Count < 2;
	};
	if (Class)
	{
		ForEachListToWalk(Class, bIncludeDerivedClasses, Filter, CountList);
	}
	return Count == 1 ? Only : nullptr;
}

FClassInstanceWalk::FClassInstanceWalk(const UClass* Class, bool bIncludeDerivedClasses, const FFilter& InFilter)
	: Filter(InFilter)
	, Generation(GClassInstancesGeneration)
{
	auto AddList = [this](const std::vector<UObject*>& Instances, size_t First)
	{
		AddCursor(Instances, First);
		return true;
	};
	if (Class)
	{
		ForEachListToWalk(Class, bIncludeDerivedClasses, Filter, AddList);
	}
}

void FClassInstanceWalk::AddCursor(const std::vector<UObject*>& Instances, size_t First)
{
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
