#pragma once

#include "UObject/ObjectInitializer.h"

// Memory for one object of Class, zero-filled, with its class, outer, name and
// flags recorded for the constructor; the object has its slot in the object
// array from here on. Null when the allocator has none. The class must have
// ClassWithin and ClassConstructor set.
UObject* AllocateObject(const UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

// Allocates, constructs through the class's ClassConstructor and completes an
// object. Refuses, through a check, an abstract class.
UObject* StaticConstructObject_Internal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr);

template <typename T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	check(Class && Class->IsChildOf(T::StaticClass()));
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags, Template));
}

template <typename T>
T* NewObject(UObject* Outer = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass());
}

// Exact lookup by outer and name; with bAnyPackage, any outer.
UObject* StaticFindObjectFast(UClass* ObjectClass, UObject* ObjectPackage, FName ObjectName, bool bExactClass = false, bool bAnyPackage = false,
	EObjectFlags ExclusiveFlags = RF_NoFlags, EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);
// Lookup by path name, "/Package/Path.Object" or "/Package/Path.Outer.Object".
UObject* StaticFindObject(UClass* ObjectClass, const FString& PathName);

// The objects that ForEachObjectOfClass (UObjectIterator.h) visits, as a
// list: a snapshot, which objects made or destroyed later do not change.
// Costs in proportion to the matching objects, not to all objects.
void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses = true,
	EObjectFlags ExclusionFlags = RF_ClassDefaultObject, EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
