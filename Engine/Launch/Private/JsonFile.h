#pragma once

#include "Math/Rotator.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

// Reading the JSON files of a project: parse errors name file and line; the
// checks of a document's shape name the file and the place in the document
// ("Actors[2].Location").
struct FJsonFile
{
	// A missing file or malformed JSON is an error.
	static bool Read(const std::string& Path, nlohmann::json& OutRoot, std::string& OutError);
	static bool Parse(const std::string& Text, const std::string& FileName, nlohmann::json& OutRoot, std::string& OutError);

	// Object must be a JSON object whose fields are all among Allowed.
	static bool CheckObject(const nlohmann::json& Object, std::initializer_list<const char*> Allowed, const std::string& Place, std::string& OutError);
	// A field that must be a string, when Required or present.
	static bool ReadString(const nlohmann::json& Object, const char* Field, bool bRequired, const std::string& Place, std::string& OutValue, std::string& OutError);
	// [x, y, z] or [pitch, yaw, roll]: three numbers.
	static bool ReadVector(const nlohmann::json& Value, const std::string& Place, FVector& OutVector, std::string& OutError);
	static bool ReadRotator(const nlohmann::json& Value, const std::string& Place, FRotator& OutRotator, std::string& OutError);

	// "object", "array", "string", ... for messages about a value of the wrong type.
	static std::string DescribeType(const nlohmann::json& Value);
	// "Place.Field", or just "Field" at the top.
	static std::string JoinPlace(const std::string& Place, const std::string& Field);
};
