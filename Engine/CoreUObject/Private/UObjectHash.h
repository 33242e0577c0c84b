#pragma once

#include "UObject/Object.h"

#include <functional>
#include <vector>

// Objects by name, and by outer and name, so that a lookup touches only the
// objects of that name, or of that name in that outer: a crowd has thousands
// of components called "CharacterMesh0", each in its own character. Among
// objects of one name the newest comes first.
struct FUObjectHash
{
	// Outer is given apart: a new object's own fields are not filled in yet.
	static void Add(UObject* Object, UObject* Outer, FName Name);
	// Forgets the objects the collector is about to destroy, all of them
	// unreachable: each name's list is walked once, however many of its
	// objects go.
	static void RemoveUnreachable(const std::vector<UObject*>& Doomed);
	// Registration moves an object, which keeps its name, into another outer.
	static void ChangeOuter(UObject* Object, UObject* OldOuter, UObject* NewOuter);
	// The first object of that name in Outer that Matches accepts, or null.
	static UObject* FindFirstInOuter(FName Name, const UObject* Outer, const std::function<bool(const UObject*)>& Matches);
	// The first object of that name in any outer that Matches accepts, or null.
	static UObject* FindFirst(FName Name, const std::function<bool(const UObject*)>& Matches);
};
