/*
 * Two process-wide multimaps index the same objects, one by name and one by outer and name. Add
 * files an object in both, RemoveUnreachable takes it out of both, and ChangeOuter refiles it in
 * the second alone. Lookups walk the range of one key and return the first object accepted. The
 * maps hold plain pointers, so entries must go while the objects can still be read.
 */
#include "UObjectHash.h"

#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace
{
	struct FOuterAndName
	{
		const UObject* Outer = nullptr;
		FName Name;

		bool operator==(const FOuterAndName& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};

	struct FOuterAndNameHash
	{
		size_t operator()(const FOuterAndName& Key) const noexcept { return std::hash<const UObject*>()(Key.Outer) * 31u ^ std::hash<FName>()(Key.Name); }
	};

	using FObjectsByName = std::unordered_multimap<FName, UObject*>;
	using FObjectsByOuterAndName = std::unordered_multimap<FOuterAndName, UObject*, FOuterAndNameHash>;

	FObjectsByName& GetObjectsByName()
	{
		// Built on first call, so a caller running during static initialization finds the map
		// constructed.
		static FObjectsByName ObjectsByName;
		return ObjectsByName;
	}

	FObjectsByOuterAndName& GetObjectsByOuterAndName()
	{
		static FObjectsByOuterAndName ObjectsByOuterAndName;
		return ObjectsByOuterAndName;
	}

	template <typename TMap, typename TKey>
	void EraseEntry(TMap& Map, const TKey& Key, const UObject* Object)
	{
		// Several objects can share a key, so the pointer picks the entry. Erasing invalidates It,
		// hence the immediate return; an object that is not filed changes nothing.
		auto [First, Last] = Map.equal_range(Key);
		for (auto It = First; It != Last; ++It)
		{
			if (It->second == Object)
			{
				Map.erase(It);
				return;
			}
		}
	}

	template <typename TMap, typename TKey>
	UObject* FindFirstOf(const TMap& Map, const TKey& Key, const std::function<bool(const UObject*)>& Matches)
	{
		auto [First, Last] = Map.equal_range(Key);
		for (auto It = First; It != Last; ++It)
		{
			if (Matches(It->second))
			{
				return It->second;
			}
		}
		return nullptr;
	}
}

void FUObjectHash::Add(UObject* Object, UObject* Outer, FName Name)
{
	GetObjectsByName().emplace(Name, Object);
	GetObjectsByOuterAndName().emplace(FOuterAndName{Outer, Name}, Object);
}

void FUObjectHash::RemoveUnreachable(const std::vector<UObject*>& Doomed)
{
	FObjectsByName& ObjectsByName = GetObjectsByName();
	std::unordered_set<FName> DoomedNames;
	for (UObject* Object : Doomed)
	{
		EraseEntry(GetObjectsByOuterAndName(), FOuterAndName{Object->GetOuter(), Object->GetFName()}, Object);
		DoomedNames.insert(Object->GetFName());
	}
	// A thousand doomed objects of one name cost one walk here, not a thousand searches.
	for (const FName Name : DoomedNames)
	{
		auto [It, Last] = ObjectsByName.equal_range(Name);
		while (It != Last)
		{
			// The flag decides, not membership in Doomed, so it must already be set. Every object
			// of the name is read here, survivors included.
			It = It->second->IsUnreachable() ? ObjectsByName.erase(It) : std::next(It);
		}
	}
}

void FUObjectHash::ChangeOuter(UObject* Object, UObject* OldOuter, UObject* NewOuter)
{
	// The entry is found under the outer it was filed with, so OldOuter must be exactly that one.
	EraseEntry(GetObjectsByOuterAndName(), FOuterAndName{OldOuter, Object->GetFName()}, Object);
	GetObjectsByOuterAndName().emplace(FOuterAndName{NewOuter, Object->GetFName()}, Object);
}

UObject* FUObjectHash::FindFirstInOuter(FName Name, const UObject* Outer, const std::function<bool(const UObject*)>& Matches)
{
	return FindFirstOf(GetObjectsByOuterAndName(), FOuterAndName{Outer, Name}, Matches);
}

UObject* FUObjectHash::FindFirst(FName Name, const std::function<bool(const UObject*)>& Matches)
{
	return FindFirstOf(GetObjectsByName(), Name, Matches);
}
