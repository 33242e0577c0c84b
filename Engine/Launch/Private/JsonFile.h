#pragma once

#include "Math/Rotator.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

// Reading the JSON files of a project: parse errors, and a NUL character in
// any string, name file and line; the checks of a document's shape name the
// file and the place in the document ("Actors[2].Location").
struct FJsonFile
{
	// A missing file or malformed JSON is an error.
	static bool Read(const std::string& Path, nlohmann::json& OutRoot, std::string& OutError);
	static bool Parse(const std::string& Text, const std::string& FileName, nlohmann::json& OutRoot, std::string& OutError);

	// Object must be a JSON object whose fields are all among Allowed.
	static bool CheckObject(const nlohmann::json& Object, std::initializer_list<const char*> Allowed, const std::string& Place, std::string& OutError);
	// A field that must be a string, when Required or present.
	static bool ReadString(const nlohmann::json& Object, const char* Field, bool bRequired, const std::string& Place, std::string& OutValue, std::string& OutError);
	// A number (Value must be one) within Limit either way.
	static bool ReadNumber(const nlohmann::json& Value, float Limit, const std::string& Place, float& OutValue, std::string& OutError);
	// [x, y, z]: three numbers, each within Limit either way.
	static bool ReadVector(const nlohmann::json& Value, float Limit, const std::string& Place, FVector& OutVector, std::string& OutError);
	// [pitch, yaw, roll] in degrees, each within the limit of every number that is no coordinate.
	static bool ReadRotator(const nlohmann::json& Value, const std::string& Place, FRotator& OutRotator, std::string& OutError);

	// "object", "array", "string", ... for messages about a value of the wrong type.
	static std::string DescribeType(const nlohmann::json& Value);
	// "Place.Field", or just "Field" at the top; a huge field name is cut.
	static std::string JoinPlace(const std::string& Place, const std::string& Field);
};
