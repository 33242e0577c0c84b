/*
 * Checks that a capture records formatted log lines from its construction to its destruction, and
 * that nested captures each receive a line.
 */
#include "CoreTesting.h"
#include "Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesOnlyWhileItLives)
{
	UE_LOG(LogTemp, Log, "before %d", 1);
	std::vector<std::string> Seen;
	{
		FLogCapture Capture;
		UE_LOG(LogTemp, Warning, "Failed to find %s", "/Game/Thing");
		UE_LOG(LogTemp, Log, "plain line");
		// Copied out, so that the lines can still be compared once the capture is gone.
		Seen = Capture.GetLines();
		EXPECT_TRUE(Capture.Contains("Failed to find /Game/Thing"));
		// Only "plain line" contains the text, so one of the two captured lines counts.
		EXPECT_EQ(Capture.Count("line"), 1);
		EXPECT_FALSE(Capture.Contains("before"));
	}
	EXPECT_EQ(Seen, (std::vector<std::string>{"Failed to find /Game/Thing", "plain line"}));
}

TEST(Log, EveryCaptureReceivesEveryLine)
{
	FLogCapture Outer;
	{
		FLogCapture Inner;
		UE_LOG(LogTemp, Error, "shared");
		EXPECT_EQ(Inner.Count("shared"), 1);
	}
	UE_LOG(LogTemp, Error, "after");
	EXPECT_EQ(Outer.GetLines(), (std::vector<std::string>{"shared", "after"}));
}

TEST(Log, VerbosityNames)
{
	EXPECT_STREQ(ToString(ELogVerbosity::Fatal), "Fatal");
	EXPECT_STREQ(ToString(ELogVerbosity::Warning), "Warning");
	EXPECT_STREQ(ToString(ELogVerbosity::Verbose), "Verbose");
}
