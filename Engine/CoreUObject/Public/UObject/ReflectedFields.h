#pragma once

#include "UObject/UnrealType.h"

#include <optional>

// Reads an object's fields by their reflected names, the way content reads
// them: no value when the class has no property of that name and kind.
struct FReflectedFields
{
	static std::optional<float> ReadFloat(const UObject& Object, FName PropertyName);
	static std::optional<int32> ReadInt(const UObject& Object, FName PropertyName);
	static std::optional<bool> ReadBool(const UObject& Object, FName PropertyName);
};
