/*
 * Covers UTF-16 strings and their conversion to and from UTF-8, the quoting of values for
 * messages, and the text form of floats. Most tests walk a table of inputs and expected results,
 * so a new case is usually one more row.
 */
#include "Containers/UnrealString.h"
#include "Misc/ExactFloat.h"
#include "Misc/QuotedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

TEST(Strings, TextIsUtf16)
{
	static_assert(sizeof(TCHAR) == 2);
	const FString Text(TEXT("quon"));
	EXPECT_EQ(Text.Len(), 4);
	// Len leaves the terminator out, but it has to be present at that index.
	EXPECT_EQ((*Text)[4], u'\0');
	EXPECT_EQ(Text.ToUtf8(), "quon");
}

TEST(Strings, Utf8ConvertsBothWays)
{
	struct FCase
	{
		const char* Utf8;
		std::u16string Utf16;
	};
	// The rows hold UTF-8 sequences of one to four bytes. Each is converted in both directions, so
	// malformed text does not belong here.
	const FCase Cases[] = {
		{"", u""},
		{"plain", u"plain"},
		{"\xC3\xA9", u"\u00E9"},
		{"\xE2\x86\x92", u"\u2192"},
		{"\xF0\x9F\x98\x80", u"\U0001F600"}, // needs a surrogate pair
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Utf8);
		EXPECT_EQ(FString::Utf8ToUtf16(Case.Utf8), Case.Utf16);
		EXPECT_EQ(FString::Utf16ToUtf8(Case.Utf16), Case.Utf8);
	}
}

TEST(Strings, MalformedUtf8BecomesReplacementCharacters)
{
	EXPECT_EQ(FString::Utf8ToUtf16("a\xC3"), u"a\uFFFD");
	// 0xE2 needs a continuation byte and 0x28 is not one, so it gives one replacement and 0x28 is
	// read again as "(". The stray 0xA1 gives the second.
	EXPECT_EQ(FString::Utf8ToUtf16("\xE2\x28\xA1"), u"\uFFFD(\uFFFD");
}

TEST(Strings, ConcatenateAndCompare)
{
	const FString Joined = FString(u"/Game/") + FString(u"Map");
	EXPECT_EQ(Joined, FString("/Game/Map"));
	EXPECT_LT(FString(u"A"), FString(u"B"));
	EXPECT_TRUE(FString(static_cast<const TCHAR*>(nullptr)).IsEmpty());
}

TEST(QuoteValueTest, QuotesEscapesAndCutsLongValuesWithTheirLength)
{
	using namespace std::string_literals;
	// Exactly 100 bytes pass whole; longer values are cut and followed by their full size, such as
	// 99 + 2 + 4 = 105. The s suffix keeps the text behind the embedded zero, which a plain
	// literal would lose.
	const struct
	{
		std::string Value;
		std::string Expected;
	} Cases[] = {
		{"Spacebar", "'Spacebar'"},
		{"", "''"},
		{"IsEnemy\0junk"s, "'IsEnemy\\0junk'"},
		{"a\tb\nc\x01", "'a\\tb\\nc\\x01'"},
		{std::string(100, 'x'), "'" + std::string(100, 'x') + "'"},
		{std::string(5 << 20, 'x'), "'" + std::string(100, 'x') + "...' (5242880 bytes)"},
		// A character is never cut in two: 99 ASCII bytes, then a two-byte one across the cut.
		{std::string(99, 'x') + "\xC3\xA9" + "tail", "'" + std::string(99, 'x') + "...' (105 bytes)"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(QuoteValue(Case.Value), Case.Expected);
	}
	EXPECT_EQ(ShortenValue("Key"), "Key");
	EXPECT_EQ(ShortenValue(std::string(200, 'k')), std::string(100, 'k') + "... (200 bytes)");
}

TEST(ExactFloatTest, EveryFloatReadsBackAsItselfInAsFewDigitsAsItNeeds)
{
	const float Values[] = {
		0.f,
		-0.f,
		3.f,
		1.f / 60.f,
		0.1f,
		std::nextafter(1.f / 60.f, 1.f),
		std::numeric_limits<float>::min(),
		std::numeric_limits<float>::denorm_min(),
		std::numeric_limits<float>::max(),
		-123456.789f,
	};
	for (const float Value : Values)
	{
		const std::string Text = FormatExactFloat(Value);
		const float ReadBack = std::strtof(Text.c_str(), nullptr);
		// -0 and 0 compare equal, so the sign has to be checked separately.
		EXPECT_EQ(std::signbit(ReadBack), std::signbit(Value)) << Text;
		EXPECT_EQ(ReadBack, Value) << Text;
	}
	EXPECT_EQ(FormatExactFloat(3.f), "3");
	// Nine significant digits, the most a float needs to be read back exactly.
	EXPECT_EQ(FormatExactFloat(1.f / 60.f), "0.0166666675");
	EXPECT_EQ(FormatExactFloat(1048576.f), "1048576");
}
