#pragma once

#include "CharacterAnimator.h"
#include "HudRenderer.h"
#include "InputRecorder.h"
#include "SceneRenderer.h"
#include "WindowInput.h"

#include "Launch/EngineLoopHooks.h"
#include "Launch/OutputFile.h"
#include "Window/GameWindow.h"

#include <SDL_video.h>

#include <memory>
#include <string>

class FEngineLoop;
class UPlayerInput;

// One run of the game in a window: opens the window, then around each frame
// of the engine loop gathers the window's input, measures the frame on the
// real clock, and draws the world and its head-up display.
class FGameWindowSession : public IEngineLoopHooks
{
public:
	FGameWindowSession(FEngineLoop& InLoop, const FWindowOptions& InOptions);
	~FGameWindowSession() override;
	FGameWindowSession(const FGameWindowSession&) = delete;
	FGameWindowSession& operator=(const FGameWindowSession&) = delete;

	// The process's exit code (see RunGameWindow).
	int32 Run();

	void BeforeFrame(int32 FrameIndex, float& InOutDeltaSeconds) override;
	void AfterFrame(int32 FrameIndex, float DeltaSeconds) override;

	// The head-up display's font file; false, with the reason, when fontconfig names none.
	static bool FindHudFontFile(std::string& OutFilePath, std::string& OutError);

	// Frames longer than this (a breakpoint, a dragged window) count as this long.
	static constexpr float MaxFrameSeconds = 0.1f;
	// Keeps a frame from taking no time at all when the clock has not moved.
	static constexpr float MinFrameSeconds = 0.001f;

private:
	// Each returns an exit code; 0 when the step succeeded.
	int32 Open();
	int32 OpenWindow();
	int32 Finish(int32 FramesRun);

	void PollEvents(int32 FrameIndex);
	void ChooseFramePacing();
	// Without vsync, sleeps until the frame has lasted a refresh of the display.
	void WaitOutUnpacedFrame() const;
	float MeasureFrameTime();
	void SetMouseCaptured(bool bCaptured) const;
	void Render(float DeltaSeconds);
	// Into Screenshot, opened with the session, which Finish puts in place.
	bool SaveScreenshot(std::string& OutError);
	UPlayerInput* FindPlayerInput() const;

	FEngineLoop& Loop;
	const FWindowOptions& Options;
	FInputRecorder Recorder;
	FWindowInput Input;
	FOutputFile Screenshot;
	FCharacterAnimator Animator;
	FSceneRenderer SceneRenderer;
	// Its textures and font go before the GL context and SDL2_ttf do.
	std::unique_ptr<FHudRenderer> Hud;
	SDL_Window* Window = nullptr;
	SDL_GLContext Context = nullptr;
	bool bVideoStarted = false;
	bool bTtfStarted = false;
	bool bControllersStarted = false;
	uint64 LastFrameCounter = 0;
	// The shortest a frame may last on the clock; 0 while vsync paces the frames.
	double UnpacedFrameSeconds = 0.0;
	std::string ScreenshotError;
};
