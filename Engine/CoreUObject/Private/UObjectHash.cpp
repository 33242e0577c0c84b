#include "UObjectHash.h"

#include <unordered_map>

namespace
{
	std::unordered_multimap<FName, UObject*>& GetObjectsByName()
	{
		static std::unordered_multimap<FName, UObject*> ObjectsByName;
		return ObjectsByName;
	}
}

void FUObjectHash::Add(UObject* Object, FName Name)
{
	GetObjectsByName().emplace(Name, Object);
}

void FUObjectHash::Remove(UObject* Object)
{
	auto& ObjectsByName = GetObjectsByName();
	auto [First, Last] = ObjectsByName.equal_range(Object->GetFName());
	for (auto It = First; It != Last; ++It)
	{
		if (It->second == Object)
		{
			ObjectsByName.erase(It);
			return;
		}
	}
}

UObject* FUObjectHash::FindFirst(FName Name, const std::function<bool(const UObject*)>& Matches)
{
	auto [First, Last] = GetObjectsByName().equal_range(Name);
	for (auto It = First; It != Last; ++It)
	{
		if (Matches(It->second))
		{
			return It->second;
		}
	}
	return nullptr;
}
