/*
 * Turns a text script into events ordered by frame and replays them on a world, one frame per
 * call. Parse sends each line through ParseLine, which looks the verb up in the Verbs table and
 * has the arguments checked as keys, axis values or frame times. ApplyFrame later picks the events
 * of one frame out of the sorted list, and ApplyEvent passes them on to the player's input, the
 * pause state or the caller's frame time. FormatEvent goes the other way, from an event back to a
 * script line.
 */
#include "Launch/InputScript.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Launch/InputLimits.h"
#include "Misc/ExactFloat.h"
#include "Misc/QuotedValue.h"
#include "TextUtils.h"

#include <algorithm>
#include <sstream>

namespace
{
	struct FVerb
	{
		const char* Name;
		FInputScript::EEventType Type;
		int32 ArgumentCount;
	};

	// Parsing, argument counts, the list in error messages and FormatEvent all draw on this table.
	// A new event type needs a row here and a case in the switches of ParseLine, FormatEvent and
	// ApplyEvent.
	const FVerb Verbs[] = {
		{"down", FInputScript::EEventType::KeyDown, 1},
		{"up", FInputScript::EEventType::KeyUp, 1},
		{"axis", FInputScript::EEventType::Axis, 2},
		{"pause", FInputScript::EEventType::Pause, 0},
		{"resume", FInputScript::EEventType::Resume, 0},
		{"dt", FInputScript::EEventType::DeltaTime, 1},
	};

	const FVerb* FindVerb(const std::string& Name)
	{
		const auto Found = std::find_if(std::begin(Verbs), std::end(Verbs), [&Name](const FVerb& Verb) { return Name == Verb.Name; });
		return Found == std::end(Verbs) ? nullptr : Found;
	}

	// Every event type must have a row in Verbs: the search result is dereferenced without a test
	// for the end.
	const FVerb& FindVerb(FInputScript::EEventType Type)
	{
		return *std::find_if(std::begin(Verbs), std::end(Verbs), [Type](const FVerb& Verb) { return Type == Verb.Type; });
	}

	// "down, up, ... or dt"
	std::string ListVerbs()
	{
		std::string List;
		for (const FVerb& Verb : Verbs)
		{
			if (!List.empty())
			{
				// The address tells the last row, so the loop variable has to stay a reference.
				// The result is "down, up, axis, pause, resume or dt".
				List += &Verb == std::end(Verbs) - 1 ? " or " : ", ";
			}
			List += Verb.Name;
		}
		return List;
	}
}

bool FInputScript::Read(const std::string& Path, std::string& OutError)
{
	std::string Text;
	if (!FTextUtils::ReadFile(Path, Text, OutError))
	{
		return false;
	}
	return Parse(Text, Path, OutError);
}

bool FInputScript::Parse(const std::string& Text, const std::string& FileName, std::string& OutError)
{
	// Events are gathered here and replace the member only after the last line has passed, so a
	// failed parse leaves the former script in place.
	std::vector<FEvent> NewEvents;
	std::istringstream Stream(Text);
	std::string Line;
	// Blank and comment lines are counted too, so the number matches what an editor shows.
	for (int32 LineNumber = 1; std::getline(Stream, Line); ++LineNumber)
	{
		FEvent Event;
		bool bIsEvent = false;
		std::string Reason;
		if (!FTextUtils::CheckNoNul(Line, Reason) || !ParseLine(Line, Event, bIsEvent, Reason))
		{
			OutError = FileName + ":" + std::to_string(LineNumber) + ": " + Reason;
			return false;
		}
		if (bIsEvent)
		{
			Event.Line = LineNumber;
			NewEvents.push_back(Event);
		}
	}
	// ApplyFrame's binary search needs the order by frame. The sort must be stable: a "down" and
	// an "up" of the same key in one frame have to be applied in the order they were written.
	std::stable_sort(NewEvents.begin(), NewEvents.end(), [](const FEvent& A, const FEvent& B) { return A.Frame < B.Frame; });
	Events = NewEvents;
	return true;
}

