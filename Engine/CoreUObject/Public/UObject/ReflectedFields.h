#pragma once

#include "UObject/UnrealType.h"

#include <optional>
#include <variant>

// A field read by its reflected name: its value, or nothing when the class
// has no float, int or bool property of that name.
using FReflectedValue = std::variant<std::monostate, float, int32, bool>;

// Reads an object's fields by their reflected names, the way content reads
// them: no value when the class has no property of that name and kind.
struct FReflectedFields
{
	// One lookup, whatever the property's kind turns out to be.
	static FReflectedValue Read(const UObject& Object, FName PropertyName);
	static std::optional<float> ReadFloat(const UObject& Object, FName PropertyName);
	static std::optional<int32> ReadInt(const UObject& Object, FName PropertyName);
	static std::optional<bool> ReadBool(const UObject& Object, FName PropertyName);
};
