#pragma once

#include "UObject/Class.h"

#include <vector>

// The construction context of one object: the object under construction, the
// archetype whose values it takes, and the subobjects made for it. While it
// exists it is the calling thread's current initializer; when it ends it
// completes the object (class defaults of content classes, PostInitProperties).
class FObjectInitializer
{
public:
	// A context without an object, as the engine makes around property objects.
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults, bool bInShouldInitializeProps);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;

	// The initializer of the construction in progress on this thread; ends the
	// process when there is none.
	static FObjectInitializer& Get();
	// The same, or null outside any construction.
	static FObjectInitializer* GetCurrent();
	// True while the default object of Class, or of a class it derives from,
	// is being constructed on this thread: an object of Class made now would
	// run that construction again from inside itself.
	static bool IsDefaultObjectUnderConstruction(const UClass* Class);

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
		bool bIsAbstract, bool bIsTransient) const;
	template <typename TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, false, bTransient));
	}

private:
	UObject* Obj = nullptr;
	UObject* ObjectArchetype = nullptr;
	bool bShouldInitializeProps = false;
	mutable std::vector<UObject*> Subobjects;
};
