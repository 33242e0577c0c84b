#pragma once

#include "UObject/Object.h"

#include <functional>

// Objects by name, so that a lookup by outer and name touches only the
// objects of that name.
struct FUObjectHash
{
	static void Add(UObject* Object, FName Name);
	static void Remove(UObject* Object);
	// The first object of that name that Matches accepts, or null.
	static UObject* FindFirst(FName Name, const std::function<bool(const UObject*)>& Matches);
};
