/*
 * Finds packages by name, creates them when absent, and keeps one rooted package for transient
 * objects.
 */
#include "UObject/Package.h"

#include "UObject/Casts.h"
#include "UObject/UObjectGlobals.h"

UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName)
{
	// FNAME_Find adds no new name; an unknown one becomes None, for which the search returns null.
	return Cast<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), Outer, FName(PackageName, FNAME_Find)));
}

UPackage* CreatePackage(UObject* Outer, const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(Outer, PackageName))
	{
		return Existing;
	}
	return static_cast<UPackage*>(StaticConstructObject_Internal(UPackage::StaticClass(), Outer, FName(PackageName, FNAME_Add), RF_Public));
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		TransientPackage->SetFlags(RF_Transient);
		// The static pointer does not keep the package alive, the root set does.
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}
