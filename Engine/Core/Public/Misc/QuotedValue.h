#pragma once

#include <string>
#include <string_view>

// An outside value (a name, a path, a number as written) the way every message
// shows it: in single quotes, control bytes escaped, and past the first
// hundred bytes cut with its whole length said, so that a huge or binary
// value cannot flood standard error: 'Spacebar', 'a\0b', 'xxx...' (5242880 bytes).
std::string QuoteValue(std::string_view Value);
// The same without the quotes, for messages that show a value as it stands in its line.
std::string ShortenValue(std::string_view Value);
