#pragma once

#include "UObject/Object.h"

// The fields an object's constructor takes over from the object system. The
// object system allocates first and constructs second, so it cannot write the
// object's fields itself: anything written before the constructor starts is,
// for the compiler, written to memory that holds no object yet.
struct FObjectAllocation
{
	// Zero-filled memory of Size bytes with a slot in the object array and a
	// pending record for its constructor; null when the allocator has none.
	static UObject* Allocate(SIZE_T Size, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);
	// Called by UObject's constructors: moves the pending record of this
	// memory into the object's fields.
	static void TakePendingFields(UObject* Object);
	// Class objects are built before their own class exists; registration
	// gives them their class and package afterwards.
	static void SetRegistration(UObject* Object, UObject* Outer, UClass* Class);
};
