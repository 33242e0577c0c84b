/*
 * Parses a struct value into named fields, in order. Parse takes off the outer parentheses,
 * SplitFields cuts the body at its top-level commas, and each part is divided at its first '=' and
 * unquoted. A nested struct stays text. After a failure Fields may hold the fields before the bad
 * one, so only a true result makes them usable.
 */
#include "ConfigStruct.h"

#include "Misc/QuotedValue.h"
#include "TextUtils.h"

namespace
{
	// Splits at the commas that lie outside quotes and nested structs.
	bool SplitFields(std::string_view Body, std::vector<std::string_view>& OutParts, std::string& OutError)
	{
		bool bInQuotes = false;
		int32 Depth = 0;
		size_t Start = 0;
		// Stopping below zero keeps a later '(' from evening out an early ')': "(A=1),(B=2)" has
		// the body "A=1),(B=2", which ends at depth -1 and is refused.
		for (size_t Index = 0; Index < Body.size() && Depth >= 0; ++Index)
		{
			const char Char = Body[Index];
			if (Char == '"')
			{
				bInQuotes = !bInQuotes;
			}
			else if (!bInQuotes && (Char == '(' || Char == ')'))
			{
				Depth += Char == '(' ? 1 : -1;
			}
			else if (Char == ',' && !bInQuotes && Depth == 0)
			{
				OutParts.push_back(Body.substr(Start, Index - Start));
				Start = Index + 1;
			}
		}
		if (bInQuotes)
		{
			OutError = "unterminated quote";
			return false;
		}
		if (Depth != 0)
		{
			OutError = "unbalanced parentheses";
			return false;
		}
		// The rest is added even when empty, so "()" and a trailing comma give an empty part,
		// which Parse refuses.
		OutParts.push_back(Body.substr(Start));
		return true;
	}

	bool Unquote(std::string_view Value, std::string& OutValue)
	{
		Value = FTextUtils::StripQuotes(Value);
		if (Value.find('"') != std::string_view::npos)
		{
			return false;
		}
		OutValue = std::string(Value);
		return true;
	}
}

bool FConfigStruct::Parse(const std::string& Text, std::string& OutError)
{
	Fields.clear();
	const std::string_view Trimmed = FTextUtils::Trim(Text);
	if (Trimmed.size() < 2 || Trimmed.front() != '(' || Trimmed.back() != ')')
	{
		OutError = "expected a (Name=Value,...) struct";
		return false;
	}
	std::vector<std::string_view> Parts;
	if (!SplitFields(Trimmed.substr(1, Trimmed.size() - 2), Parts, OutError))
	{
		return false;
	}
	for (const std::string_view Part : Parts)
	{
		const size_t Equals = Part.find('=');
		// Without '=', Equals is npos and the whole part becomes the name; the test below then
		// refuses it.
		const std::string Name(FTextUtils::Trim(Part.substr(0, Equals)));
		std::string Value;
		if (Equals == std::string_view::npos || Name.empty())
		{
			OutError = "expected Name=Value, got " + QuoteValue(FTextUtils::Trim(Part));
			return false;
		}
		if (!Unquote(FTextUtils::Trim(Part.substr(Equals + 1)), Value))
		{
			OutError = "stray quote in the value of " + ShortenValue(Name);
			return false;
		}
		if (Find(Name))
		{
			OutError = "field " + ShortenValue(Name) + " given twice";
			return false;
		}
		Fields.emplace_back(Name, Value);
	}
	return true;
}

// Names match by exact case. The pointer leads into Fields and lasts until they change; null means
// there is no such field.
const std::string* FConfigStruct::Find(const std::string& Name) const
{
	for (const auto& [FieldName, Value] : Fields)
	{
		if (FieldName == Name)
		{
			return &Value;
		}
	}
	return nullptr;
}
