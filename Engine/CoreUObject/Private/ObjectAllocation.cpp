/*
 * Allocates an object's memory and enters it in the object array, the name hash and its class's
 * instance list before its constructor runs. The fields wait in a thread-local record until the
 * UObject constructor claims them by address, so allocation and construction must happen on the
 * same thread. SetRegistration later supplies outer and class to objects allocated without them.
 */
#include "ObjectAllocation.h"

#include "ClassInstanceIndex.h"
#include "UObject/UObjectArray.h"
#include "UObjectHash.h"

#include <unordered_map>
#include <vector>

namespace
{
	struct FPendingAllocation
	{
		const void* Memory = nullptr;
		UClass* Class = nullptr;
		UObject* Outer = nullptr;
		FName Name;
		EObjectFlags Flags = RF_NoFlags;
		int32 Index = INDEX_NONE;
	};

	// Constructors nest (a constructor makes subobjects, a first instance
	// makes its class default object), so the records are found by address.
	thread_local std::vector<FPendingAllocation> PendingAllocations;

	// "<ClassName>_<N>" with N counting per class, as objects without a name get.
	FName MakeUniqueObjectName(const UClass* Class)
	{
		static std::unordered_map<const UClass*, int32> NextSuffix;
		// A new map entry starts at 0, so the first unnamed Foo is "Foo_0" and the next "Foo_1".
		const int32 Suffix = NextSuffix[Class]++;
		return FName(Class->GetName() + TEXT("_") + FString(std::to_string(Suffix)));
	}
}

UObject* FObjectAllocation::Allocate(SIZE_T Size, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	void* Memory = FMemory::Malloc(Size);
	if (!Memory)
	{
		return nullptr;
	}
	FMemory::Memzero(Memory, Size);
	UObject* Object = static_cast<UObject*>(Memory);
	if (Name.IsNone() && Class)
	{
		Name = MakeUniqueObjectName(Class);
	}
	const int32 Index = GUObjectArray.AllocateIndex(Object);
	if (Flags & RF_MarkAsRootSet)
	{
		// This must follow AllocateIndex, which resets the slot's flags to None.
		GUObjectArray.IndexToObject(Index)->Flags = EInternalObjectFlags::RootSet;
	}
	PendingAllocations.push_back(FPendingAllocation{Memory, Class, Outer, Name, Flags, Index});
	// Outer and name are passed along because the object's own fields are still zero at this
	// point.
	FUObjectHash::Add(Object, Outer, Name);
	if (Class)
	{
		FClassInstanceIndex::Add(Class, Object, Index);
	}
	return Object;
}

void FObjectAllocation::TakePendingFields(UObject* Object)
{
	// The search runs from the newest record, since the innermost construction was usually
	// allocated last.
	for (auto It = PendingAllocations.rbegin(); It != PendingAllocations.rend(); ++It)
	{
		if (It->Memory == Object)
		{
			Object->ClassPrivate = It->Class;
			Object->OuterPrivate = It->Outer;
			Object->NamePrivate = It->Name;
			Object->ObjectFlags = It->Flags;
			Object->InternalIndex = It->Index;
			// A reverse iterator's base lies one element further on, so base of the next one is
			// the record It refers to.
			PendingAllocations.erase(std::next(It).base());
			return;
		}
	}
	LowLevelFatalError("An object was constructed in memory that the object system did not allocate; use NewObject");
}

void FObjectAllocation::SetRegistration(UObject* Object, UObject* Outer, UClass* Class)
{
	const bool bHadClass = Object->ClassPrivate != nullptr;
	// The hash needs the old outer, so this comes before OuterPrivate is overwritten.
	FUObjectHash::ChangeOuter(Object, Object->OuterPrivate, Outer);
	Object->OuterPrivate = Outer;
	Object->ClassPrivate = Class;
	// Allocate listed the object already if it had a class; adding it again would put it in an
	// instance list twice.
	if (!bHadClass)
	{
		FClassInstanceIndex::Add(Class, Object, Object->InternalIndex);
	}
}
