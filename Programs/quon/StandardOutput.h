#pragma once

#include <string>

// Writes Text to standard output and flushes it. False, with
// "standard output: writing the WHAT failed: REASON" in OutError, when the
// write or the flush fails: a full disk or a reader that went away is a
// failed run, not a quiet success.
bool WriteStandardOutput(const std::string& Text, const char* What, std::string& OutError);
