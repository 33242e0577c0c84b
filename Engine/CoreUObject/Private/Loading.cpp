/*
 * Resolves object and class paths, calling an installable package loader only for objects that are
 * not found in memory. Until SetPackageLoader has run, LoadPackage logs a warning and returns
 * null. StaticLoadClass builds on StaticLoadObject, which searches, loads the package and searches
 * again.
 */
#include "UObject/UObjectGlobals.h"

#include "Misc/QuotedValue.h"
#include "UObject/Casts.h"
#include "UObject/Package.h"
#include "UObject/Loading.h"

namespace
{
	FPackageLoader& GetPackageLoader()
	{
		static FPackageLoader Loader;
		return Loader;
	}

	// "/Game/A/B.B_C" lies in the package "/Game/A/B".
	FString PackageNameOf(const FString& PathName)
	{
		const std::u16string& Path = PathName.ToU16();
		// Without a dot, find returns npos and substr keeps the whole path as the package name.
		return FString(Path.substr(0, Path.find(u'.')));
	}
}

void SetPackageLoader(FPackageLoader Loader)
{
	GetPackageLoader() = std::move(Loader);
}

UPackage* LoadPackage(const FString& PackageName)
{
	const FPackageLoader& Loader = GetPackageLoader();
	if (!Loader)
	{
		UE_LOG(LogUObjectGlobals, Warning, "Failed to load package %s: no content loader is set", QuoteValue(PackageName.ToUtf8()).c_str());
		return nullptr;
	}
	UPackage* Package = Loader(PackageName);
	if (!Package)
	{
		UE_LOG(LogUObjectGlobals, Warning, "Failed to load package %s", QuoteValue(PackageName.ToUtf8()).c_str());
	}
	return Package;
}

UObject* StaticLoadObject(UClass* ObjectClass, const FString& PathName)
{
	if (UObject* Found = StaticFindObject(ObjectClass, PathName))
	{
		return Found;
	}
	if (!LoadPackage(PackageNameOf(PathName)))
	{
		return nullptr;
	}
	// The loader returns the package, not the object, so the search is repeated; a package that
	// loads but lacks the object ends in a warning and null.
	UObject* Loaded = StaticFindObject(ObjectClass, PathName);
	if (!Loaded)
	{
		UE_LOG(LogUObjectGlobals, Warning, "Failed to find object '%s %s'", ObjectClass ? ObjectClass->GetName().ToUtf8().c_str() : "Object",
			ShortenValue(PathName.ToUtf8()).c_str());
	}
	return Loaded;
}

UClass* StaticLoadClass(UClass* BaseClass, const FString& PathName)
{
	UClass* Class = Cast<UClass>(StaticLoadObject(UClass::StaticClass(), PathName));
	// A null BaseClass accepts any class that was found.
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		UE_LOG(LogUObjectGlobals, Warning, "%s is not a child class of %s", Class->GetName().ToUtf8().c_str(), BaseClass->GetName().ToUtf8().c_str());
		return nullptr;
	}
	return Class;
}
