#include "JsonFile.h"

#include "TextUtils.h"

#include <algorithm>

namespace
{
	int32 LineOfByte(const std::string& Text, size_t Byte)
	{
		const size_t End = std::min(Byte, Text.size());
		return 1 + static_cast<int32>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(End), '\n'));
	}

	// "[json.exception.out_of_range.406] number overflow ...": the reason after the library's prefix.
	std::string LibraryReason(const nlohmann::json::exception& Error)
	{
		const std::string Message = Error.what();
		const size_t PrefixEnd = Message.find("] ");
		return PrefixEnd == std::string::npos ? Message : Message.substr(PrefixEnd + 2);
	}

	// The library's message carries its own prefix and position; keep the reason.
	std::string ParseErrorReason(const nlohmann::json::parse_error& Error)
	{
		const std::string Message = Error.what();
		const size_t Column = Message.find("column ");
		const size_t Colon = Message.find(": ", Column == std::string::npos ? 0 : Column);
		return Colon == std::string::npos ? Message : Message.substr(Colon + 2);
	}
}

bool FJsonFile::Read(const std::string& Path, nlohmann::json& OutRoot, std::string& OutError)
{
	std::string Text;
	if (!FTextUtils::ReadFile(Path, Text, OutError))
	{
		return false;
	}
	return Parse(Text, Path, OutRoot, OutError);
}

bool FJsonFile::Parse(const std::string& Text, const std::string& FileName, nlohmann::json& OutRoot, std::string& OutError)
{
	try
	{
		OutRoot = nlohmann::json::parse(Text);
	}
	catch (const nlohmann::json::parse_error& Error)
	{
		// The error's byte is one past the character that broke the parse.
		const size_t Byte = Error.byte > 0 ? Error.byte - 1 : 0;
		OutError = FileName + ":" + std::to_string(LineOfByte(Text, Byte)) + ": malformed JSON: " + ParseErrorReason(Error);
		return false;
	}
	catch (const nlohmann::json::exception& Error)
	{
		// A number too large for any number type: the library names it but not its place.
		OutError = FileName + ": malformed JSON: " + LibraryReason(Error);
		return false;
	}
	return true;
}

bool FJsonFile::CheckObject(const nlohmann::json& Object, std::initializer_list<const char*> Allowed, const std::string& Place, std::string& OutError)
{
	if (!Object.is_object())
	{
		OutError = (Place.empty() ? std::string("the document") : Place) + " must be an object, not " + DescribeType(Object);
		return false;
	}
	for (const auto& Item : Object.items())
	{
		const std::string& Field = Item.key();
		if (std::none_of(Allowed.begin(), Allowed.end(), [&Field](const char* Name) { return Field == Name; }))
		{
			OutError = "unknown field '" + JoinPlace(Place, Field) + "'";
			return false;
		}
	}
	return true;
}

bool FJsonFile::ReadString(const nlohmann::json& Object, const char* Field, bool bRequired, const std::string& Place, std::string& OutValue, std::string& OutError)
{
	const auto Found = Object.find(Field);
	if (Found == Object.end())
	{
		if (bRequired)
		{
			OutError = "missing field '" + JoinPlace(Place, Field) + "'";
		}
		return !bRequired;
	}
	if (!Found->is_string())
	{
		OutError = JoinPlace(Place, Field) + " must be a string, not " + DescribeType(*Found);
		return false;
	}
	OutValue = Found->get<std::string>();
	return true;
}

bool FJsonFile::ReadVector(const nlohmann::json& Value, const std::string& Place, FVector& OutVector, std::string& OutError)
{
	if (!Value.is_array() || Value.size() != 3 || !std::all_of(Value.begin(), Value.end(), [](const nlohmann::json& Item) { return Item.is_number(); }))
	{
		OutError = Place + " must be a list of three numbers";
		return false;
	}
	OutVector = FVector(Value[0].get<float>(), Value[1].get<float>(), Value[2].get<float>());
	return true;
}

bool FJsonFile::ReadRotator(const nlohmann::json& Value, const std::string& Place, FRotator& OutRotator, std::string& OutError)
{
	FVector Degrees;
	if (!ReadVector(Value, Place, Degrees, OutError))
	{
		return false;
	}
	OutRotator = FRotator(Degrees.X, Degrees.Y, Degrees.Z);
	return true;
}

std::string FJsonFile::DescribeType(const nlohmann::json& Value)
{
	if (Value.is_number_integer())
	{
		return "an integer";
	}
	if (Value.is_number())
	{
		return "a number";
	}
	if (Value.is_boolean())
	{
		return "a bool";
	}
	if (Value.is_null())
	{
		return "null";
	}
	return std::string(Value.is_object() || Value.is_array() ? "an " : "a ") + Value.type_name();
}

std::string FJsonFile::JoinPlace(const std::string& Place, const std::string& Field)
{
	return Place.empty() ? Field : Place + "." + Field;
}
