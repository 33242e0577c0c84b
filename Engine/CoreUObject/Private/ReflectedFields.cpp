#include "UObject/ReflectedFields.h"

#include "UObject/Casts.h"
#include "UObject/Class.h"

namespace
{
	template <typename TProperty>
	const TProperty* FindPropertyOfKind(const UObject& Object, FName PropertyName)
	{
		const UProperty* Property = Object.GetClass()->FindPropertyByName(PropertyName);
		return Cast<TProperty>(Property);
	}

	template <typename TProperty>
	auto ReadValue(const UObject& Object, FName PropertyName) -> std::optional<decltype(std::declval<TProperty>().GetPropertyValue_InContainer(nullptr))>
	{
		if (const TProperty* Property = FindPropertyOfKind<TProperty>(Object, PropertyName))
		{
			return Property->GetPropertyValue_InContainer(&Object);
		}
		return std::nullopt;
	}
}

std::optional<float> FReflectedFields::ReadFloat(const UObject& Object, FName PropertyName)
{
	return ReadValue<UFloatProperty>(Object, PropertyName);
}

std::optional<int32> FReflectedFields::ReadInt(const UObject& Object, FName PropertyName)
{
	return ReadValue<UIntProperty>(Object, PropertyName);
}

std::optional<bool> FReflectedFields::ReadBool(const UObject& Object, FName PropertyName)
{
	return ReadValue<UBoolProperty>(Object, PropertyName);
}
