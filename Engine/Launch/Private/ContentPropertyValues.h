#pragma once

#include "CoreUObject.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Values that content gives reflected properties of one class, checked
// against the properties' types before anything is written, so that bad
// content leaves every object as it was.
class FContentPropertyValues
{
public:
	// Values is a JSON object from property names to values: a number for a
	// float, an integer for an int, true or false for a bool, a class path or
	// null for a class (any class that exists, whatever the property's meta
	// class: the code that uses it tests what it derives from). Object
	// references cannot be set, nor properties the editor could not change:
	// those not editable, shown read-only, or (on placed instances, bInstance)
	// editable on class defaults only. Place names the object in messages.
	bool Parse(UClass* Class, const nlohmann::json& Values, bool bInstance, const std::string& Place, std::string& OutError);
	void ApplyTo(UObject* Object) const;

private:
	struct FValue
	{
		UProperty* Property = nullptr;
		float FloatValue = 0.f;
		int32 IntValue = 0;
		bool bBoolValue = false;
		UClass* ClassValue = nullptr;
	};

	static bool CheckEditable(const UProperty* Property, bool bInstance, const std::string& Place, std::string& OutError);
	bool ParseValue(UProperty* Property, const nlohmann::json& Json, const std::string& Place, FValue& OutValue, std::string& OutError) const;
	bool ParseClassValue(const nlohmann::json& Json, const std::string& Place, FValue& OutValue, std::string& OutError) const;

	std::vector<FValue> Values;
};
