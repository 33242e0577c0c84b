#include "QuonCommandLine.h"

#include "Launch/InputLimits.h"
#include "Misc/QuotedValue.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace
{
	// The run an option belongs to; the other one refuses it.
	enum class EOptionMode
	{
		Both,
		Headless,
		Window,
	};

	// Puts an option into the command line; Value is empty for an option
	// that takes none. False, with the reason, for a value that does not fit.
	using FReadOption = bool (*)(FQuonCommandLine& CommandLine, const char* OptionName, const std::string& Value, std::string& OutError);

	struct FOption
	{
		const char* Name;
		// How the help names the value; null for an option that takes none.
		const char* ValueName;
		EOptionMode Mode;
		FReadOption Read;
		// Null for an alias that the help leaves out; a line break continues the text on the next line.
		const char* Help;
	};

	// The world's clock and timers are floats, which count whole frames
	// exactly only up to 2^24 of them; that many take minutes headless, a
	// frame count up to the int's limit hours.
	constexpr int32 MaxFrames = 16777216;

	bool ParseFrames(const std::string& Text, int32& OutFrames)
	{
		const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), OutFrames);
		return !Text.empty() && Error == std::errc() && End == Text.data() + Text.size() && OutFrames >= 0 && OutFrames <= MaxFrames;
	}

	bool ReadHelp(FQuonCommandLine& CommandLine, const char*, const std::string&, std::string&)
	{
		CommandLine.bHelp = true;
		return true;
	}

	bool ReadHeadless(FQuonCommandLine& CommandLine, const char*, const std::string&, std::string&)
	{
		CommandLine.bHeadless = true;
		return true;
	}

	template <std::string FQuonCommandLine::*Field>
	bool ReadText(FQuonCommandLine& CommandLine, const char* OptionName, const std::string& Value, std::string& OutError)
	{
		if (Value.empty())
		{
			OutError = std::string(OptionName) + " needs a value";
			return false;
		}
		CommandLine.*Field = Value;
		return true;
	}

	bool ReadFrames(FQuonCommandLine& CommandLine, const char* OptionName, const std::string& Value, std::string& OutError)
	{
		if (!ParseFrames(Value, CommandLine.Frames))
		{
			OutError = std::string(OptionName) + " " + QuoteValue(Value) + " is not a whole number from 0 to " + std::to_string(MaxFrames);
			return false;
		}
		return true;
	}

	bool ReadDeltaSeconds(FQuonCommandLine& CommandLine, const char* OptionName, const std::string& Value, std::string& OutError)
	{
		return FInputLimits::ParseDeltaSeconds(Value, OptionName, CommandLine.DeltaSeconds, CommandLine.ExactDeltaSeconds, OutError);
	}

	// In the order of the help.
	const FOption Options[] = {
		{ "--help", nullptr, EOptionMode::Both, ReadHelp, "show this text" },
		{ "-h", nullptr, EOptionMode::Both, ReadHelp, nullptr },
		{ "--project", "DIR", EOptionMode::Both, ReadText<&FQuonCommandLine::ProjectPath>,
			"the project folder (or its quon.uproject); default: the current folder or the one above" },
		{ "--map", "MAP", EOptionMode::Both, ReadText<&FQuonCommandLine::MapName>,
			"the map to open: a /Game/ path or a file; default: the project's GameDefaultMap" },
		// Given, it makes the run headless, so it never meets the window's refusal.
		{ "--headless", nullptr, EOptionMode::Headless, ReadHeadless, "run without a window" },
		// Both: the window takes it for --screenshot.
		{ "--frames", "N", EOptionMode::Both, ReadFrames, "frames to run headless (default 600); an \"Exit\" press ends the run earlier" },
		{ "--dt", "SECONDS", EOptionMode::Headless, ReadDeltaSeconds, "the fixed frame time (default 1/60, at most 1)" },
		{ "--input", "FILE", EOptionMode::Headless, ReadText<&FQuonCommandLine::InputScriptPath>,
			"an input script: \"<frame> down|up <Key>\", \"<frame> axis <Key> <value>\",\n"
			"\"<frame> pause|resume\", \"<frame> dt <seconds>\"; # starts a comment" },
		{ "--trace", "FILE", EOptionMode::Headless, ReadText<&FQuonCommandLine::TracePath>,
			"write one JSON object per frame (JSON Lines) to FILE" },
		{ "--record", "FILE", EOptionMode::Window, ReadText<&FQuonCommandLine::RecordPath>,
			"in the window: write the session's input to FILE as an input script" },
		{ "--screenshot", "FILE", EOptionMode::Window, ReadText<&FQuonCommandLine::ScreenshotPath>,
			"in the window: save frame N of --frames N to FILE as a PNG, then end" },
	};

	// The help's column of options, so wide that the longest one keeps two spaces.
	constexpr size_t HelpIndent = 21;

	std::string BuildUsage()
	{
		std::string Usage = "usage: quon [options]\n";
		for (const FOption& Option : Options)
		{
			if (!Option.Help)
			{
				continue;
			}
			std::string Line = std::string("  ") + Option.Name + (Option.ValueName ? std::string(" ") + Option.ValueName : "");
			Line.resize(HelpIndent, ' ');
			for (const char* Text = Option.Help; *Text; ++Text)
			{
				Line += *Text;
				if (*Text == '\n')
				{
					Line.append(HelpIndent, ' ');
				}
			}
			Usage += Line + "\n";
		}
		return Usage;
	}

	const FOption* FindOption(const std::string& Name)
	{
		for (const FOption& Option : Options)
		{
			if (Name == Option.Name)
			{
				return &Option;
			}
		}
		return nullptr;
	}

	using FGivenOptions = std::vector<const FOption*>;

	bool IsGiven(const FGivenOptions& Given, const char* Name)
	{
		for (const FOption* Option : Given)
		{
			if (std::strcmp(Option->Name, Name) == 0)
			{
				return true;
			}
		}
		return false;
	}

	bool IsAnyGivenFor(const FGivenOptions& Given, EOptionMode Mode)
	{
		for (const FOption* Option : Given)
		{
			if (Option->Mode == Mode)
			{
				return true;
			}
		}
		return false;
	}

	// The rules between options, once each option has been read on its own.
	bool CheckCombination(const FQuonCommandLine& CommandLine, const FGivenOptions& Given, std::string& OutError)
	{
		if (CommandLine.bHeadless && IsAnyGivenFor(Given, EOptionMode::Window))
		{
			OutError = "--record and --screenshot need the window, not --headless";
			return false;
		}
		// The window runs on real time and real input, so these would be silently lost there.
		if (!CommandLine.bHeadless && IsAnyGivenFor(Given, EOptionMode::Headless))
		{
			OutError = "--input, --trace and --dt need --headless";
			return false;
		}
		if (!CommandLine.bHeadless && IsGiven(Given, "--frames") && CommandLine.ScreenshotPath.empty())
		{
			OutError = "--frames needs --headless or --screenshot";
			return false;
		}
		return true;
	}
}

const char* FQuonCommandLine::GetUsage()
{
	static const std::string Usage = BuildUsage();
	return Usage.c_str();
}

bool FQuonCommandLine::Parse(int Argc, const char* const* Argv, std::string& OutError)
{
	FGivenOptions Given;
	for (int Index = 1; Index < Argc; ++Index)
	{
		const std::string Name = Argv[Index];
		const FOption* Option = FindOption(Name);
		if (!Option)
		{
			OutError = Name.rfind("-", 0) == 0 ? "unknown option " + QuoteValue(Name) : "unexpected argument " + QuoteValue(Name);
			return false;
		}
		std::string Value;
		if (Option->ValueName)
		{
			// An option where the value should be is a value left out: taking it
			// would write a trace to a file named "--frames" and drop the frames.
			if (Index + 1 >= Argc || FindOption(Argv[Index + 1]))
			{
				OutError = Name + " needs a value" + (Index + 1 < Argc ? ", not the option " + QuoteValue(Argv[Index + 1]) : std::string());
				return false;
			}
			Value = Argv[++Index];
		}
		if (!Option->Read(*this, Option->Name, Value, OutError))
		{
			return false;
		}
		Given.push_back(Option);
	}
	return CheckCombination(*this, Given, OutError);
}
