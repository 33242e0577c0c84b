#pragma once

#include "UObject/ObjectMacros.h"

class UObject;

// One slot of the object array. The serial number changes every time the slot
// is given to a new object, so a weak reference can tell a reused slot.
struct FUObjectItem
{
	UObject* Object = nullptr;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	int32 SerialNumber = 0;
};

// Every live object has a slot here; its index is the object's unique ID.
class FUObjectArray
{
public:
	int32 Num() const { return static_cast<int32>(Objects.size()); }
	// Live objects only: slots that hold an object.
	int32 GetObjectCount() const { return ObjectCount; }
	// The serial number the next new object gets; every object made earlier has a smaller one.
	int32 GetNextSerialNumber() const { return NextSerialNumber; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	const FUObjectItem* IndexToObject(int32 Index) const { return IsValidIndex(Index) ? &Objects[static_cast<size_t>(Index)] : nullptr; }
	FUObjectItem* IndexToObject(int32 Index) { return IsValidIndex(Index) ? &Objects[static_cast<size_t>(Index)] : nullptr; }
	// For an index known to hold an object, such as a listed object's own.
	const FUObjectItem& IndexToObjectUnchecked(int32 Index) const { return Objects[static_cast<size_t>(Index)]; }

	// Gives the object a slot (a freed one first) with a new serial number.
	int32 AllocateIndex(UObject* Object);
	// Empties the slot; its serial number no longer matches any weak reference.
	void FreeIndex(int32 Index);

private:
	std::vector<FUObjectItem> Objects;
	std::vector<int32> FreeIndices;
	int32 ObjectCount = 0;
	int32 NextSerialNumber = 1;
};

extern FUObjectArray GUObjectArray;
