#pragma once

#include "UObject/Class.h"

// Keeps what a walk over a class reads: UClass::Instances, the live objects of
// exactly one class in object-array order (so that the walk costs in
// proportion to the class's objects, not to all objects), and the classes
// derived from it.
struct FClassInstanceIndex
{
	// Index is the object's slot; the object itself may not be constructed yet.
	static void Add(UClass* Class, UObject* Object, int32 Index);
	// Drops the objects the garbage collector is about to destroy, in one pass.
	static void RemoveUnreachable(UClass* Class);
	static const std::vector<UObject*>& Get(const UClass* Class) { return Class->Instances; }
	// A destroyed class stops being listed under its super class.
	static void RemoveDerivedClass(UClass* Class);
};
