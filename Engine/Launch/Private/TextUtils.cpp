#include "TextUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace
{
	std::string DescribeNotRegular(mode_t Mode)
	{
		const char* Kind = S_ISDIR(Mode) ? "a folder" : S_ISFIFO(Mode) ? "a FIFO" : S_ISSOCK(Mode) ? "a socket" : S_ISCHR(Mode) || S_ISBLK(Mode) ? "a device" : "a special file";
		return std::string(Kind) + ", not a regular file";
	}

	// Far more than any map, configuration or script holds, and little enough
	// to read whole: a bigger file is a mistake, not content.
	constexpr size_t MaxFileBytes = size_t(64) << 20;

	constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

	// The rest of the file into OutText; the reason when a read fails.
	std::string ReadAll(int Descriptor, size_t SizeHint, std::string& OutText)
	{
		std::string Text;
		Text.reserve(std::min(SizeHint, MaxFileBytes));
		char Buffer[65536];
		for (;;)
		{
			const ssize_t Count = ::read(Descriptor, Buffer, sizeof(Buffer));
			if (Count == 0)
			{
				OutText = std::move(Text);
				return std::string();
			}
			if (Count > 0)
			{
				Text.append(Buffer, static_cast<size_t>(Count));
				if (Text.size() > MaxFileBytes)
				{
					return "larger than " + std::to_string(MaxFileBytes >> 20) + " MiB";
				}
			}
			else if (errno != EINTR)
			{
				return std::strerror(errno);
			}
		}
	}
}

std::string_view FTextUtils::Trim(std::string_view Text)
{
	const char* Whitespace = " \t\r\n";
	const size_t First = Text.find_first_not_of(Whitespace);
	if (First == std::string_view::npos)
	{
		return std::string_view();
	}
	const size_t Last = Text.find_last_not_of(Whitespace);
	return Text.substr(First, Last - First + 1);
}

std::vector<std::string> FTextUtils::SplitWords(std::string_view Text)
{
	std::vector<std::string> Words;
	std::istringstream Stream{std::string(Text)};
	std::string Word;
	while (Stream >> Word)
	{
		Words.push_back(Word);
	}
	return Words;
}

std::string_view FTextUtils::WithoutPlus(std::string_view Text)
{
	return !Text.empty() && Text.front() == '+' ? Text.substr(1) : Text;
}

bool FTextUtils::ParseFloat(std::string_view Text, float& OutValue)
{
	Text = WithoutPlus(Text);
	float Value = 0.f;
	const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
	if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool FTextUtils::ParseInt(std::string_view Text, int32& OutValue)
{
	int32 Value = 0;
	const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
	if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool FTextUtils::CheckNoNul(std::string_view Line, std::string& OutReason)
{
	if (Line.find('\0') != std::string_view::npos)
	{
		OutReason = "a NUL byte in the line: names, keys and values are text";
		return false;
	}
	return true;
}

std::string_view FTextUtils::StripQuotes(std::string_view Text)
{
	if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"')
	{
		return Text.substr(1, Text.size() - 2);
	}
	return Text;
}

bool FTextUtils::ReadFile(const std::string& Path, std::string& OutText, std::string& OutError)
{
	const auto Fail = [&](const std::string& Reason)
	{
		OutError = Path + ": cannot read the file" + (Reason.empty() ? std::string() : ": " + Reason);
		return false;
	};
	// Without O_NONBLOCK, opening a FIFO waits for a writer that may never come;
	// what the handle is gets checked before anything is read from it.
	const int Descriptor = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
	struct stat Status = {};
	if (Descriptor < 0)
	{
		const int Errno = errno;
		// open(2) refuses a socket as "No such device or address".
		if (::stat(Path.c_str(), &Status) == 0 && !S_ISREG(Status.st_mode))
		{
			return Fail(DescribeNotRegular(Status.st_mode));
		}
		return Fail(Errno == ENOENT ? std::string() : std::strerror(Errno));
	}
	std::string Reason;
	if (::fstat(Descriptor, &Status) != 0)
	{
		Reason = std::strerror(errno);
	}
	else if (!S_ISREG(Status.st_mode))
	{
		Reason = DescribeNotRegular(Status.st_mode);
	}
	else
	{
		Reason = ReadAll(Descriptor, static_cast<size_t>(Status.st_size), OutText);
	}
	::close(Descriptor);
	if (!Reason.empty())
	{
		return Fail(Reason);
	}
	// Some editors start a UTF-8 file with a byte order mark; it is no part of the text.
	if (OutText.starts_with(Utf8ByteOrderMark))
	{
		OutText.erase(0, Utf8ByteOrderMark.size());
	}
	return true;
}

bool FTextUtils::IsMissing(const std::string& Path)
{
	std::error_code LookupError;
	return !std::filesystem::exists(Path, LookupError) && (!LookupError || LookupError == std::errc::filename_too_long);
}
