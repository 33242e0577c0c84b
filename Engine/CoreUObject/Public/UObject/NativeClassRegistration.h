#pragma once

#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectRegistration.h"

// Creates a class's reflected properties. Each new property joins the head of
// the class's field chain, so they are created last to first and the chain
// then lists them in declaration order.
using FAddNativeProperties = void (*)(UClass* Class);

// Completes a native class object once: registers it in its package now, then,
// unless it already carries CLASS_Constructed, adds CLASS_Native,
// CLASS_Constructed and ConstructFlags, creates its properties (AddProperties
// may be null), attaches its type information and links it. A class that was
// already constructed keeps what it has.
UClass* CompleteNativeClass(UClass* Class, EClassFlags ConstructFlags, FAddNativeProperties AddProperties, const ICppClassTypeInfo& TypeInfo);

// The last step of completing a native class, once its flags and properties
// are in place: attaches its type information and links it.
void LinkNativeClass(UClass* Class, const ICppClassTypeInfo& TypeInfo);

// The root of every chain of construct functions.
UClass* Construct_UClass_UObject();

// Everything a module's registration file holds for one native class: its
// class getter, its registration record, its construct function
// Construct_UClass_<TClass> (which completes the base class through
// ConstructBaseClass first, so that a class links against a complete base)
// and its construct record. Records are queued in the order the macros stand.
#define IMPLEMENT_NATIVE_CLASS(TClass, TRegisteredName, TCrc, ConstructBaseClass, TConstructFlags, AddProperties) \
	IMPLEMENT_CLASS_GETTER(TClass, TRegisteredName) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TCrc); \
	UClass* Construct_UClass_##TClass() \
	{ \
		static UClass* Class = nullptr; \
		if (!Class) \
		{ \
			ConstructBaseClass(); \
			static TCppClassTypeInfo<TClass> TypeInfo; \
			Class = CompleteNativeClass(TClass::StaticClass(), TConstructFlags, AddProperties, TypeInfo); \
		} \
		return Class; \
	} \
	static FCompiledInDefer Z_CompiledInDefer_##TClass(Construct_UClass_##TClass, &TClass::StaticClass, TEXT(#TClass), TClass::StaticPackage());
