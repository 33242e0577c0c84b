#include "UObject/UObjectGlobals.h"

#include "ClassInstanceIndex.h"
#include "ObjectAllocation.h"
#include "UObject/Package.h"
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

	void AppendClassAndDerived(const UClass* Class, bool bIncludeDerivedClasses, std::vector<const std::vector<UObject*>*>& Lists)
	{
		Lists.push_back(&FClassInstanceIndex::Get(Class));
		if (bIncludeDerivedClasses)
		{
			for (const UClass* Derived : Class->GetDerivedClasses())
			{
				AppendClassAndDerived(Derived, true, Lists);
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
	return FUObjectHash::FindFirst(ObjectName, [&](const UObject* Object) {
		const bool bClassMatches = !ObjectClass || (bExactClass ? Object->GetClass() == ObjectClass : Object->IsA(ObjectClass));
		return bClassMatches && (bAnyPackage || Object->GetOuter() == ObjectPackage) && !Object->HasAnyFlags(ExclusiveFlags)
			&& !Object->HasAnyInternalFlags(ExcludedInternal);
	});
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
	std::vector<const std::vector<UObject*>*> Lists;
	AppendClassAndDerived(ClassToLookFor, bIncludeDerivedClasses, Lists);
	std::vector<UObject*> Matches;
	const EInternalObjectFlags ExcludedInternal = ExclusionInternalFlags | EInternalObjectFlags::Unreachable | EInternalObjectFlags::AsyncLoading;
	for (const std::vector<UObject*>* List : Lists)
	{
		const size_t SortedEnd = Matches.size();
		for (UObject* Object : *List)
		{
			if (!Object->HasAnyFlags(ExclusionFlags) && !Object->HasAnyInternalFlags(ExcludedInternal))
			{
				Matches.push_back(Object);
			}
		}
		// Each class's list is already in object-array order; merging keeps the whole so.
		std::inplace_merge(Matches.begin(), Matches.begin() + static_cast<std::ptrdiff_t>(SortedEnd), Matches.end(),
			[](const UObject* A, const UObject* B) { return A->GetUniqueID() < B->GetUniqueID(); });
	}
	Results.Reserve(Results.Num() + static_cast<int32>(Matches.size()));
	for (UObject* Object : Matches)
	{
		Results.Add(Object);
	}
}
