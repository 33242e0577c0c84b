/*
 * Checks that equal text gives one and the same name whatever its encoding, that missing text
 * gives None, and that FNAME_Find looks text up without adding it.
 */
#include "Name.h"

#include <gtest/gtest.h>

TEST(Names, EqualTextGivesTheSameNameWhateverItsEncoding)
{
	const FName Narrow("CameraBoom");
	const FName Wide(TEXT("CameraBoom"));
	const FName FromString(FString(u"CameraBoom"));
	EXPECT_EQ(Narrow, Wide);
	EXPECT_EQ(Narrow, FromString);
	EXPECT_EQ(Narrow.GetComparisonIndex(), Wide.GetComparisonIndex());
	EXPECT_NE(Narrow, FName("FollowCamera"));
	EXPECT_EQ(Narrow.ToUtf8(), "CameraBoom");
	EXPECT_EQ(Wide.ToString(), FString(u"CameraBoom"));
}

TEST(Names, ComparisonIsCaseSensitive)
{
	EXPECT_NE(FName("Attack"), FName("attack"));
}

TEST(Names, EmptyAndDefaultNamesAreNone)
{
	struct FCase
	{
		const char* Label;
		FName Name;
	};
	const FCase Cases[] = {
		{"default", FName()},
		{"constant", NAME_None},
		{"empty text", FName("")},
		{"null text", FName(static_cast<const ANSICHAR*>(nullptr))},
		{"empty wide text", FName(TEXT(""))},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		EXPECT_TRUE(Case.Name.IsNone());
		// None is index 0, and its text is the word "None" and not an empty string.
		EXPECT_EQ(Case.Name.GetComparisonIndex(), 0);
		EXPECT_EQ(Case.Name.ToUtf8(), "None");
	}
}

TEST(Names, FindDoesNotAddUnknownText)
{
	// The text must not be used anywhere earlier, or this lookup would succeed. The order matters:
	// a miss, then the adding, then a hit.
	const FName Missing("NeverAddedBeforeThisTest", FNAME_Find);
	EXPECT_TRUE(Missing.IsNone());
	const FName Added("NeverAddedBeforeThisTest");
	EXPECT_FALSE(Added.IsNone());
	EXPECT_EQ(FName("NeverAddedBeforeThisTest", FNAME_Find), Added);
}

TEST(Names, NonAsciiTextRoundTrips)
{
	// In UTF-8 the accented letter takes two bytes and the arrow three, but each is a single
	// UTF-16 unit.
	const FName Name(TEXT("Énergie→"));
	EXPECT_EQ(Name, FName("Énergie→"));
	EXPECT_EQ(Name.ToString(), FString(u"Énergie→"));
}
