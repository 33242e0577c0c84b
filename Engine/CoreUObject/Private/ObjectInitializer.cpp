/*
 * Tracks the objects being constructed on each thread and finishes each one when its initializer
 * goes out of scope. StaticConstructObject_Internal creates the initializer, runs the class
 * constructor, and then the destructor copies archetype values and calls PostInitProperties.
 * Subobjects made meanwhile go through the same path, nested, and are remembered by the owner's
 * initializer so that they too can receive archetype values.
 */
#include "UObject/UObjectGlobals.h"

#include "UObject/UnrealType.h"
#include "UObject/ObjectInitializer.h"

#include <algorithm>

namespace
{
	// The constructions in progress on this thread, innermost last.
	thread_local std::vector<FObjectInitializer*> InitializerStack;

	// Values of a content class come from its archetype; instanced references
	// point at the archetype's own subobjects and so are not copied.
	void CopyPropertyValues(UObject* Dest, const UObject* Src)
	{
		for (const UProperty* Property = Dest->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			const UStruct* Owner = static_cast<const UStruct*>(Property->GetOuter());
			// A property's outer is the class that declares it. If the source is of a parent
			// class, properties added further down do not exist in it and reading them would go
			// past its layout, so they are skipped.
			if (!Property->HasAnyPropertyFlags(CPF_InstancedReference) && Src->GetClass()->IsChildOf(Owner))
			{
				Property->CopyCompleteValue_InContainer(Dest, Src);
			}
		}
	}
}

FObjectInitializer::FObjectInitializer()
{
	InitializerStack.push_back(this);
}

// No property is transient here, so there is nothing that bInCopyTransientsFromClassDefaults would add.
FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool /*bInCopyTransientsFromClassDefaults*/, bool bInShouldInitializeProps)
	: Obj(InObj), ObjectArchetype(InObjectArchetype), bShouldInitializeProps(bInShouldInitializeProps)
{
	InitializerStack.push_back(this);
}

FObjectInitializer::~FObjectInitializer()
{
	// Initializers must end in the reverse order of their creation, or GetCurrent would name the
	// wrong object.
	check(!InitializerStack.empty() && InitializerStack.back() == this);
	InitializerStack.pop_back();
	if (!Obj)
	{
		return;
	}
	// Objects of native classes keep the values their constructors set; they skip the copying but
	// still get PostInitProperties.
	if (bShouldInitializeProps && ObjectArchetype && ObjectArchetype != Obj && !Obj->GetClass()->IsNative())
	{
		CopyPropertyValues(Obj, ObjectArchetype);
		for (UObject* Subobject : Subobjects)
		{
			// A subobject of a native class copied nothing when its own initializer ended, so the
			// owner brings over the values of the archetype's subobject of the same name. A
			// subobject of a different class is left as constructed.
			const UObject* SubobjectArchetype = ObjectArchetype->GetDefaultSubobjectByName(Subobject->GetFName());
			if (SubobjectArchetype && SubobjectArchetype->GetClass() == Subobject->GetClass())
			{
				CopyPropertyValues(Subobject, SubobjectArchetype);
			}
		}
	}
	Obj->PostInitProperties();
}

UObject* GetObjectUnderConstruction(const FObjectInitializer& ObjectInitializer)
{
	return ObjectInitializer.GetObj();
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj ? Obj->GetClass() : nullptr;
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Current = GetCurrent();
	if (!Current)
	{
		LowLevelFatalError("FObjectInitializer::Get() can only be used inside an object's constructor: no object is being constructed on this thread");
	}
	return *Current;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return InitializerStack.empty() ? nullptr : InitializerStack.back();
}

bool FObjectInitializer::IsDefaultObjectUnderConstruction(const UClass* Class)
{
	return std::any_of(InitializerStack.begin(), InitializerStack.end(), [Class](const FObjectInitializer* Initializer) {
		const UObject* Object = Initializer->Obj;
		// The default object of a parent class counts too: with B derived from A, asking about B
		// is true while A's default object is being built, but asking about A is not true because
		// of B's.
		return Object && Object->HasAnyFlags(RF_ClassDefaultObject) && Class->IsChildOf(Object->GetClass());
	});
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
	bool /*bIsAbstract*/, bool bIsTransient) const
{
	check(Outer && ClassToCreateByDefault && ClassToCreateByDefault->IsChildOf(ReturnType));
	if (ClassToCreateByDefault->HasAnyClassFlags(CLASS_Abstract))
	{
		// An optional subobject of an abstract class is simply left out, so callers must expect
		// null.
		checkf(!bIsRequired, "A required default subobject cannot be of an abstract class");
		return nullptr;
	}
	EObjectFlags Flags = RF_DefaultSubObject | (Outer->GetFlags() & (RF_Public | RF_Transient));
	// Subobjects of a template are marked as archetype objects themselves.
	if (Outer->IsTemplate())
	{
		Flags = Flags | RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		Flags = Flags | RF_Transient;
	}
	UObject* Subobject = StaticConstructObject_Internal(ClassToCreateByDefault, Outer, SubobjectName, Flags);
	if (Subobject)
	{
		Subobjects.push_back(Subobject);
	}
	return Subobject;
}
