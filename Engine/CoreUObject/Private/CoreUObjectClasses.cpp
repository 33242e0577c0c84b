// Class objects, registration records and construct functions of the object
// system's own classes, in "/Script/CoreUObject". They register like every
// other native class; UClass is the class of every class object, so its
// getter may run while another class is being built.

#include "UObject/NativeClassRegistration.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

// UObject is the root: there is no base class to complete first.
IMPLEMENT_NATIVE_CLASS(UObject, "Object", 0x6C1F0A01u, UObject::StaticClass, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UField, "Field", 0x6C1F0A02u, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UStruct, "Struct", 0x6C1F0A03u, Construct_UClass_UField, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UClass, "Class", 0x6C1F0A04u, Construct_UClass_UStruct, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UPackage, "Package", 0x6C1F0A05u, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UProperty, "Property", 0x6C1F0A06u, Construct_UClass_UField, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UBoolProperty, "BoolProperty", 0x6C1F0A07u, Construct_UClass_UProperty, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UFloatProperty, "FloatProperty", 0x6C1F0A08u, Construct_UClass_UProperty, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UIntProperty, "IntProperty", 0x6C1F0A09u, Construct_UClass_UProperty, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UObjectProperty, "ObjectProperty", 0x6C1F0A0Au, Construct_UClass_UProperty, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UClassProperty, "ClassProperty", 0x6C1F0A0Bu, Construct_UClass_UObjectProperty, CLASS_None, nullptr)

// The hot-reload path, never taken here: each builds only its base part.
UObject::UObject(FVTableHelper& /*Helper*/)
	: ObjectFlags(RF_NoFlags), InternalIndex(INDEX_NONE), ClassPrivate(nullptr), NamePrivate(), OuterPrivate(nullptr)
{
}
UFloatProperty::UFloatProperty(FVTableHelper& Helper) : TNumericProperty(Helper) {}
UIntProperty::UIntProperty(FVTableHelper& Helper) : TNumericProperty(Helper) {}

// The module's link anchor: a program's list of module anchors names it, and so
// keeps these registrations even when the module is linked as a plain archive.
void EmptyLinkFunctionForStaticInitializationCoreUObject()
{
}