bool FInputScript::ParseLine(const std::string& Line, FEvent& OutEvent, bool& bOutIsEvent, std::string& OutReason)
{
	// Without a '#', find gives npos and substr keeps the whole line. A line with nothing before
	// the '#' yields no words and counts as success without an event.
	const std::vector<std::string> Words = FTextUtils::SplitWords(Line.substr(0, Line.find('#')));
	bOutIsEvent = !Words.empty();
	if (!bOutIsEvent)
	{
		return true;
	}
	if (!FTextUtils::ParseInt(Words[0], OutEvent.Frame) || OutEvent.Frame < 0)
	{
		OutReason = "bad frame number " + QuoteValue(Words[0]) + " (a whole number from 0)";
		return false;
	}
	const FVerb* Verb = Words.size() > 1 ? FindVerb(Words[1]) : nullptr;
	if (!Verb)
	{
		OutReason = Words.size() > 1 ? "unknown event " + QuoteValue(Words[1]) + " (" + ListVerbs() + ")" : std::string("missing event after the frame number");
		return false;
	}
	OutEvent.Type = Verb->Type;
	// The frame number and the verb are the 2: an axis line needs 2 + 2 = 4 words. This check must
	// come before the switch, which reads Words[2] and Words[3] without looking at the size.
	if (static_cast<int32>(Words.size()) != 2 + Verb->ArgumentCount)
	{
		OutReason = "'" + Words[1] + "' takes " + std::to_string(Verb->ArgumentCount) + " argument(s), got " + std::to_string(Words.size() - 2);
		return false;
	}
	switch (Verb->Type)
	{
	case EEventType::KeyDown:
	case EEventType::KeyUp:
		return ParseKey(Words[2], false, OutEvent.Key, OutReason);
	case EEventType::Axis:
		return ParseKey(Words[2], true, OutEvent.Key, OutReason)
			&& FInputLimits::ParseNumber(Words[3], FInputLimits::MaxMagnitude, "axis value", OutEvent.Value, OutReason);
	case EEventType::DeltaTime:
		// Fills both forms of the time: Value as a float, and Seconds as the double it was parsed
		// to.
		return FInputLimits::ParseDeltaSeconds(Words[2], "frame time", OutEvent.Value, OutEvent.Seconds, OutReason);
	case EEventType::Pause:
	case EEventType::Resume:
		return true;
	}
	return true;
}

bool FInputScript::ParseKey(const std::string& Name, bool bAnalog, FKey& OutKey, std::string& OutReason)
{
	const FName KeyName(Name.c_str());
	if (!EKeys::IsKnownKeyName(KeyName))
	{
		OutReason = "unknown key name " + QuoteValue(Name);
		return false;
	}
	OutKey = FKey(KeyName);
	// "axis" asks for an analog key, "down" and "up" for one that is not; the message points to
	// the verb that fits.
	if (OutKey.IsAxis() != bAnalog)
	{
		OutReason = QuoteValue(Name) + (bAnalog ? " is no analog key; use down and up" : " is an analog key; use axis");
		return false;
	}
	return true;
}

std::string FInputScript::FormatEvent(const FEvent& Event)
{
	std::string Line = std::to_string(Event.Frame) + ' ' + FindVerb(Event.Type).Name;
	switch (Event.Type)
	{
	case EEventType::KeyDown:
	case EEventType::KeyUp:
		return Line + ' ' + Event.Key.GetFName().ToUtf8();
	case EEventType::Axis:
		return Line + ' ' + Event.Key.GetFName().ToUtf8() + ' ' + FormatExactFloat(Event.Value);
	case EEventType::DeltaTime:
		return Line + ' ' + FormatExactFloat(Event.Value);
	case EEventType::Pause:
	case EEventType::Resume:
		break;
	}
	return Line;
}

// For callers that keep the frame time only as a float: the double starts from that float and is
// dropped afterwards.
void FInputScript::ApplyFrame(int32 Frame, UWorld& World, float& InOutDeltaSeconds) const
{
	double ExactSeconds = InOutDeltaSeconds;
	ApplyFrame(Frame, World, InOutDeltaSeconds, ExactSeconds);
}

void FInputScript::ApplyFrame(int32 Frame, UWorld& World, float& InOutDeltaSeconds, double& InOutExactSeconds) const
{
	// Finds the first event not before Frame. With events at frames 2, 5, 5 and 9, frame 5 starts
	// at the first 5 and stops at 9; frame 6 lands on 9, and the loop applies nothing.
	const auto First = std::lower_bound(Events.begin(), Events.end(), Frame, [](const FEvent& Event, int32 Value) { return Event.Frame < Value; });
	for (auto It = First; It != Events.end() && It->Frame == Frame; ++It)
	{
		ApplyEvent(*It, World, InOutDeltaSeconds, InOutExactSeconds);
	}
}

void FInputScript::ApplyEvent(const FEvent& Event, UWorld& World, float& InOutDeltaSeconds, double& InOutExactSeconds)
{
	APlayerController* Controller = World.GetFirstPlayerController();
	// Without a controller or its input, key and axis events are dropped silently, while pause,
	// resume and dt still take effect.
	UPlayerInput* PlayerInput = Controller ? Controller->PlayerInput : nullptr;
	switch (Event.Type)
	{
	case EEventType::KeyDown:
	case EEventType::KeyUp:
		if (PlayerInput)
		{
			PlayerInput->InputKey(Event.Key, Event.Type == EEventType::KeyDown);
		}
		break;
	case EEventType::Axis:
		if (PlayerInput)
		{
			PlayerInput->InputAxis(Event.Key, Event.Value);
		}
		break;
	case EEventType::Pause:
	case EEventType::Resume:
		World.SetPaused(Event.Type == EEventType::Pause);
		break;
	case EEventType::DeltaTime:
		// Both forms are replaced together so that they describe the same frame. With several dt
		// events in one frame the last one wins.
		InOutDeltaSeconds = Event.Value;
		InOutExactSeconds = Event.Seconds;
		break;
	}
}
