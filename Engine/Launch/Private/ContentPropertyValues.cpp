/*
 * Checks JSON values against the properties of a class and later writes them into objects. For
 * each name Parse finds the property, CheckEditable decides whether content may set it, and
 * ParseValue converts the value into the FValue field for its kind; ApplyTo writes that same
 * field. A kind added to ParseValue needs a branch in ApplyTo too, which otherwise passes over it
 * silently. The object given to ApplyTo must be of the parsed class or derive from it, as the
 * stored properties belong to that class.
 */
#include "ContentPropertyValues.h"

#include "JsonFile.h"
#include "Launch/InputLimits.h"
#include "Misc/ExactFloat.h"
#include "Misc/QuotedValue.h"

#include <limits>

namespace
{
	std::string NameOf(const UObject* Object)
	{
		return Object->GetName().ToUtf8();
	}
}

bool FContentPropertyValues::Parse(UClass* Class, const nlohmann::json& Json, bool bInstance, const std::string& Place, std::string& OutError)
{
	if (!Json.is_object())
	{
		OutError = Place + " must be an object, not " + FJsonFile::DescribeType(Json);
		return false;
	}
	std::vector<FValue> NewValues;
	for (const auto& [Name, Value] : Json.items())
	{
		const std::string ValuePlace = FJsonFile::JoinPlace(Place, Name);
		// FNAME_Find only looks the name up, so unknown names in content are not added to the name
		// table.
		UProperty* Property = Class->FindPropertyByName(FName(Name.c_str(), FNAME_Find));
		if (!Property)
		{
			OutError = ValuePlace + ": class " + NameOf(Class) + " has no property " + QuoteValue(Name);
			return false;
		}
		FValue Parsed;
		if (!CheckEditable(Property, bInstance, ValuePlace, OutError) || !ParseValue(Property, Value, ValuePlace, Parsed, OutError))
		{
			return false;
		}
		NewValues.push_back(Parsed);
	}
	// Replaced only when every entry has passed; a failed Parse leaves the earlier values in
	// place.
	Values = NewValues;
	return true;
}

bool FContentPropertyValues::CheckEditable(const UProperty* Property, bool bInstance, const std::string& Place, std::string& OutError)
{
	// Both flags matter: a property that the editor shows but does not let the user change carries
	// CPF_Edit together with CPF_EditConst.
	if (!Property->HasAnyPropertyFlags(CPF_Edit) || Property->HasAnyPropertyFlags(CPF_EditConst))
	{
		OutError = Place + " is read-only";
		return false;
	}
	if (bInstance && Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance))
	{
		OutError = Place + " can be set on class defaults only";
		return false;
	}
	return true;
}

bool FContentPropertyValues::ParseValue(UProperty* Property, const nlohmann::json& Json, const std::string& Place, FValue& OutValue, std::string& OutError) const
{
	OutValue.Property = Property;
	// Returns false so that each branch can report the error and leave in one statement.
	const auto WrongType = [&](const char* Expected)
	{
		OutError = Place + " must be " + Expected + ", not " + FJsonFile::DescribeType(Json);
		return false;
	};
	// Must come before the test for UObjectProperty: a class property is also an object property
	// and would be refused there.
	if (Cast<UClassProperty>(Property))
	{
		return ParseClassValue(Json, Place, OutValue, OutError);
	}
	if (Cast<UObjectProperty>(Property))
	{
		OutError = Place + " refers to an object, which content cannot set";
		return false;
	}
	if (const UFloatProperty* FloatProperty = Cast<UFloatProperty>(Property))
	{
		if (!Json.is_number())
		{
			return WrongType("a number");
		}
		if (!FJsonFile::ReadNumber(Json, FInputLimits::MaxMagnitude, Place, OutValue.FloatValue, OutError))
		{
			return false;
		}
		// The bound itself is allowed; only a smaller value is refused.
		if (OutValue.FloatValue < FloatProperty->MinValue)
		{
			OutError = Place + " " + QuoteValue(Json.dump()) + " is below its least value, " + FormatExactFloat(FloatProperty->MinValue);
			return false;
		}
		return true;
	}
	if (Cast<UIntProperty>(Property))
	{
		// The JSON number 3.0 is held as a float and is refused, even though its value is whole.
		if (!Json.is_number_integer())
		{
			return WrongType("a 32-bit integer");
		}
		// An integer above any int64 is held unsigned and would wrap to a negative one.
		const bool bFits = Json.is_number_unsigned() ? Json.get<uint64>() <= static_cast<uint64>(std::numeric_limits<int32>::max())
													  : Json.get<int64>() >= std::numeric_limits<int32>::min() && Json.get<int64>() <= std::numeric_limits<int32>::max();
		// 2147483647 is accepted and 2147483648 refused; a negative number is compared as int64,
		// down to -2147483648.
		if (!bFits)
		{
			OutError = Place + " must be a 32-bit integer, not an integer as large as " + QuoteValue(Json.dump());
			return false;
		}
		OutValue.IntValue = static_cast<int32>(Json.get<int64>());
		return true;
	}
	if (Cast<UBoolProperty>(Property))
	{
		if (!Json.is_boolean())
		{
			return WrongType("true or false");
		}
		OutValue.bBoolValue = Json.get<bool>();
		return true;
	}
	// Any kind not handled above ends here, so Parse never stores a value that ApplyTo would skip.
	OutError = Place + ": properties of kind " + NameOf(Property->GetClass()) + " cannot be set from content";
	return false;
}

bool FContentPropertyValues::ParseClassValue(const nlohmann::json& Json, const std::string& Place, FValue& OutValue, std::string& OutError) const
{
	// An explicit null clears the property, whereas leaving it out of the JSON keeps the value the
	// object already has.
	if (Json.is_null())
	{
		OutValue.ClassValue = nullptr;
		return true;
	}
	if (!Json.is_string())
	{
		OutError = Place + " must be a class path or null, not " + FJsonFile::DescribeType(Json);
		return false;
	}
	const std::string Path = Json.get<std::string>();
	// Naming a Blueprint class can load its asset in the middle of this parse, which is why the
	// depth limit covers values as well as parents.
	UClass* Class = StaticLoadClass(UObject::StaticClass(), FString(Path));
	if (!Class)
	{
		OutError = Place + ": class " + QuoteValue(Path) + " not found";
		return false;
	}
	OutValue.ClassValue = Class;
	return true;
}

// Writes without further checks, since Parse made them. Nothing here changes the stored values, so
// they can be applied to several objects.
void FContentPropertyValues::ApplyTo(UObject* Object) const
{
	for (const FValue& Value : Values)
	{
		if (const UClassProperty* ClassProperty = Cast<UClassProperty>(Value.Property))
		{
			ClassProperty->SetObjectPropertyValue_InContainer(Object, Value.ClassValue);
		}
		else if (const UFloatProperty* FloatProperty = Cast<UFloatProperty>(Value.Property))
		{
			FloatProperty->SetPropertyValue_InContainer(Object, Value.FloatValue);
		}
		else if (const UIntProperty* IntProperty = Cast<UIntProperty>(Value.Property))
		{
			IntProperty->SetPropertyValue_InContainer(Object, Value.IntValue);
		}
		else if (const UBoolProperty* BoolProperty = Cast<UBoolProperty>(Value.Property))
		{
			BoolProperty->SetPropertyValue_InContainer(Object, Value.bBoolValue);
		}
	}
}
