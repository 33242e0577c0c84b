/*
 * Makes values readable in messages by escaping control characters and cutting long text, with the
 * full byte count added after a cut. QuoteValue and ShortenValue differ only in the quote mark
 * they give to Show.
 */
#include "Misc/QuotedValue.h"

#include <cstdio>

namespace
{
	constexpr size_t MaxShownBytes = 100;

	bool IsUtf8Continuation(char Byte)
	{
		return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
	}

	void AppendEscaped(std::string& Out, char Byte)
	{
		const unsigned char Code = static_cast<unsigned char>(Byte);
		// Bytes from 0x80 up pass unchanged, which keeps UTF-8 text intact.
		if (Code >= 0x20 && Code != 0x7F)
		{
			Out += Byte;
			return;
		}
		const char* Escape = Byte == '\0' ? "\\0" : Byte == '\t' ? "\\t" : Byte == '\n' ? "\\n" : Byte == '\r' ? "\\r" : nullptr;
		if (Escape)
		{
			Out += Escape;
			return;
		}
		char Buffer[8];
		std::snprintf(Buffer, sizeof(Buffer), "\\x%02X", static_cast<unsigned>(Code));
		Out += Buffer;
	}

	std::string Show(std::string_view Value, const char* Quote)
	{
		size_t Shown = Value.size();
		if (Shown > MaxShownBytes)
		{
			// Cut between characters, not inside one.
			Shown = MaxShownBytes;
			// Value[Shown] is the first byte left out. If a two-byte character fills bytes 99 and
			// 100, the cut moves back from 100 to 99.
			while (Shown > 0 && IsUtf8Continuation(Value[Shown]))
			{
				--Shown;
			}
		}
		std::string Text = Quote;
		for (const char Byte : Value.substr(0, Shown))
		{
			AppendEscaped(Text, Byte);
		}
		if (Shown < Value.size())
		{
			return Text + "..." + Quote + " (" + std::to_string(Value.size()) + " bytes)";
		}
		return Text + Quote;
	}
}

std::string QuoteValue(std::string_view Value)
{
	return Show(Value, "'");
}

std::string ShortenValue(std::string_view Value)
{
	return Show(Value, "");
}
