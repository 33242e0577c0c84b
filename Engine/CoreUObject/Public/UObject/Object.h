#pragma once

#include "UObject/ObjectMacros.h"
#include "UObject/UObjectArray.h"

class UClass;
class UPackage;
class UWorld;

// The base of every engine object. The object system allocates each object,
// zero-fills it and keeps its class, outer, name and flags in a pending record;
// UObject's constructors move that record into the fields (see
// ObjectAllocation.h for why the allocator cannot write them itself), and no
// other constructor writes them.
class UObject
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(UObject, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DECLARE_CLASS_CONFIG("Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)

public:
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	// Reference collection: the references an object holds beyond its
	// reflected object and class properties.
	static void AddReferencedObjects(UObject* /*This*/, FReferenceCollector& /*Collector*/) {}

	// Called once the initializer has finished the object (defaults applied).
	virtual void PostInitProperties() {}
	// Called right before the garbage collector destroys the object.
	virtual void BeginDestroy() {}
	// The world this object lives in: the outer's, unless a class knows better.
	virtual UWorld* GetWorld() const;

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	// "Package.Outer.Name" from the outermost object inwards.
	FString GetPathName() const;
	// "ClassName Package.Outer.Name".
	FString GetFullName() const;
	UPackage* GetOutermost() const;
	int32 GetUniqueID() const { return InternalIndex; }

	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
	bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags = ObjectFlags | Flags; }
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

	bool HasAnyInternalFlags(EInternalObjectFlags Flags) const
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
		return Item && !!(Item->Flags & Flags);
	}
	void MarkPendingKill();
	bool IsPendingKill() const { return HasAnyInternalFlags(EInternalObjectFlags::PendingKill); }
	bool IsUnreachable() const { return HasAnyInternalFlags(EInternalObjectFlags::Unreachable); }
	// Rooted objects and everything they reference survive garbage collection.
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const { return HasAnyInternalFlags(EInternalObjectFlags::RootSet); }

	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	// Only inside this object's constructor: makes a component or other
	// subobject owned by this object, named SubobjectName.
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsAbstract, bool bIsTransient);
	template <typename TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, false, bTransient));
	}

	// The default subobject of this object named Name, or null.
	UObject* GetDefaultSubobjectByName(FName Name) const;

private:
	friend class FUObjectArray;
	friend struct FObjectAllocation;

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};
