#include "JsonFile.h"

#include "Launch/InputLimits.h"
#include "Misc/QuotedValue.h"
#include "TextUtils.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

namespace
{
	int32 LineOfByte(const std::string& Text, size_t Byte)
	{
		const size_t End = std::min(Byte, Text.size());
		return 1 + static_cast<int32>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(End), '\n'));
	}

	// The library quotes the text it stopped at whole ("last read: '...'",
	// "number overflow parsing '...'"); it is cut as every value in a message is.
	std::string ShortenLibraryToken(const std::string& Message)
	{
		for (const char* Anchor : {"last read: '", "parsing '"})
		{
			const size_t Start = Message.find(Anchor);
			if (Start == std::string::npos)
			{
				continue;
			}
			const size_t TokenStart = Start + std::strlen(Anchor);
			const size_t Expected = Message.rfind("'; expected");
			const size_t TokenEnd = Expected != std::string::npos && Expected >= TokenStart ? Expected : Message.rfind('\'');
			if (TokenEnd != std::string::npos && TokenEnd >= TokenStart)
			{
				return Message.substr(0, TokenStart) + ShortenValue(std::string_view(Message).substr(TokenStart, TokenEnd - TokenStart)) + Message.substr(TokenEnd);
			}
		}
		return Message;
	}

	// "[json.exception.out_of_range.406] number overflow ...": the reason after the library's prefix.
	std::string LibraryReason(const nlohmann::json::exception& Error)
	{
		const std::string Message = Error.what();
		const size_t PrefixEnd = Message.find("] ");
		return ShortenLibraryToken(PrefixEnd == std::string::npos ? Message : Message.substr(PrefixEnd + 2));
	}

	// The library's message carries its own prefix and position; keep the reason.
	std::string ParseErrorReason(const nlohmann::json::parse_error& Error)
	{
		const std::string Message = Error.what();
		const size_t Column = Message.find("column ");
		const size_t Colon = Message.find(": ", Column == std::string::npos ? 0 : Column);
		return ShortenLibraryToken(Colon == std::string::npos ? Message : Message.substr(Colon + 2));
	}

	// Hands the text to the library a byte at a time and keeps how far it has
	// read: the library tells a key without its place, and the key has just
	// been read when it does.
	class FReadPositionIterator
	{
	public:
		using iterator_category = std::input_iterator_tag;
		using value_type = char;
		using difference_type = std::ptrdiff_t;
		using pointer = const char*;
		using reference = const char&;

		FReadPositionIterator(const char* InAt, const char** InReadEnd) : At(InAt), ReadEnd(InReadEnd) {}

		reference operator*() const { return *At; }
		FReadPositionIterator& operator++()
		{
			*ReadEnd = ++At;
			return *this;
		}
		bool operator==(const FReadPositionIterator& Other) const { return At == Other.At; }
		bool operator!=(const FReadPositionIterator& Other) const { return At != Other.At; }

	private:
		const char* At;
		const char** ReadEnd;
	};

	// The library's document builder, keeping where a parse failed (its error
	// for a number too large for any number type carries no place of its own)
	// and refusing a key given twice in one object, which the library would
	// let the later one win silently.
	class FDocumentParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json>
	{
	public:
		using json_sax_dom_parser::json_sax_dom_parser;

		template <class Exception>
		bool parse_error(std::size_t Byte, const std::string& Token, const Exception& Error)
		{
			ErrorByte = Byte;
			return json_sax_dom_parser::parse_error(Byte, Token, Error);
		}

		bool start_object(std::size_t Count)
		{
			KeysOfOpenObjects.emplace_back();
			return json_sax_dom_parser::start_object(Count);
		}

		bool end_object()
		{
			KeysOfOpenObjects.pop_back();
			return json_sax_dom_parser::end_object();
		}

		bool key(std::string& Key)
		{
			if (!KeysOfOpenObjects.back().insert(Key).second)
			{
				DuplicateKey = Key;
				return false;
			}
			return json_sax_dom_parser::key(Key);
		}

		std::size_t ErrorByte = 0;
		// The key given twice, when the parse stopped at one: nothing else stops it without an error.
		std::string DuplicateKey;

	private:
		std::vector<std::set<std::string>> KeysOfOpenObjects;
	};

	// The first "\u0000" escape of a parsed document, or npos: a NUL inside a
	// name would silently end it where the engine reads it. A backslash that
	// an odd run of backslashes ends is an escape; outside strings there are none.
	size_t FindNulEscape(const std::string& Text)
	{
		for (size_t Found = Text.find("\\u0000"); Found != std::string::npos; Found = Text.find("\\u0000", Found + 1))
		{
			size_t Backslashes = 1;
			while (Found >= Backslashes && Text[Found - Backslashes] == '\\')
			{
				++Backslashes;
			}
			if (Backslashes % 2 == 1)
			{
				return Found;
			}
		}
		return std::string::npos;
	}
}

bool FJsonFile::Read(const std::string& Path, nlohmann::json& OutRoot, std::string& OutError)
{
	std::string Text;
	if (!FTextUtils::ReadFile(Path, Text, OutError))
	{
		return false;
	}
	return Parse(Text, Path, OutRoot, OutError);
}

