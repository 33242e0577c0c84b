/*
 * Maintains the runtime type records: the super struct chain, the property lists, the default
 * objects and the references the garbage collector must see. AddCppProperty fills Children, and
 * Link then threads the properties into PropertyLink, ending in the super struct's list, so the
 * super struct has to be linked first. Bind works down from the root class in the same way,
 * passing on function pointers that a class lacks.
 */
#include "UObject/Class.h"

#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectRegistration.h"
#include "UObject/UnrealType.h"

#include <algorithm>

UStruct::UStruct(EStaticConstructor, int32 InSize) : PropertiesSize(InSize)
{
}

void UStruct::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	UStruct* Struct = static_cast<UStruct*>(This);
	// Hands the collector a copy so that a change can be noticed and go through SetSuperStruct;
	// writing the field directly would not advance HierarchyGeneration.
	UStruct* SuperStruct = Struct->SuperStruct;
	Collector.AddReferencedObject(SuperStruct, This);
	// The collector drops a super struct that is pending kill.
	if (SuperStruct != Struct->SuperStruct)
	{
		Struct->SetSuperStruct(SuperStruct);
	}
	Collector.AddReferencedObject(Struct->Children, This);
	for (UField* Field = Struct->Children; Field; Field = Field->Next)
	{
		// The loop reads Next only after the collector has had it, so the walk follows whatever
		// link the collector leaves.
		Collector.AddReferencedObject(Field->Next, This);
	}
}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
	// The counter is shared by all structs, and a chain stores its value when built, so one
	// changed link outdates the cached chains of derived structs too.
	++HierarchyGeneration;
}

const std::vector<const UStruct*>& UStruct::RebuildBaseChain() const
{
	BaseChain.clear();
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		BaseChain.push_back(Struct);
	}
	// Collected from this struct upwards, then reversed: the root is at index 0 and this struct is
	// last, so an index equals the depth in the hierarchy.
	std::reverse(BaseChain.begin(), BaseChain.end());
	BaseChainGeneration = HierarchyGeneration;
	return BaseChain;
}

void UStruct::AddCppProperty(UProperty* Property)
{
	// Adds at the head, so Children runs in reverse: adding A and then B gives B, A.
	Property->Next = Children;
	Children = Property;
}

// Every link rebuilds the chain from the children, so existing properties are
// always relinked.
void UStruct::Link(bool /*bRelinkExistingProperties*/)
{
	UProperty* OwnHead = nullptr;
	// Tail points at the link to write next, so the first property needs no special case. With no
	// own properties, OwnHead itself receives the super struct's list.
	UProperty** Tail = &OwnHead;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (UProperty* Property = Field->IsA(UProperty::StaticClass()) ? static_cast<UProperty*>(Field) : nullptr)
		{
			*Tail = Property;
			Tail = &Property->PropertyLinkNext;
			// Grows the size to the end of the furthest property and never shrinks it: offset 16
			// with three elements of 4 bytes needs 28.
			PropertiesSize = FMath::Max(PropertiesSize, Property->GetOffset_ForInternal() + Property->ElementSize * Property->ArrayDim);
		}
	}
	*Tail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	if (SuperStruct)
	{
		PropertiesSize = FMath::Max(PropertiesSize, SuperStruct->PropertiesSize);
	}
	PropertyLink = OwnHead;
}

UProperty* UStruct::FindPropertyByName(FName Name) const
{
	// Searches from this struct upwards, so a property here hides one of the same name in a super
	// struct.
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		for (UField* Field = Struct->Children; Field; Field = Field->Next)
		{
			if (Field->GetFName() == Name && Field->IsA(UProperty::StaticClass()))
			{
				return static_cast<UProperty*>(Field);
			}
		}
	}
	return nullptr;
}

// The name and object flags reach the class object through its pending
// allocation, as every object's do; see ConstructNativeClass.
UClass::UClass(EStaticConstructor, FName, uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
	EObjectFlags, ClassConstructorType InClassConstructor, ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
	ClassAddReferencedObjectsType InClassAddReferencedObjects)
	: UStruct(EC_StaticConstructor, static_cast<int32>(InSize))
	, ClassConstructor(InClassConstructor)
	, ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller)
	, ClassAddReferencedObjects(InClassAddReferencedObjects)
	, ClassFlags(InClassFlags)
	, ClassCastFlags(InClassCastFlags)
	, ClassConfigName(InConfigName)
{
}

void UClass::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
	UStruct::AddReferencedObjects(This, Collector);
	UClass* Class = static_cast<UClass*>(This);
	Collector.AddReferencedObject(Class->ClassDefaultObject, This);
	Collector.AddReferencedObject(Class->ClassWithin, This);
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		if (UClass* SuperClass = GetSuperClass())
		{
			// The super class's default object is made first, and through the recursion those of
			// all its ancestors.
			SuperClass->GetDefaultObject(true);
		}
		// The default object lives in the class's package.
		ForceObjectRegistration(this);
		const FName DefaultObjectName(FString(u"Default__") + GetName());
		// The returned object is not used, so construction itself must set ClassDefaultObject for
		// the return below.
		StaticConstructObject_Internal(this, GetOuter(), DefaultObjectName, RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
	}
	return ClassDefaultObject;
}

void UClass::Bind()
{
	UClass* SuperClass = GetSuperClass();
	if (!SuperClass)
	{
		return;
	}
	// Binding the super class first lets a pointer pass down through several classes that lack it.
	// Only null pointers are filled, so a class keeps its own and repeated calls change nothing.
	SuperClass->Bind();
	if (!ClassConstructor)
	{
		ClassConstructor = SuperClass->ClassConstructor;
	}
	if (!ClassVTableHelperCtorCaller)
	{
		ClassVTableHelperCtorCaller = SuperClass->ClassVTableHelperCtorCaller;
	}
	if (!ClassAddReferencedObjects)
	{
		ClassAddReferencedObjects = SuperClass->ClassAddReferencedObjects;
	}
}

void UClass::SetCppTypeInfo(const ICppClassTypeInfo* InCppTypeInfo)
{
	check(InCppTypeInfo);
	CppTypeInfo = InCppTypeInfo;
}

void RegisterDerivedClass(UClass* Class)
{
	if (UClass* SuperClass = Class->GetSuperClass())
	{
		// Call this once per class: duplicates are not checked, and a second entry would make a
		// walk over derived classes visit the class twice.
		SuperClass->DerivedClasses.push_back(Class);
	}
}
