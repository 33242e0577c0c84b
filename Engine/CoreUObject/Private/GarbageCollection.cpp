#include "UObject/UObjectGlobals.h"

#include "ClassInstanceIndex.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"
#include "UObjectHash.h"

#include <set>
#include <vector>

namespace
{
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
				State = Object->IsPendingKill() || (Outer && IsDoomed(Outer)) ? EState::Doomed : EState::Live;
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

		void AddReferencedObject(UObject*& Object, const UObject* ReferencingObject) override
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

		bool IsMarked(const UObject* Object) const { return Marks[static_cast<size_t>(Object->GetUniqueID())] != 0; }

	private:
		std::vector<uint8> Marks;
		FDoomedObjects Doomed;
		std::vector<UObject*> Pending;
	};

	// The subobjects each owner's constructor made, grouped by the owner's
	// slot: built afresh for every collection in two passes over the object
	// array, which costs far less than a hash map of every subobject.
	class FDefaultSubobjectTable
	{
	public:
		explicit FDefaultSubobjectTable(size_t SlotCount) : FirstOfOwner(SlotCount + 1, 0) {}

		void CountSubobject(const UObject* Owner) { ++FirstOfOwner[static_cast<size_t>(Owner->GetUniqueID()) + 1]; }

		// After every subobject has been counted; then AddSubobject in the same order.
		void StartFilling()
		{
			for (size_t Slot = 1; Slot < FirstOfOwner.size(); ++Slot)
			{
				FirstOfOwner[Slot] += FirstOfOwner[Slot - 1];
			}
			NextOfOwner.assign(FirstOfOwner.begin(), FirstOfOwner.end() - 1);
			Subobjects.resize(FirstOfOwner.back());
		}

		void AddSubobject(const UObject* Owner, UObject* Subobject) { Subobjects[NextOfOwner[static_cast<size_t>(Owner->GetUniqueID())]++] = Subobject; }

		template <typename FVisitor>
		void ForEachSubobject(const UObject* Owner, FVisitor&& Visit) const
		{
			const size_t Slot = static_cast<size_t>(Owner->GetUniqueID());
			for (size_t Index = FirstOfOwner[Slot]; Index < FirstOfOwner[Slot + 1]; ++Index)
			{
				Visit(Subobjects[Index]);
			}
		}

	private:
		std::vector<size_t> FirstOfOwner;
		std::vector<size_t> NextOfOwner;
		std::vector<UObject*> Subobjects;
	};

	// The owner whose constructor made Object, or null when it is no default subobject.
	const UObject* DefaultSubobjectOwner(const UObject* Object)
	{
		return Object && Object->HasAnyFlags(RF_DefaultSubObject) ? Object->GetOuter() : nullptr;
	}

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
	FDefaultSubobjectTable DefaultSubobjects(SlotCount);
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		Item->Flags = Item->Flags & ~EInternalObjectFlags::Unreachable;
		if (const UObject* Owner = DefaultSubobjectOwner(Item->Object))
		{
			DefaultSubobjects.CountSubobject(Owner);
		}
	}
	DefaultSubobjects.StartFilling();
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		UObject* Object = GUObjectArray.IndexToObject(Index)->Object;
		if (!Object)
		{
			continue;
		}
		if (Object->IsRooted())
		{
			Collector.Mark(Object);
		}
		if (const UObject* Owner = DefaultSubobjectOwner(Object))
		{
			DefaultSubobjects.AddSubobject(Owner, Object);
		}
	}
	while (UObject* Object = Collector.PopPending())
	{
		CollectReferences(Object, Collector, DefaultSubobjects);
	}
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		if (Item->Object && !Collector.IsMarked(Item->Object))
		{
			Item->Flags = Item->Flags | EInternalObjectFlags::Unreachable;
		}
	}
}

void PurgeUnreachableObjects()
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
	if (Doomed.empty())
	{
		return;
	}
	UE_LOG(LogGarbage, Log, "Collecting %d unreachable objects", static_cast<int32>(Doomed.size()));
	for (UObject* Object : Doomed)
	{
		Object->BeginDestroy();
	}
	// Every index forgets the doomed objects before any of them is destroyed,
	// since a destroyed class can no longer answer for its instances.
	std::set<UClass*> ClassesToPrune;
	for (UObject* Object : Doomed)
	{
		FUObjectHash::Remove(Object);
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
	std::vector<int32> Slots;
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

void CollectGarbage()
{
	MarkUnreachableObjects();
	PurgeUnreachableObjects();
}
