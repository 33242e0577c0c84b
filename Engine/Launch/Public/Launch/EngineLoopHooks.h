#pragma once

#include "CoreTypes.h"

// What a front end does around each frame of FEngineLoop::Run.
class IEngineLoopHooks
{
public:
	virtual ~IEngineLoopHooks() = default;
	// Before the frame's tick; may change the frame time from this frame on.
	virtual void BeforeFrame(int32 /*FrameIndex*/, float& /*InOutDeltaSeconds*/) {}
	// After the frame's tick and the garbage collection that follows it.
	virtual void AfterFrame(int32 /*FrameIndex*/, float /*DeltaSeconds*/) {}
};
