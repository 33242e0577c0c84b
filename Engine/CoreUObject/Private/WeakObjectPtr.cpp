/*
 * A weak pointer stores an object's array index and the serial number its slot had at assignment.
 * Resolve compares that number with the slot's current one before it gives out the object.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/UObjectArray.h"

void FWeakObjectPtr::Assign(const UObject* Object)
{
	const FUObjectItem* Item = Object ? GUObjectArray.IndexToObject(Object->GetUniqueID()) : nullptr;
	if (!Item)
	{
		Reset();
		return;
	}
	ObjectIndex = Object->GetUniqueID();
	ObjectSerialNumber = Item->SerialNumber;
}

UObject* FWeakObjectPtr::Resolve(bool bEvenIfPendingKill) const
{
	// Serial number 0 means no object, whatever the index says.
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (!Item || Item->SerialNumber != ObjectSerialNumber || !Item->Object)
	{
		return nullptr;
	}
	// Unreachable objects stay hidden even when the caller accepts pending-kill ones.
	const EInternalObjectFlags Dead = bEvenIfPendingKill ? EInternalObjectFlags::Unreachable : EInternalObjectFlags::Unreachable | EInternalObjectFlags::PendingKill;
	return !!(Item->Flags & Dead) ? nullptr : Item->Object;
}
