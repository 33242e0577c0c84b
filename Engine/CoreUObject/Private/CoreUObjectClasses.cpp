// Class objects, registration records and construct functions of the object
// system's own classes, in "/Script/CoreUObject". They register like every
// other native class; UClass is the class of every class object, so its
// getter may run while another class is being built.

#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
	// What every construct function of this file does once for its class.
	void CompleteClass(UClass* Class, const ICppClassTypeInfo& TypeInfo)
	{
		if (Class->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		ForceObjectRegistration(Class);
		Class->ClassFlags = Class->ClassFlags | CLASS_Native | CLASS_Constructed;
		Class->SetCppTypeInfo(&TypeInfo);
		Class->LinkWithDummyArchive(false);
	}
}

#define IMPLEMENT_COREUOBJECT_CLASS(TClass, TRegisteredName, TCrc) \
	IMPLEMENT_CLASS_GETTER(TClass, TRegisteredName) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TCrc); \
	UClass* Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			TClass::Super::StaticClass(); \
			OuterClass = TClass::StaticClass(); \
			static TCppClassTypeInfo<TClass> TypeInfo; \
			CompleteClass(OuterClass, TypeInfo); \
		} \
		check(OuterClass->GetClass()); \
		return OuterClass; \
	} \
	static FCompiledInDefer Z_CompiledInDefer_##TClass(Construct_UClass_##TClass, &TClass::StaticClass, TEXT(#TClass), TClass::StaticPackage());

IMPLEMENT_COREUOBJECT_CLASS(UObject, "Object", 0x6C1F0A01u)
IMPLEMENT_COREUOBJECT_CLASS(UField, "Field", 0x6C1F0A02u)
IMPLEMENT_COREUOBJECT_CLASS(UStruct, "Struct", 0x6C1F0A03u)
IMPLEMENT_COREUOBJECT_CLASS(UClass, "Class", 0x6C1F0A04u)
IMPLEMENT_COREUOBJECT_CLASS(UPackage, "Package", 0x6C1F0A05u)
IMPLEMENT_COREUOBJECT_CLASS(UProperty, "Property", 0x6C1F0A06u)
IMPLEMENT_COREUOBJECT_CLASS(UBoolProperty, "BoolProperty", 0x6C1F0A07u)
IMPLEMENT_COREUOBJECT_CLASS(UFloatProperty, "FloatProperty", 0x6C1F0A08u)
IMPLEMENT_COREUOBJECT_CLASS(UIntProperty, "IntProperty", 0x6C1F0A09u)
IMPLEMENT_COREUOBJECT_CLASS(UObjectProperty, "ObjectProperty", 0x6C1F0A0Au)
IMPLEMENT_COREUOBJECT_CLASS(UClassProperty, "ClassProperty", 0x6C1F0A0Bu)

// The hot-reload path, never taken here: each builds only its base part.
UObject::UObject(FVTableHelper& Helper)
	: ObjectFlags(RF_NoFlags), InternalIndex(INDEX_NONE), ClassPrivate(nullptr), NamePrivate(), OuterPrivate(nullptr)
{
}
UField::UField(FVTableHelper& Helper) : UObject(Helper) {}
UStruct::UStruct(FVTableHelper& Helper) : UField(Helper) {}
UClass::UClass(FVTableHelper& Helper) : UStruct(Helper) {}
UPackage::UPackage(FVTableHelper& Helper) : UObject(Helper) {}
UProperty::UProperty(FVTableHelper& Helper) : UField(Helper) {}
UBoolProperty::UBoolProperty(FVTableHelper& Helper) : UProperty(Helper) {}
UFloatProperty::UFloatProperty(FVTableHelper& Helper) : TNumericProperty(Helper) {}
UIntProperty::UIntProperty(FVTableHelper& Helper) : TNumericProperty(Helper) {}
UObjectProperty::UObjectProperty(FVTableHelper& Helper) : UProperty(Helper) {}
UClassProperty::UClassProperty(FVTableHelper& Helper) : UObjectProperty(Helper) {}
