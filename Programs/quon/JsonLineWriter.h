#pragma once

#include "Math/Rotator.h"

#include <string>
#include <vector>

// Builds one line of JSON. Floats are written to read back exactly
// (FormatExactFloat), so that equal runs write equal text.
class FJsonLineWriter
{
public:
	void BeginObject();
	void EndObject();
	void BeginArray();
	void EndArray();
	// The name of the next value inside an object; the value follows on the returned writer.
	FJsonLineWriter& Key(const char* Name);

	void Float(float Value);
	void Int(int64 Value);
	void Bool(bool bValue);
	void Null();
	void String(const std::string& Value);
	void Vector(const FVector& Value);
	// [pitch, yaw, roll]
	void Rotator(const FRotator& Value);

	const std::string& GetText() const { return Text; }
	void Reset();

private:
	// A comma before every value but the first of its object or list.
	void BeginValue();
	void AppendQuoted(const std::string& Value);

	std::string Text;
	std::vector<bool> HasValues; // one per open object or list
	bool bAfterKey = false;
};
