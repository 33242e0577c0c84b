/*
 * Converts text between UTF-8 and UTF-16, one code point at a time. Neither direction reports an
 * error: broken UTF-8 sequences become U+FFFD, and unpaired surrogates are encoded like ordinary
 * code points.
 */
#include "Containers/UnrealString.h"

std::u16string FString::Utf8ToUtf16(std::string_view Utf8)
{
	std::u16string Out;
	// Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
	Out.reserve(Utf8.size());
	for (size_t I = 0; I < Utf8.size();)
	{
		const unsigned char Lead = static_cast<unsigned char>(Utf8[I]);
		// Stays in place for a byte that cannot start a sequence.
		uint32 CodePoint = 0xFFFD;
		size_t Length = 1;
		if (Lead < 0x80)
		{
			CodePoint = Lead;
		}
		else if ((Lead >> 5) == 0x6)
		{
			Length = 2;
			CodePoint = Lead & 0x1F;
		}
		else if ((Lead >> 4) == 0xE)
		{
			Length = 3;
			CodePoint = Lead & 0x0F;
		}
		else if ((Lead >> 3) == 0x1E)
		{
			Length = 4;
			CodePoint = Lead & 0x07;
		}
		if (Length > 1)
		{
			// Also keeps the loop below from reading past the end when the last sequence is cut
			// short.
			bool bValid = I + Length <= Utf8.size();
			for (size_t K = 1; bValid && K < Length; ++K)
			{
				const unsigned char Next = static_cast<unsigned char>(Utf8[I + K]);
				bValid = (Next >> 6) == 0x2;
				// Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then
				// 0x20AC.
				CodePoint = (CodePoint << 6) | (Next & 0x3F);
			}
			if (!bValid)
			{
				CodePoint = 0xFFFD;
				// Only the lead byte is skipped, so a valid character right after it is still
				// decoded.
				Length = 1;
			}
		}
		I += Length;
		if (CodePoint >= 0x10000)
		{
			// U+1F600 leaves 0xF600, which splits into the pair D83D DE00.
			CodePoint -= 0x10000;
			Out.push_back(static_cast<char16_t>(0xD800 + (CodePoint >> 10)));
			Out.push_back(static_cast<char16_t>(0xDC00 + (CodePoint & 0x3FF)));
		}
		else
		{
			Out.push_back(static_cast<char16_t>(CodePoint));
		}
	}
	return Out;
}

std::string FString::Utf16ToUtf8(std::u16string_view Utf16)
{
	std::string Out;
	Out.reserve(Utf16.size());
	for (size_t I = 0; I < Utf16.size(); ++I)
	{
		uint32 CodePoint = Utf16[I];
		// A high surrogate counts as half of a pair only when a low one follows. Otherwise it goes
		// on alone and takes the three-byte form.
		if (CodePoint >= 0xD800 && CodePoint < 0xDC00 && I + 1 < Utf16.size() && Utf16[I + 1] >= 0xDC00 && Utf16[I + 1] < 0xE000)
		{
			CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Utf16[I + 1] - 0xDC00);
			++I;
		}
		if (CodePoint < 0x80)
		{
			Out.push_back(static_cast<char>(CodePoint));
		}
		else if (CodePoint < 0x800)
		{
			Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
			Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else if (CodePoint < 0x10000)
		{
			Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
			Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else
		{
			Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
			Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
			Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
	}
	return Out;
}