bool FJsonFile::Parse(const std::string& Text, const std::string& FileName, nlohmann::json& OutRoot, std::string& OutError)
{
	nlohmann::json Root;
	FDocumentParser Parser(Root);
	const char* ReadEnd = Text.data();
	try
	{
		if (!nlohmann::json::sax_parse(FReadPositionIterator(Text.data(), &ReadEnd), FReadPositionIterator(Text.data() + Text.size(), &ReadEnd), &Parser))
		{
			const size_t Byte = static_cast<size_t>(ReadEnd - Text.data());
			OutError = FileName + ":" + std::to_string(LineOfByte(Text, Byte > 0 ? Byte - 1 : 0)) + ": the key " + QuoteValue(Parser.DuplicateKey)
				+ " is given twice in one object";
			return false;
		}
		OutRoot = std::move(Root);
	}
	catch (const nlohmann::json::parse_error& Error)
	{
		// The error's byte is one past the character that broke the parse.
		const size_t Byte = Error.byte > 0 ? Error.byte - 1 : 0;
		OutError = FileName + ":" + std::to_string(LineOfByte(Text, Byte)) + ": malformed JSON: " + ParseErrorReason(Error);
		return false;
	}
	catch (const nlohmann::json::exception& Error)
	{
		// A number too large for any number type; the place is one past its last character.
		const size_t Byte = Parser.ErrorByte > 0 ? Parser.ErrorByte - 1 : 0;
		OutError = FileName + ":" + std::to_string(LineOfByte(Text, Byte)) + ": malformed JSON: " + LibraryReason(Error);
		return false;
	}
	const size_t Nul = FindNulEscape(Text);
	if (Nul != std::string::npos)
	{
		OutError = FileName + ":" + std::to_string(LineOfByte(Text, Nul)) + ": a NUL character (\\u0000) in a string: names, paths and values are text";
		return false;
	}
	return true;
}

bool FJsonFile::CheckObject(const nlohmann::json& Object, std::initializer_list<const char*> Allowed, const std::string& Place, std::string& OutError)
{
	if (!Object.is_object())
	{
		OutError = (Place.empty() ? std::string("the document") : Place) + " must be an object, not " + DescribeType(Object);
		return false;
	}
	for (const auto& Item : Object.items())
	{
		const std::string& Field = Item.key();
		if (std::none_of(Allowed.begin(), Allowed.end(), [&Field](const char* Name) { return Field == Name; }))
		{
			OutError = "unknown field " + QuoteValue(JoinPlace(Place, Field));
			return false;
		}
	}
	return true;
}

bool FJsonFile::ReadString(const nlohmann::json& Object, const char* Field, bool bRequired, const std::string& Place, std::string& OutValue, std::string& OutError)
{
	const auto Found = Object.find(Field);
	if (Found == Object.end())
	{
		if (bRequired)
		{
			OutError = "missing field " + QuoteValue(JoinPlace(Place, Field));
		}
		return !bRequired;
	}
	if (!Found->is_string())
	{
		OutError = JoinPlace(Place, Field) + " must be a string, not " + DescribeType(*Found);
		return false;
	}
	OutValue = Found->get<std::string>();
	return true;
}

bool FJsonFile::ReadNumber(const nlohmann::json& Value, float Limit, const std::string& Place, float& OutValue, std::string& OutError)
{
	// The number's text is only needed to say what is wrong with it.
	const double Number = Value.get<double>();
	if (!FInputLimits::IsInRange(Number, Limit))
	{
		return FInputLimits::CheckRange(Number, Limit, Place, Value.dump(), OutError);
	}
	OutValue = Value.get<float>();
	return true;
}

bool FJsonFile::ReadVector(const nlohmann::json& Value, float Limit, const std::string& Place, FVector& OutVector, std::string& OutError)
{
	if (!Value.is_array() || Value.size() != 3 || !std::all_of(Value.begin(), Value.end(), [](const nlohmann::json& Item) { return Item.is_number(); }))
	{
		OutError = Place + " must be a list of three numbers";
		return false;
	}
	float Components[3];
	for (size_t Index = 0; Index < 3; ++Index)
	{
		if (!ReadNumber(Value[Index], Limit, Place, Components[Index], OutError))
		{
			return false;
		}
	}
	OutVector = FVector(Components[0], Components[1], Components[2]);
	return true;
}

bool FJsonFile::ReadRotator(const nlohmann::json& Value, const std::string& Place, FRotator& OutRotator, std::string& OutError)
{
	FVector Degrees;
	if (!ReadVector(Value, FInputLimits::MaxMagnitude, Place, Degrees, OutError))
	{
		return false;
	}
	OutRotator = FRotator(Degrees.X, Degrees.Y, Degrees.Z);
	return true;
}

std::string FJsonFile::DescribeType(const nlohmann::json& Value)
{
	if (Value.is_number_integer())
	{
		return "an integer";
	}
	if (Value.is_number())
	{
		return "a number";
	}
	if (Value.is_boolean())
	{
		return "a bool";
	}
	if (Value.is_null())
	{
		return "null";
	}
	return std::string(Value.is_object() || Value.is_array() ? "an " : "a ") + Value.type_name();
}

std::string FJsonFile::JoinPlace(const std::string& Place, const std::string& Field)
{
	const std::string Shown = ShortenValue(Field);
	return Place.empty() ? Shown : Place + "." + Shown;
}
