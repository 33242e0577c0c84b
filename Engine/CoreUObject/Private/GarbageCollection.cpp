#include "UObject/UObjectGlobals.h"

#include "ClassInstanceIndex.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"
#include "UObjectHash.h"
#include "UObject/GarbageCollection.h"

#include <set>
#include <vector>

namespace
{
	// The collector reads every object's flags; straight from its slot, without a call each.
	bool HasInternalFlag(const UObject* Object, EInternalObjectFlags Flag)
	{
		return !!(GUObjectArray.IndexToObject(Object->GetUniqueID())->Flags & Flag);
	}

	// An object inside an object pending kill goes with it, so it counts as
	// pending kill too: nothing keeps it and references to it are cleared.
	class FDoomedObjects
	{
	public:
		explicit FDoomedObjects(size_t SlotCount) : States(SlotCount, EState::Unknown) {}

		bool IsDoomed(const UObject* Object)
		{
			EState& State = States[static_cast<size_t>(Object->GetUniqueID())];
			if (State == EState::Unknown)
			{
				const UObject* Outer = Object->GetOuter();
				State = HasInternalFlag(Object, EInternalObjectFlags::PendingKill) || (Outer && IsDoomed(Outer)) ? EState::Doomed : EState::Live;
			}
			return State == EState::Doomed;
		}

	private:
		enum class EState : uint8
		{
			Unknown,
			Live,
			Doomed,
		};
		std::vector<EState> States;
	};

	// Marks what it is handed and queues it, so that its references are followed in turn.
	class FMarkingCollector final : public FReferenceCollector
	{
	public:
		explicit FMarkingCollector(size_t SlotCount) : Marks(SlotCount, 0), Doomed(SlotCount) {}

		void AddReferencedObject(UObject*& Object, const UObject* /*ReferencingObject*/) override
		{
			if (Object && Doomed.IsDoomed(Object))
			{
				Object = nullptr;
			}
			Mark(Object);
		}

		// Class and outer are followed but never cleared: an object always has them.
		void Mark(UObject* Object)
		{
			if (!Object || Doomed.IsDoomed(Object))
			{
				return;
			}
			uint8& Marked = Marks[static_cast<size_t>(Object->GetUniqueID())];
			if (!Marked)
			{
				Marked = 1;
				Pending.push_back(Object);
			}
		}

		UObject* PopPending()
		{
			if (Pending.empty())
			{
				return nullptr;
			}
			UObject* Object = Pending.back();
			Pending.pop_back();
			return Object;
		}

		// By slot, so that the sweep need not read every object once more.
		bool IsMarked(int32 Slot) const { return Marks[static_cast<size_t>(Slot)] != 0; }

	private:
		std::vector<uint8> Marks;
		FDoomedObjects Doomed;
		std::vector<UObject*> Pending;
	};

	// The subobjects each owner's constructor made, grouped by the owner's
	// slot in object-array order: built afresh for every collection from one
	// pass over the object array, which costs far less than a hash map.
	class FDefaultSubobjectTable
	{
	public:
		struct FOwnedSubobject
		{
			int32 OwnerSlot = 0;
			UObject* Subobject = nullptr;
		};

		FDefaultSubobjectTable(size_t SlotCount, const std::vector<FOwnedSubobject>& Owned) : FirstOfOwner(SlotCount + 1, 0), Subobjects(Owned.size())
		{
			for (const FOwnedSubobject& Entry : Owned)
			{
				++FirstOfOwner[static_cast<size_t>(Entry.OwnerSlot) + 1];
			}
			for (size_t Slot = 1; Slot < FirstOfOwner.size(); ++Slot)
			{
				FirstOfOwner[Slot] += FirstOfOwner[Slot - 1];
			}
			std::vector<uint32> NextOfOwner(FirstOfOwner.begin(), FirstOfOwner.end() - 1);
			for (const FOwnedSubobject& Entry : Owned)
			{
				Subobjects[NextOfOwner[static_cast<size_t>(Entry.OwnerSlot)]++] = Entry.Subobject;
			}
		}

		template <typename FVisitor>
		void ForEachSubobject(const UObject* Owner, FVisitor&& Visit) const
		{
			const size_t Slot = static_cast<size_t>(Owner->GetUniqueID());
			for (uint32 Index = FirstOfOwner[Slot]; Index < FirstOfOwner[Slot + 1]; ++Index)
			{
				Visit(Subobjects[Index]);
			}
		}

	private:
		std::vector<uint32> FirstOfOwner;
		std::vector<UObject*> Subobjects;
	};

