#pragma once

#include "UObject/Class.h"

#include <functional>

class UPackage;

// The construction context of one object: the object under construction, the
// archetype whose values it takes, and the subobjects made for it. While it
// exists it is the calling thread's current initializer; when it ends it
// completes the object (class defaults of content classes, PostInitProperties).
class FObjectInitializer
{
public:
	// A context without an object, as the engine makes around property objects.
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults, bool bInShouldInitializeProps);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;
	UObject* GetArchetype() const { return ObjectArchetype; }

	// The initializer of the construction in progress on this thread; ends the
	// process when there is none.
	static FObjectInitializer& Get();
	// The same, or null outside any construction.
	static FObjectInitializer* GetCurrent();
	// True while the default object of Class, or of a class it derives from,
	// is being constructed on this thread: an object of Class made now would
	// run that construction again from inside itself.
	static bool IsDefaultObjectUnderConstruction(const UClass* Class);

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
		bool bIsAbstract, bool bIsTransient) const;
	template <typename TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, false, bTransient));
	}

private:
	UObject* Obj = nullptr; // first field: the engine's construction entry reads it from here
	UObject* ObjectArchetype = nullptr;
	bool bShouldInitializeProps = false;
	mutable std::vector<UObject*> Subobjects;
};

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

// Garbage collection. Objects reached from the root set through their class,
// outer, object and class properties and ClassAddReferencedObjects survive;
// pending-kill objects are never reached. The rest is marked unreachable
// (and so left out of walks), then destroyed and their slots freed.
void MarkUnreachableObjects();
void PurgeUnreachableObjects();
void CollectGarbage();

class FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	// Clears Object when it refers to an object pending kill.
	virtual void AddReferencedObject(UObject*& Object, const UObject* ReferencingObject = nullptr) = 0;

	template <typename T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr)
	{
		UObject* Base = Object;
		AddReferencedObject(Base, ReferencingObject);
		Object = static_cast<T*>(Base);
	}
	template <typename T>
	void AddReferencedObjects(TArray<T*>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (T*& Object : Objects)
		{
			AddReferencedObject(Object, ReferencingObject);
		}
	}
};

// ----- Compiled-in registration -----

// A class registration record: queued during static initialization, its
// Register builds the class object when the engine works off the queue.
class FFieldCompiledInInfo
{
public:
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc) {}
	virtual ~FFieldCompiledInInfo() = default;
	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;

	SIZE_T Size;
	uint32 Crc;
	UClass* OldClass = nullptr;
	bool bHasChanged = false;
};

template <typename TClass>
class TClassCompiledInDefer final : public FFieldCompiledInInfo
{
public:
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc);
	UClass* Register() const override { return TClass::StaticClass(); }
	const TCHAR* ClassPackage() const override { return TClass::StaticPackage(); }
};

void DeferClassRegistration(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);

template <typename TClass>
TClassCompiledInDefer<TClass>::TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc) : FFieldCompiledInInfo(InClassSize, InCrc)
{
	DeferClassRegistration(this, InName, InClassSize, InCrc);
}

using FConstructFunction = UClass* (*)();
void DeferCompiledInObject(FConstructFunction InRegister, FConstructFunction InStaticClass, const TCHAR* Name, const TCHAR* PackageName, bool bDynamic,
	const TCHAR* DynamicPackageName, const TCHAR* DynamicPathName, void (*InInitSearchableValues)(void*));

// A construct record: building it queues the class's construct function.
struct FCompiledInDefer
{
	FCompiledInDefer(FConstructFunction InRegister, FConstructFunction InStaticClass, const TCHAR* Name, const TCHAR* PackageName, bool bDynamic = false,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr, void (*InInitSearchableValues)(void*) = nullptr)
	{
		DeferCompiledInObject(InRegister, InStaticClass, Name, PackageName, bDynamic, DynamicPackageName, DynamicPathName, InInitSearchableValues);
	}
};

// Works off both queues: every class registration record in queue order (the
// class getters build their class objects), then registers the new class
// objects in their packages (creating each "/Script/..." package with
// PKG_CompiledIn when its first class is registered), then runs every queued
// construct function in queue order, and last creates the default object of
// every class that has none, in construct order. Safe to call again: it only
// works off what has been queued since.
void ProcessNewlyLoadedUObjects();

// Builds a native class object from its class getter's description and writes
// it to ReturnClass before calling any of the getters passed; then gives it
// its within class and super class, queues its registration under the
// package and the registered name, and calls RegisterNativeFunc.
void ConstructNativeClass(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(), uint32 InSize,
	EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName, ClassConstructorType InClassConstructor,
	ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller, ClassAddReferencedObjectsType InClassAddReferencedObjects,
	StaticClassFunctionType InSuperClassFn, StaticClassFunctionType InWithinClassFn, bool bIsDynamic);

// Registers the object at once if its registration is still queued: it then
// lies in its package and has its own class set. Registered objects are left as they are.
void ForceObjectRegistration(UObject* Object);

// A class defined by content (a Blueprint): ClassName in Package, derived
// from ParentClass. It has no internal constructor of its own (Bind takes the
// parent's), carries the parent's configuration name and within class, and is
// linked; its default object is built on first request and then takes the
// parent's default values, which the content loader then overrides.
UClass* NewDerivedClass(UPackage* Package, FName ClassName, UClass* ParentClass);

// ----- Loading -----

// Loads the content package PackageName ("/Game/..."): the content loader
// sets this; without one nothing can be loaded. Returns null, after logging
// why, when the package cannot be loaded.
using FPackageLoader = std::function<UPackage*(const FString& PackageName)>;
void SetPackageLoader(FPackageLoader Loader);
UPackage* LoadPackage(const FString& PackageName);

// Finds or loads the object at "/Package/Path.Object"; null when not found.
UObject* StaticLoadObject(UClass* ObjectClass, const FString& PathName);
// The same for a class that must be BaseClass or derive from it; a class of
// another base is refused with "<Class> is not a child class of <Base>".
UClass* StaticLoadClass(UClass* BaseClass, const FString& PathName);
