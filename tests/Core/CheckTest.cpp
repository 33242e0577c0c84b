/*
 * Pins the message with which a failed check ends the process, and shows that a passing check
 * evaluates its expression exactly once.
 */
#include "Check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ContainsRegex;

TEST(ChecksDeathTest, FailedCheckNamesExpressionFileAndLine)
{
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	const int32 Value = 3;
	// The expected number is this line's plus one, so the check has to stay directly below.
	const int32 Line = __LINE__ + 1;
	EXPECT_DEATH(check(Value == 4), ContainsRegex("Assertion failed: Value == 4 \\[File:.*CheckTest\\.cpp\\] \\[Line: " + std::to_string(Line) + "\\]"));
	EXPECT_DEATH(checkf(Value < 0, "value was positive"), "value was positive");
	EXPECT_DEATH(LowLevelFatalError("Cast of %s to %s failed", "nullptr", "Class"), "Cast of nullptr to Class failed");
}

TEST(Checks, PassingCheckDoesNothing)
{
	int32 Evaluations = 0;
	check(++Evaluations == 1);
	EXPECT_EQ(Evaluations, 1);
}