	void CollectReferences(UObject* Object, FMarkingCollector& Collector, const FDefaultSubobjectTable& DefaultSubobjects)
	{
		UClass* Class = Object->GetClass();
		Collector.Mark(Class);
		Collector.Mark(Object->GetOuter());
		// An owner keeps the subobjects its constructor made, referenced or not.
		DefaultSubobjects.ForEachSubobject(Object, [&Collector](UObject* Subobject) { Collector.Mark(Subobject); });
		if (!Class)
		{
			return;
		}
		for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HoldsObjectReference())
			{
				Collector.AddReferencedObject(*static_cast<UObject**>(Property->ContainerPtrToValuePtr(Object)), Object);
			}
		}
		if (Class->ClassAddReferencedObjects)
		{
			Class->ClassAddReferencedObjects(Object, Collector);
		}
	}
}

void MarkUnreachableObjects()
{
	const size_t SlotCount = static_cast<size_t>(GUObjectArray.Num());
	FMarkingCollector Collector(SlotCount);
	std::vector<FDefaultSubobjectTable::FOwnedSubobject> Owned;
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		Item->Flags = Item->Flags & ~EInternalObjectFlags::Unreachable;
		UObject* Object = Item->Object;
		if (!Object)
		{
			continue;
		}
		if (!!(Item->Flags & EInternalObjectFlags::RootSet))
		{
			Collector.Mark(Object);
		}
		if (Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter())
		{
			Owned.push_back({Object->GetOuter()->GetUniqueID(), Object});
		}
	}
	const FDefaultSubobjectTable DefaultSubobjects(SlotCount, Owned);
	while (UObject* Object = Collector.PopPending())
	{
		CollectReferences(Object, Collector, DefaultSubobjects);
	}
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item->Object && !Collector.IsMarked(Index))
		{
			Item->Flags = Item->Flags | EInternalObjectFlags::Unreachable;
		}
	}
}

namespace
{
	std::vector<UObject*> GatherUnreachableObjects()
	{
		std::vector<UObject*> Doomed;
		for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
		{
			UObject* Object = GUObjectArray.IndexToObject(Index)->Object;
			if (Object && Object->IsUnreachable())
			{
				Doomed.push_back(Object);
			}
		}
		return Doomed;
	}

	// Every index forgets the doomed objects before any of them is destroyed,
	// since a destroyed class can no longer answer for its instances.
	void ForgetInEveryIndex(const std::vector<UObject*>& Doomed)
	{
		FUObjectHash::RemoveUnreachable(Doomed);
		// A class that goes too takes its instance list with it; only the
		// classes that stay need their lists pruned.
		std::set<UClass*> ClassesToPrune;
		for (UObject* Object : Doomed)
		{
			if (UClass* Class = Object->GetClass())
			{
				ClassesToPrune.insert(Class);
			}
			if (Object->IsA(UClass::StaticClass()))
			{
				FClassInstanceIndex::RemoveDerivedClass(static_cast<UClass*>(Object));
			}
		}
		for (UClass* Class : ClassesToPrune)
		{
			if (!Class->IsUnreachable())
			{
				FClassInstanceIndex::RemoveUnreachable(Class);
			}
		}
	}

	// Every doomed object is destroyed before any memory is given back, so
	// that a destructor may still read the others (its outer, its class); the
	// slots are read first, while each object can still tell its own.
	void DestroyAndFree(const std::vector<UObject*>& Doomed)
	{
		std::vector<int32> Slots;
		Slots.reserve(Doomed.size());
		for (UObject* Object : Doomed)
		{
			Slots.push_back(Object->GetUniqueID());
		}
		for (UObject* Object : Doomed)
		{
			Object->~UObject();
		}
		for (size_t Index = 0; Index < Doomed.size(); ++Index)
		{
			FMemory::Free(Doomed[Index]);
			GUObjectArray.FreeIndex(Slots[Index]);
		}
	}
}

void PurgeUnreachableObjects()
{
	const std::vector<UObject*> Doomed = GatherUnreachableObjects();
	if (Doomed.empty())
	{
		return;
	}
	UE_LOG(LogGarbage, Log, "Collecting %d unreachable objects", static_cast<int32>(Doomed.size()));
	// All are told before any goes, so that each may still reach the others
	// to let go of them.
	for (UObject* Object : Doomed)
	{
		Object->BeginDestroy();
	}
	ForgetInEveryIndex(Doomed);
	DestroyAndFree(Doomed);
}

void CollectGarbage()
{
	MarkUnreachableObjects();
	PurgeUnreachableObjects();
}
