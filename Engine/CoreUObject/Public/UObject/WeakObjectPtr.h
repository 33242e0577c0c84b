#pragma once

#include "UObject/Object.h"

// Refers to an object by slot and serial number without keeping it alive.
struct FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { Assign(Object); }

	// Index -1 and serial number 0 for null.
	void Assign(const UObject* Object);
	// The object, or null when the slot was freed or reused, or the object is
	// unreachable, or pending kill unless bEvenIfPendingKill.
	UObject* Resolve(bool bEvenIfPendingKill = false) const;
	bool IsValid(bool bEvenIfPendingKill = false) const { return Resolve(bEvenIfPendingKill) != nullptr; }
	void Reset() { ObjectIndex = INDEX_NONE; ObjectSerialNumber = 0; }

	bool operator==(const FWeakObjectPtr& Other) const = default;

	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

template <typename T>
struct TWeakObjectPtr : FWeakObjectPtr
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(const T* Object) : FWeakObjectPtr(Object) {}
	T* Get(bool bEvenIfPendingKill = false) const { return static_cast<T*>(Resolve(bEvenIfPendingKill)); }
};
