#pragma once

#include "UObject/Class.h"

// A class registration record: queued during static initialization, its
// Register builds the class object when the engine works off the queue.
class FFieldCompiledInInfo
{
public:
	virtual ~FFieldCompiledInInfo() = default;
	virtual UClass* Register() const = 0;
};

template <typename TClass>
class TClassCompiledInDefer final : public FFieldCompiledInInfo
{
public:
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc);
	UClass* Register() const override { return TClass::StaticClass(); }
};

void DeferClassRegistration(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);

template <typename TClass>
TClassCompiledInDefer<TClass>::TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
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
