#pragma once

// What Core offers its tests and no program: reading the log back, failing
// allocations and choosing the random draws.

#include "Log.h"

#include <initializer_list>
#include <string>
#include <vector>

// Collects the log's lines while it lives; tests read them back.
class FLogCapture : public FOutputDevice
{
public:
	FLogCapture();
	~FLogCapture() override;
	FLogCapture(const FLogCapture&) = delete;
	FLogCapture& operator=(const FLogCapture&) = delete;

	void Serialize(ELogVerbosity Verbosity, const char* Category, const char* Message) override;

	const std::vector<std::string>& GetLines() const { return Lines; }
	int32 Count(const std::string& Text) const; // lines that contain Text
	bool Contains(const std::string& Text) const { return Count(Text) > 0; }

private:
	std::vector<std::string> Lines;
};

struct FMemoryTesting
{
	// Makes the next Count engine allocations fail, for tests of out-of-memory
	// paths; 0 lets every allocation through again.
	static void FailNextAllocations(int32 Count);
};

// While it lives, FMath::Rand's next draws are Values, in order: it puts the
// generator in a state from which they follow, and puts it back where it was
// when it ends. The 32-bit state fixes at most two draws, so two values at
// most; for the rare pair that no state draws, the feed fails a check.
class FScopedRandFeed
{
public:
	FScopedRandFeed(std::initializer_list<int32> Values);
	~FScopedRandFeed();
	FScopedRandFeed(const FScopedRandFeed&) = delete;
	FScopedRandFeed& operator=(const FScopedRandFeed&) = delete;

	// How many of the values are still to be drawn.
	int32 Remaining() const;

private:
	uint32 StateBefore;
	// The generator's state before each value is drawn, and after the last.
	std::vector<uint32> StatesAlong;
};
