#include "QuonCommandLine.h"

#include "Launch/InputLimits.h"
#include "Misc/QuotedValue.h"

#include <charconv>

namespace
{
	bool ParseFrames(const std::string& Text, int32& OutFrames)
	{
		const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), OutFrames);
		return !Text.empty() && Error == std::errc() && End == Text.data() + Text.size() && OutFrames >= 0;
	}
}

const char* FQuonCommandLine::GetUsage()
{
	return "usage: quon [options]\n"
		   "  --help             show this text\n"
		   "  --project DIR      the project folder (or its quon.uproject); default: the current folder or the one above\n"
		   "  --map MAP          the map to open: a /Game/ path or a file; default: the project's GameDefaultMap\n"
		   "  --headless         run without a window\n"
		   "  --frames N         frames to run headless (default 600); an \"Exit\" press ends the run earlier\n"
		   "  --dt SECONDS       the fixed frame time (default 1/60, at most 1)\n"
		   "  --input FILE       an input script: \"<frame> down|up <Key>\", \"<frame> axis <Key> <value>\",\n"
		   "                     \"<frame> pause|resume\", \"<frame> dt <seconds>\"; # starts a comment\n"
		   "  --trace FILE       write one JSON object per frame (JSON Lines) to FILE\n"
		   "  --record FILE      in the window: write the session's input to FILE as an input script\n"
		   "  --screenshot FILE  in the window: save frame N of --frames N to FILE as a PNG, then end\n";
}

bool FQuonCommandLine::Parse(int Argc, const char* const* Argv, std::string& OutError)
{
	for (int Index = 1; Index < Argc; ++Index)
	{
		const std::string Option = Argv[Index];
		if (Option == "--help" || Option == "-h")
		{
			bHelp = true;
			continue;
		}
		if (Option == "--headless")
		{
			bHeadless = true;
			continue;
		}
		std::string* Text = Option == "--project" ? &ProjectPath
			: Option == "--map"                   ? &MapName
			: Option == "--input"                 ? &InputScriptPath
			: Option == "--trace"                 ? &TracePath
			: Option == "--record"                ? &RecordPath
			: Option == "--screenshot"            ? &ScreenshotPath
												  : nullptr;
		const bool bNumeric = Option == "--frames" || Option == "--dt";
		if (!Text && !bNumeric)
		{
			OutError = Option.rfind("-", 0) == 0 ? "unknown option " + QuoteValue(Option) : "unexpected argument " + QuoteValue(Option);
			return false;
		}
		if (Index + 1 >= Argc)
		{
			OutError = Option + " needs a value";
			return false;
		}
		const std::string Value = Argv[++Index];
		if (Text)
		{
			if (Value.empty())
			{
				OutError = Option + " needs a value";
				return false;
			}
			*Text = Value;
		}
		else if (Option == "--frames")
		{
			if (!ParseFrames(Value, Frames))
			{
				OutError = "--frames " + QuoteValue(Value) + " is not a whole number from 0";
				return false;
			}
			bFramesGiven = true;
		}
		else
		{
			if (!FInputLimits::ParseDeltaSeconds(Value, "--dt", DeltaSeconds, ExactDeltaSeconds, OutError))
			{
				return false;
			}
			bDeltaSecondsGiven = true;
		}
	}
	if (bHeadless && (!RecordPath.empty() || !ScreenshotPath.empty()))
	{
		OutError = "--record and --screenshot need the window, not --headless";
		return false;
	}
	// The window runs on real time and real input, so these would be silently lost there.
	if (!bHeadless && (!InputScriptPath.empty() || !TracePath.empty() || bDeltaSecondsGiven))
	{
		OutError = "--input, --trace and --dt need --headless";
		return false;
	}
	if (!bHeadless && bFramesGiven && ScreenshotPath.empty())
	{
		OutError = "--frames needs --headless or --screenshot";
		return false;
	}
	return true;
}
