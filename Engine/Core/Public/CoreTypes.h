#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;

// Engine text is UTF-16 on every platform, so that fixed wide buffers such as
// the game's internal name have the same size and contents as on the target.
using TCHAR = char16_t;
using ANSICHAR = char;

#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

#define INDEX_NONE (-1)

// For a rare path whose inlining would slow the common one around it.
#define FORCENOINLINE __attribute__((noinline))
