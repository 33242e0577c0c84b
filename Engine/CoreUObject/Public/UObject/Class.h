#pragma once

#include "UObject/Object.h"

#include <vector>

class UProperty;

class UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UField)

public:
	UField() = default;
	explicit UField(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// The next field of the owning struct, in the struct's chain.
	UField* Next = nullptr;
};

// A reflected type: a super struct and a chain of fields.
class UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStruct)

public:
	UStruct() = default;
	explicit UStruct(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}
	UStruct(EStaticConstructor, int32 InSize);

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	void SetSuperStruct(UStruct* NewSuperStruct);
	// Casts and class tests ask this on every hot path: one comparison
	// against the chain of super structs, not a walk up the chain.
	bool IsChildOf(const UStruct* SomeBase) const
	{
		if (!SomeBase)
		{
			return false;
		}
		const std::vector<const UStruct*>& Chain = GetBaseChain();
		const size_t BaseDepth = SomeBase->GetBaseChain().size();
		return BaseDepth <= Chain.size() && Chain[BaseDepth - 1] == SomeBase;
	}
	int32 GetPropertiesSize() const { return PropertiesSize; }

	// A native property adds itself here, at the head of the field chain, so
	// that properties created in reverse declaration order list in declaration order.
	void AddCppProperty(UProperty* Property);
	// Own fields, first to last.
	UField* Children = nullptr;

	// Builds PropertyLink: this struct's properties followed by its super struct's.
	void Link(bool bRelinkExistingProperties);
	void LinkWithDummyArchive(bool bRelinkExistingProperties) { Link(bRelinkExistingProperties); }
	// All properties, own first then inherited; valid once linked.
	UProperty* PropertyLink = nullptr;

	// Looks the name up in this struct and its super structs.
	UProperty* FindPropertyByName(FName Name) const;

protected:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;

private:
	// From the root struct down to this one. Kept up to date lazily: any
	// change of any struct's super struct makes every chain rebuild on its
	// next use, since structs may be linked in any order.
	const std::vector<const UStruct*>& GetBaseChain() const
	{
		return BaseChainGeneration == HierarchyGeneration ? BaseChain : RebuildBaseChain();
	}
	const std::vector<const UStruct*>& RebuildBaseChain() const;

	static inline uint32 HierarchyGeneration = 1;
	mutable std::vector<const UStruct*> BaseChain;
	mutable uint32 BaseChainGeneration = 0;
};

// What a class tells about its C++ type.
class ICppClassTypeInfo
{
public:
	virtual ~ICppClassTypeInfo() = default;
	virtual bool IsAbstract() const = 0;
};

// The type information of a native class: the one query answers from the C++ type.
template <typename TClass>
class TCppClassTypeInfo final : public ICppClassTypeInfo
{
public:
	bool IsAbstract() const override { return std::is_abstract_v<TClass>; }
};

class UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Intrinsic, CASTCLASS_None, "/Script/CoreUObject")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UClass)

public:
	UClass() = default;
	explicit UClass(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}
	// A native class object, from the description its class getter hands over.
	UClass(EStaticConstructor, FName InName, uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
		EObjectFlags InFlags, ClassConstructorType InClassConstructor, ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
		ClassAddReferencedObjectsType InClassAddReferencedObjects);

	static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native | CLASS_Intrinsic); }

	// The class default object, created on first request unless told not to.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <typename T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject(true));
	}

	// Fills the entries a class derived in content lacks (constructor, hot-reload
	// caller, reference collection) from its super class, so that its objects
	// are built by the nearest native class's internal constructor.
	void Bind();

	void SetCppTypeInfo(const ICppClassTypeInfo* InCppTypeInfo);
	const ICppClassTypeInfo* GetCppTypeInfo() const { return CppTypeInfo; }

	// Direct subclasses, so that walks over a class can include derived classes.
	const std::vector<UClass*>& GetDerivedClasses() const { return DerivedClasses; }

	ClassConstructorType ClassConstructor = nullptr;
	ClassVTableHelperCtorCallerType ClassVTableHelperCtorCaller = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	UObject* ClassDefaultObject = nullptr;

private:
	friend class FUObjectArray;
	friend void RegisterDerivedClass(UClass* Class);
	friend struct FClassInstanceIndex;

	const ICppClassTypeInfo* CppTypeInfo = nullptr;
	std::vector<UClass*> DerivedClasses;
	// Live instances of exactly this class, in object-array order; see GetObjectsOfClass.
	std::vector<UObject*> Instances;
};

// Class tests on objects of a known type.
template <typename T>
inline bool IsChildOfClass(const UClass* Class)
{
	return Class && Class->IsChildOf(T::StaticClass());
}
