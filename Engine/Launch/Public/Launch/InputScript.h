#pragma once

#include "GameFramework/PlayerInput.h"

#include <string>
#include <vector>

class UWorld;

// Scripted input for headless runs, one event a line:
//   <frame> down <Key>          <frame> up <Key>
//   <frame> axis <Key> <value>  (an analog key's value for that frame only)
//   <frame> pause               <frame> resume
//   <frame> dt <seconds>        (the frame time from that frame on)
// "#" starts a comment. Frames count from 0; a frame's events take effect
// before that frame's input processing.
class FInputScript
{
public:
	enum class EEventType : uint8
	{
		KeyDown,
		KeyUp,
		Axis,
		Pause,
		Resume,
		DeltaTime,
	};

	struct FEvent
	{
		int32 Frame = 0;
		EEventType Type = EEventType::KeyDown;
		// Initialised, so that an event built by field names may leave it out.
		FKey Key{};
		float Value = 0.f;
		// A "dt" event's frame time as written; the world runs on Value, its nearest float.
		double Seconds = 0.0;
		int32 Line = 0;
	};

	// Errors read "FILE:LINE: message".
	bool Read(const std::string& Path, std::string& OutError);
	bool Parse(const std::string& Text, const std::string& FileName, std::string& OutError);

	// Feeds the frame's events to the world's first player controller and
	// the world, and updates the frame time when the script changes it.
	void ApplyFrame(int32 Frame, UWorld& World, float& InOutDeltaSeconds) const;
	// The same, also keeping the frame time as written, so that sums over many frames do not drift.
	void ApplyFrame(int32 Frame, UWorld& World, float& InOutDeltaSeconds, double& InOutExactSeconds) const;

	// By frame, and within a frame in file order.
	const std::vector<FEvent>& GetEvents() const { return Events; }

	// The event's line as Parse reads it back, without the newline; its
	// numbers (a "dt" event's from Value) read back as the very same floats.
	static std::string FormatEvent(const FEvent& Event);

private:
	static bool ParseLine(const std::string& Line, FEvent& OutEvent, bool& bOutIsEvent, std::string& OutReason);
	static bool ParseKey(const std::string& Name, bool bAnalog, FKey& OutKey, std::string& OutReason);
	static void ApplyEvent(const FEvent& Event, UWorld& World, float& InOutDeltaSeconds, double& InOutExactSeconds);

	std::vector<FEvent> Events;
};
