#include "UObject/NativeClassRegistration.h"

UClass* CompleteNativeClass(UClass* Class, EClassFlags ConstructFlags, FAddNativeProperties AddProperties, const ICppClassTypeInfo& TypeInfo)
{
	// A construct function may run before the queued registrations are worked
	// off (a derived class completes its base first); the class must lie in
	// its package before anything is added to it.
	ForceObjectRegistration(Class);
	if (!Class->HasAnyClassFlags(CLASS_Constructed))
	{
		Class->ClassFlags = Class->ClassFlags | CLASS_Native | CLASS_Constructed | ConstructFlags;
		if (AddProperties)
		{
			AddProperties(Class);
		}
		Class->SetCppTypeInfo(&TypeInfo);
		Class->LinkWithDummyArchive(false);
	}
	check(Class->GetClass());
	return Class;
}
