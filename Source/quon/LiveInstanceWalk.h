#pragma once

#include "CoreUObject.h"

// Visits every live object of T or of a class derived from T, first to last
// in the object array's order: class default objects and unreachable objects
// are left out, objects pending kill are visited. The list is a snapshot, so
// objects made or destroyed by the visitor do not change the walk.
template <typename T, typename FVisitor>
void ForEachLiveInstance(FVisitor&& Visit)
{
	TArray<UObject*> Objects;
	GetObjectsOfClass(T::StaticClass(), Objects, true, RF_ClassDefaultObject, EInternalObjectFlags::None);
	for (UObject* Object : Objects)
	{
		if (Object)
		{
			Visit(static_cast<T*>(Object));
		}
	}
}
