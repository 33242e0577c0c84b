#pragma once

#include <string>

// A float as text that reads back as the very same float: nine significant
// digits, as short as %g makes them ("0.0166666675", "3", "1e-07"). Every
// file the engine or the program writes numbers into uses it, so that equal
// runs write equal text and a written value replays bit for bit.
std::string FormatExactFloat(float Value);
