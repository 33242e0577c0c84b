#pragma once

#include "UObject/Class.h"

#include <functional>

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
