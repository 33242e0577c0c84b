/*
 * Reads float, int and bool properties of an object by name. Read finds the property and returns
 * its value in a variant, and the typed readers accept only a value of exactly their kind.
 */
#include "UObject/ReflectedFields.h"

#include "UObject/Casts.h"
#include "UObject/Class.h"

namespace
{
	template <typename T>
	std::optional<T> ValueOfKind(const FReflectedValue& Value)
	{
		// Nothing is converted: an int property holding 3 gives ReadFloat no value rather than
		// 3.0.
		if (const T* Held = std::get_if<T>(&Value))
		{
			return *Held;
		}
		return std::nullopt;
	}
}

FReflectedValue FReflectedFields::Read(const UObject& Object, FName PropertyName)
{
	const UProperty* Property = Object.GetClass()->FindPropertyByName(PropertyName);
	if (const UFloatProperty* Float = Cast<UFloatProperty>(Property))
	{
		return Float->GetPropertyValue_InContainer(&Object);
	}
	if (const UIntProperty* Int = Cast<UIntProperty>(Property))
	{
		return Int->GetPropertyValue_InContainer(&Object);
	}
	if (const UBoolProperty* Bool = Cast<UBoolProperty>(Property))
	{
		return Bool->GetPropertyValue_InContainer(&Object);
	}
	// An unknown name and a property of another type both end here, so callers cannot tell them
	// apart.
	return std::monostate();
}

std::optional<float> FReflectedFields::ReadFloat(const UObject& Object, FName PropertyName)
{
	return ValueOfKind<float>(Read(Object, PropertyName));
}

std::optional<int32> FReflectedFields::ReadInt(const UObject& Object, FName PropertyName)
{
	return ValueOfKind<int32>(Read(Object, PropertyName));
}

std::optional<bool> FReflectedFields::ReadBool(const UObject& Object, FName PropertyName)
{
	return ValueOfKind<bool>(Read(Object, PropertyName));
}
