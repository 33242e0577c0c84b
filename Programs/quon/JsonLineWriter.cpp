/*
 * Builds JSON by appending to one string, with the commas placed in a single step that keys and
 * values share. A stack holds one flag per open object or array, telling whether it already has an
 * entry. Callers must pair each begin with its end and follow each key with one value.
 */
#include "JsonLineWriter.h"

#include "Misc/ExactFloat.h"

#include <cmath>
#include <cstdio>

void FJsonLineWriter::BeginValue()
{
	// Key has already placed the comma, so its value gets none: a with 1, then b with 2, gives
	// {"a":1,"b":2}.
	if (bAfterKey)
	{
		bAfterKey = false;
		return;
	}
	if (!HasValues.empty())
	{
		if (HasValues.back())
		{
			Text += ',';
		}
		HasValues.back() = true;
	}
}

void FJsonLineWriter::BeginObject()
{
	BeginValue();
	Text += '{';
	// Pushed after BeginValue, so that the comma before the brace is decided by the enclosing
	// level.
	HasValues.push_back(false);
}

void FJsonLineWriter::EndObject()
{
	Text += '}';
	HasValues.pop_back();
}

void FJsonLineWriter::BeginArray()
{
	BeginValue();
	Text += '[';
	HasValues.push_back(false);
}

void FJsonLineWriter::EndArray()
{
	Text += ']';
	HasValues.pop_back();
}

FJsonLineWriter& FJsonLineWriter::Key(const char* Name)
{
	BeginValue();
	AppendQuoted(Name);
	Text += ':';
	bAfterKey = true;
	return *this;
}

void FJsonLineWriter::Float(float Value)
{
	// JSON has no infinities or NaN.
	if (!std::isfinite(Value))
	{
		// Null calls BeginValue itself, so this path must return before the call below.
		Null();
		return;
	}
	BeginValue();
	Text += FormatExactFloat(Value);
}

void FJsonLineWriter::Int(int64 Value)
{
	BeginValue();
	Text += std::to_string(Value);
}

void FJsonLineWriter::Bool(bool bValue)
{
	BeginValue();
	Text += bValue ? "true" : "false";
}

void FJsonLineWriter::Null()
{
	BeginValue();
	Text += "null";
}

void FJsonLineWriter::String(const std::string& Value)
{
	BeginValue();
	AppendQuoted(Value);
}

void FJsonLineWriter::AppendQuoted(const std::string& Value)
{
	Text += '"';
	for (const char Character : Value)
	{
		if (Character == '"' || Character == '\\')
		{
			Text += '\\';
			Text += Character;
		}
		else if (static_cast<unsigned char>(Character) < 0x20)
		{
			// Holds the six characters of the escape and the terminator. A tab, for one, ends in
			// 0009.
			char Escape[8];
			std::snprintf(Escape, sizeof(Escape), "\\u%04x", Character);
			Text += Escape;
		}
		else
		{
			Text += Character;
		}
	}
	Text += '"';
}

void FJsonLineWriter::Vector(const FVector& Value)
{
	BeginArray();
	Float(Value.X);
	Float(Value.Y);
	Float(Value.Z);
	EndArray();
}

void FJsonLineWriter::Rotator(const FRotator& Value)
{
	BeginArray();
	Float(Value.Pitch);
	Float(Value.Yaw);
	Float(Value.Roll);
	EndArray();
}

void FJsonLineWriter::Reset()
{
	Text.clear();
	HasValues.clear();
	bAfterKey = false;
}
