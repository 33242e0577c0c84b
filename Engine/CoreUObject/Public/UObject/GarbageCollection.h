#pragma once

#include "UObject/Object.h"

// Garbage collection. Objects reached from the root set through their class,
// outer, object and class properties and ClassAddReferencedObjects survive;
// pending-kill objects are never reached. The rest is marked unreachable
// (and so left out of walks), then destroyed and their slots freed.
void MarkUnreachableObjects();
void PurgeUnreachableObjects();
void CollectGarbage();

class FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	// Clears Object when it refers to an object pending kill.
	virtual void AddReferencedObject(UObject*& Object, const UObject* ReferencingObject = nullptr) = 0;

	template <typename T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr)
	{
		UObject* Base = Object;
		AddReferencedObject(Base, ReferencingObject);
		Object = static_cast<T*>(Base);
	}
	template <typename T>
	void AddReferencedObjects(TArray<T*>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (T*& Object : Objects)
		{
			AddReferencedObject(Object, ReferencingObject);
		}
	}
};
