#include "ClassInstanceIndex.h"

#include <algorithm>

void FClassInstanceIndex::Add(UClass* Class, UObject* Object, int32 Index)
{
	std::vector<UObject*>& Instances = Class->Instances;
	// Freed slots are reused, so a new object may sort before older ones.
	const auto Position = std::lower_bound(Instances.begin(), Instances.end(), Index, [](const UObject* Existing, int32 NewIndex) { return Existing->GetUniqueID() < NewIndex; });
	Instances.insert(Position, Object);
}

void FClassInstanceIndex::RemoveUnreachable(UClass* Class)
{
	std::erase_if(Class->Instances, [](const UObject* Object) { return Object->IsUnreachable(); });
}

void FClassInstanceIndex::RemoveDerivedClass(UClass* Class)
{
	if (UClass* SuperClass = Class->GetSuperClass())
	{
		std::erase(SuperClass->DerivedClasses, Class);
	}
}
