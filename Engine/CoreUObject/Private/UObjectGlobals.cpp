#include "UObject/UObjectGlobals.h"

#include "ClassInstanceIndex.h"
#include "ObjectAllocation.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObjectHash.h"

#include <algorithm>

namespace
{
	// The object whose values a new object takes. Native classes set their
	// values in their constructors and never read an archetype, so they do
	// not force a default object into being (which during start-up would need
	// packages that are still being made); a content class's default object
	// takes its parent's values.
	UObject* GetArchetypeFor(UClass* Class, bool bIsClassDefaultObject, UObject* Template)
	{
		if (Template)
		{
			return Template;
		}
		if (bIsClassDefaultObject)
		{
			UClass* SuperClass = Class->GetSuperClass();
			return !Class->IsNative() && SuperClass ? SuperClass->GetDefaultObject(true) : nullptr;
		}
		return Class->GetDefaultObject(!Class->IsNative());
	}

	int32 CountInstances(const UClass* Class, bool bIncludeDerivedClasses)
	{
		int32 Count = static_cast<int32>(FClassInstanceIndex::Get(Class).size());
		if (bIncludeDerivedClasses)
		{
			for (const UClass* Derived : Class->GetDerivedClasses())
			{
				Count += CountInstances(Derived, true);
			}
		}
		return Count;
	}

	// Game code walks a class this way many times a frame: the results are
	// written straight into the caller's list, which is reserved once, and a
	// merge only runs when a second class adds objects behind a first.
	void AppendLiveInstances(const UClass* Class, bool bIncludeDerivedClasses, EObjectFlags ExclusionFlags, EInternalObjectFlags ExcludedInternal,
		TArray<UObject*>& Results, int32 WalkStart)
	{
		const int32 SortedEnd = Results.Num();
		for (UObject* Object : FClassInstanceIndex::Get(Class))
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Object->GetUniqueID());
			if (!Object->HasAnyFlags(ExclusionFlags) && !(Item && !!(Item->Flags & ExcludedInternal)))
			{
				Results.Add(Object);
			}
		}
		// Each class's list is already in object-array order; merging keeps the whole so.
		if (SortedEnd > WalkStart && Results.Num() > SortedEnd)
		{
			UObject** const First = Results.GetData() + WalkStart;
			std::inplace_merge(First, Results.GetData() + SortedEnd, Results.GetData() + Results.Num(),
				[](const UObject* A, const UObject* B) { return A->GetUniqueID() < B->GetUniqueID(); });
		}
		if (bIncludeDerivedClasses)
		{
			for (const UClass* Derived : Class->GetDerivedClasses())
			{
				AppendLiveInstances(Derived, true, ExclusionFlags, ExcludedInternal, Results, WalkStart);
			}
		}
	}
}

UObject* AllocateObject(const UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	check(Class);
	check(Class->ClassWithin);
	check(Class->ClassConstructor);
	const SIZE_T Size = static_cast<SIZE_T>(FMath::Max(Class->GetPropertiesSize(), static_cast<int32>(sizeof(UObject))));
	return FObjectAllocation::Allocate(Size, const_cast<UClass*>(Class), Outer, Name, Flags);
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, UObject* Template)
{
	check(Class);
	const bool bIsClassDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
	checkf(bIsClassDefaultObject || !Class->HasAnyClassFlags(CLASS_Abstract), "Objects of an abstract class cannot be created");
	UObject* Archetype = GetArchetypeFor(Class, bIsClassDefaultObject, Template);
	UObject* Object = AllocateObject(Class, Outer, Name, Flags);
	if (!Object)
	{
		return nullptr;
	}
	if (bIsClassDefaultObject)
	{
		// Set before the constructor runs, so that it finds its own default object.
		Class->ClassDefaultObject = Object;
	}
	FObjectInitializer Initializer(Object, Archetype, false, true);
	Class->ClassConstructor(Initializer);
	return Object;
}

UObject* StaticFindObjectFast(UClass* ObjectClass, UObject* ObjectPackage, FName ObjectName, bool bExactClass, bool bAnyPackage, EObjectFlags ExclusiveFlags,
	EInternalObjectFlags ExclusiveInternalFlags)
{
	if (ObjectName.IsNone())
	{
		return nullptr;
	}
	// Objects the collector has given up are about to be destroyed.
	const EInternalObjectFlags ExcludedInternal = ExclusiveInternalFlags | EInternalObjectFlags::Unreachable;
	const auto Matches = [&](const UObject* Object) {
		const bool bClassMatches = !ObjectClass || (bExactClass ? Object->GetClass() == ObjectClass : Object->IsA(ObjectClass));
		return bClassMatches && !Object->HasAnyFlags(ExclusiveFlags) && !Object->HasAnyInternalFlags(ExcludedInternal);
	};
	return bAnyPackage ? FUObjectHash::FindFirst(ObjectName, Matches) : FUObjectHash::FindFirstInOuter(ObjectName, ObjectPackage, Matches);
}

UObject* StaticFindObject(UClass* ObjectClass, const FString& PathName)
{
	const std::u16string& Path = PathName.ToU16();
	UObject* Found = nullptr;
	size_t Start = 0;
	while (Start <= Path.size())
	{
		const size_t Dot = std::min(Path.find(u'.', Start), Path.size());
		const FName SegmentName(FString(Path.substr(Start, Dot - Start)), FNAME_Find);
		UClass* SegmentClass = Dot == Path.size() ? ObjectClass : nullptr;
		Found = StaticFindObjectFast(SegmentClass, Found, SegmentName);
		if (!Found)
		{
			return nullptr;
		}
		Start = Dot + 1;
	}
	return Found;
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExclusionFlags,
	EInternalObjectFlags ExclusionInternalFlags)
{
	if (!ClassToLookFor)
	{
		return;
	}
	const EInternalObjectFlags ExcludedInternal = ExclusionInternalFlags | EInternalObjectFlags::Unreachable | EInternalObjectFlags::AsyncLoading;
	Results.Reserve(Results.Num() + CountInstances(ClassToLookFor, bIncludeDerivedClasses));
	AppendLiveInstances(ClassToLookFor, bIncludeDerivedClasses, ExclusionFlags, ExcludedInternal, Results, Results.Num());
}
