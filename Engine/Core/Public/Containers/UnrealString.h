/*
 * Holds text as UTF-16 and converts at the edges: narrow constructors decode through Utf8ToUtf16,
 * and ToUtf8 encodes through Utf16ToUtf8. Length, comparison and hashing work on the stored units
 * without conversion.
 */
#pragma once

#include "CoreTypes.h"

#include <functional>
#include <string>
#include <string_view>

// Engine text: a UTF-16 string with conversions to and from UTF-8, which is
// what logs, files and the window speak.
class FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Data(Text ? Text : u"") {}
	FString(std::u16string Text) : Data(std::move(Text)) {}
	// Explicit, so that narrow text is not converted unnoticed.
	explicit FString(std::string_view Utf8) : Data(Utf8ToUtf16(Utf8)) {}
	explicit FString(const ANSICHAR* Utf8) : Data(Utf8ToUtf16(Utf8 ? Utf8 : "")) {}

	// The pointer lasts until the string is changed or destroyed.
	const TCHAR* operator*() const { return Data.c_str(); }
	const std::u16string& ToU16() const { return Data; }
	std::string ToUtf8() const { return Utf16ToUtf8(Data); }

	// Counts UTF-16 units, so a character above U+FFFF counts as two.
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }

	FString& operator+=(const FString& Other) { Data += Other.Data; return *this; }
	friend FString operator+(FString A, const FString& B) { A += B; return A; }
	bool operator==(const FString& Other) const = default;
	auto operator<=>(const FString& Other) const = default;

	static std::u16string Utf8ToUtf16(std::string_view Utf8);
	static std::string Utf16ToUtf8(std::u16string_view Utf16);

private:
	std::u16string Data;
};

template <>
struct std::hash<FString>
{
	// Hashes the same data that == compares, so equal strings get equal hashes.
	size_t operator()(const FString& S) const noexcept { return std::hash<std::u16string>()(S.ToU16()); }
};
