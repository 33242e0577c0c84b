/*
 * Wraps std::vector behind int32 counts and indices. Indexing, Last and RemoveAt pass through
 * RangeCheck, and both Add overloads through CheckAddress, so a broken precondition ends in
 * FDebug::AssertFailed. GetData and the iterators bypass these checks.
 */
#pragma once

#include "Check.h"
#include "CoreTypes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// The engine's growable array: a std::vector with the engine's bounds checks,
// so that an out-of-range index ends the process instead of reading garbage.
template <typename T>
class TArray
{
public:
	using ElementType = T;

	TArray() = default;
	TArray(std::initializer_list<T> Init) : Data(Init) {}

	int32 Num() const { return static_cast<int32>(Data.size()); }
	int32 Max() const { return static_cast<int32>(Data.capacity()); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }

	T* GetData() { return Data.data(); }
	const T* GetData() const { return Data.data(); }

	T& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[static_cast<size_t>(Index)];
	}
	const T& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[static_cast<size_t>(Index)];
	}
	// On an empty array the index is -1, which fails the range check.
	T& Last() { return (*this)[Num() - 1]; }
	const T& Last() const { return (*this)[Num() - 1]; }

	// Returns the index of the new element.
	int32 Add(const T& Item)
	{
		CheckAddress(&Item);
		Data.push_back(Item);
		return Num() - 1;
	}
	int32 Add(T&& Item)
	{
		CheckAddress(&Item);
		Data.push_back(std::move(Item));
		return Num() - 1;
	}
	int32 AddUnique(const T& Item)
	{
		// A linear search with ==; an item already present is not added, and its existing index is
		// returned.
		const int32 Found = Find(Item);
		return Found != INDEX_NONE ? Found : Add(Item);
	}
	int32 Find(const T& Item) const
	{
		const auto It = std::find(Data.begin(), Data.end(), Item);
		return It == Data.end() ? INDEX_NONE : static_cast<int32>(It - Data.begin());
	}
	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
	void RemoveAt(int32 Index)
	{
		RangeCheck(Index);
		// Keeps the order of the rest, so every later element moves down by one index.
		Data.erase(Data.begin() + Index);
	}
	int32 Remove(const T& Item)
	{
		const size_t Before = Data.size();
		// Removes all equal elements, not just the first: taking 2 from {2, 5, 2} leaves {5} and
		// returns 2.
		std::erase(Data, Item);
		return static_cast<int32>(Before - Data.size());
	}
	// Reset and Empty both destroy the elements but keep the capacity, so Max does not change.
	void Reset() { Data.clear(); }
	void Empty() { Data.clear(); }
	void Reserve(int32 Number) { Data.reserve(static_cast<size_t>(Number)); }

	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	void RangeCheck(int32 Index) const
	{
		const int32 ArrayNum = Num();
		// The single & evaluates both comparisons, which is fine as neither has side effects and
		// avoids a second branch.
		check((Index >= 0) & (Index < ArrayNum));
	}
	// Appending an element of the array itself would read it after a reallocation.
	void CheckAddress(const T* Addr) const
	{
		// The test spans the whole capacity, so adding an array's own element fails even when
		// there is room and no reallocation would happen.
		const int32 ArrayMax = Max();
		check(Addr < GetData() || Addr >= (GetData() + ArrayMax));
	}

	std::vector<T> Data;
};
