#include "UObject/UObjectGlobals.h"

#include "ClassInstanceIndex.h"
#include "ObjectAllocation.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectIterator.h"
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
	ForEachObjectOfClass(ClassToLookFor, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeDerivedClasses, ExclusionFlags, ExclusionInternalFlags);
}
