#include "UObject/NativeClassRegistration.h"

UClass* CompleteNativeClass(UClass* Class, EClassFlags ConstructFlags, FAddNativeProperties AddProperties, const ICppClassTypeInfo& TypeInfo)
{
	// A class whose getter first ran inside another class's construct function
	// (as a property's class, or as a base completed first) may still wait in
	// the registration queue; it must lie in its package before it is completed.
	ForceObjectRegistration(Class);
	if (!Class->HasAnyClassFlags(CLASS_Constructed))
	{
		Class->ClassFlags = Class->ClassFlags | CLASS_Native | CLASS_Constructed | ConstructFlags;
		if (AddProperties)
		{
			AddProperties(Class);
		}
		LinkNativeClass(Class, TypeInfo);
	}
	check(Class->GetClass());
	return Class;
}

void LinkNativeClass(UClass* Class, const ICppClassTypeInfo& TypeInfo)
{
	Class->SetCppTypeInfo(&TypeInfo);
	Class->LinkWithDummyArchive(false);
}
