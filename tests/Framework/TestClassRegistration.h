#pragma once

#include "CoreUObject.h"

// Registers a fixture class of these tests the way a module registers its
// classes: class getter, registration record, construct function and construct record.
#define IMPLEMENT_TEST_CLASS(TClass, TRegisteredName) \
	IMPLEMENT_CLASS_GETTER(TClass, TRegisteredName) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), 0x7E570001u); \
	static UClass* Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			OuterClass = TClass::StaticClass(); \
			if (!OuterClass->HasAnyClassFlags(CLASS_Constructed)) \
			{ \
				ForceObjectRegistration(OuterClass); \
				OuterClass->ClassFlags = OuterClass->ClassFlags | CLASS_Native | CLASS_Constructed; \
				static TCppClassTypeInfo<TClass> TypeInfo; \
				OuterClass->SetCppTypeInfo(&TypeInfo); \
				OuterClass->LinkWithDummyArchive(false); \
			} \
		} \
		check(OuterClass->GetClass()); \
		return OuterClass; \
	} \
	static FCompiledInDefer Z_CompiledInDefer_##TClass(Construct_UClass_##TClass, &TClass::StaticClass, TEXT(#TClass), TClass::StaticPackage());
