#pragma once

#include "UObject/Object.h"

// The outermost object of a group: "/Script/<Module>" for the classes of a
// module, "/Game/<Path>" for content.
class UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPackage)

public:
	UPackage() = default;
	explicit UPackage(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
	bool HasAnyPackageFlags(uint32 Flags) const { return (PackageFlags & Flags) != 0; }

	void SetGuid(const FGuid& NewGuid) { Guid = NewGuid; }
	const FGuid& GetGuid() const { return Guid; }

private:
	uint32 PackageFlags = 0;
	FGuid Guid;
};

// Finds the package named PackageName or creates it.
UPackage* CreatePackage(UObject* Outer, const TCHAR* PackageName);
UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName);
// "/Engine/Transient": the outer of objects that belong to no package.
UPackage* GetTransientPackage();
