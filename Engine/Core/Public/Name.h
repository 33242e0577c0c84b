#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <functional>
#include <string>

enum EFindName
{
	FNAME_Find = 0, // only look the text up
	FNAME_Add = 1,  // add the text to the name table when absent
};

// An interned engine name: the text is hashed once, when the name is made;
// copying and comparing names are integer operations. Index 0 is the none name.
class FName
{
public:
	constexpr FName() = default;
	FName(const ANSICHAR* Text, EFindName FindType = FNAME_Add);
	FName(const TCHAR* Text, EFindName FindType = FNAME_Add);
	explicit FName(const FString& Text, EFindName FindType = FNAME_Add);

	bool IsNone() const { return Index == 0; }
	int32 GetComparisonIndex() const { return Index; }
	FString ToString() const;
	std::string ToUtf8() const;

	bool operator==(const FName& Other) const { return Index == Other.Index; }
	bool operator!=(const FName& Other) const { return Index != Other.Index; }
	bool operator<(const FName& Other) const { return Index < Other.Index; }

private:
	void Init(const std::string& Utf8, EFindName FindType);
	int32 Index = 0;
};

inline constexpr FName NAME_None;

template <>
struct std::hash<FName>
{
	size_t operator()(const FName& N) const noexcept { return std::hash<int32>()(N.GetComparisonIndex()); }
};
