#include "GameWindowSession.h"

#include "FontLocator.h"
#include "PngWriter.h"
#include "SceneSnapshot.h"

#include "EngineMinimal.h"
#include "HAL/PlatformMisc.h"
#include "Launch/EngineLoop.h"
#include "Misc/PrimaryGameModule.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string_view>
#include <thread>
#include <vector>

namespace
{
	constexpr const char* HudFontFamily = "DejaVu Sans";

	// SDL falls back on these when there is no display: a window there is
	// never seen, though it still renders, so it serves a screenshot.
	constexpr std::string_view InvisibleVideoDrivers[] = { "offscreen", "dummy", "evdev" };

	// The frame rate without vsync when the display does not say its refresh rate.
	constexpr int32 FallbackFramesPerSecond = 60;

	bool IsInvisibleVideoDriver(const char* DriverName)
	{
		return DriverName && std::find(std::begin(InvisibleVideoDrivers), std::end(InvisibleVideoDrivers), DriverName) != std::end(InvisibleVideoDrivers);
	}

	double SecondsBetween(uint64 StartCounter, uint64 EndCounter)
	{
		return static_cast<double>(EndCounter - StartCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
	}

	void RequestContextAttributes()
	{
		// Fixed-function drawing needs the compatibility profile.
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
		SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
		SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
		// The scene keeps see-through figures off what they cover with the stencil.
		SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
	}

	int32 Fail(int32 ExitCode, const std::string& Error)
	{
		std::fprintf(stderr, "quon: %s\n", Error.c_str());
		return ExitCode;
	}

	// A missing display is the machine's state, not a fault of the program:
	// it ends like bad input, with the two ways to run without one.
	int32 FailForLackOfDisplay(const std::string& Reason)
	{
		return Fail(2, "no display to show the window on (" + Reason + "): run with --headless, or under a virtual display, e.g. xvfb-run -a quon");
	}

	// The video drivers this SDL was built with, for a message.
	std::string ListVideoDrivers()
	{
		std::string List;
		for (int Index = 0; Index < SDL_GetNumVideoDrivers(); ++Index)
		{
			List.append(List.empty() ? "" : ", ").append(SDL_GetVideoDriver(Index));
		}
		return List;
	}

	bool IsVideoDriverName(std::string_view Name)
	{
		for (int Index = 0; Index < SDL_GetNumVideoDrivers(); ++Index)
		{
			const std::string_view Driver = SDL_GetVideoDriver(Index);
			if (Name.size() == Driver.size() && SDL_strncasecmp(Name.data(), Driver.data(), Name.size()) == 0)
			{
				return true;
			}
		}
		return false;
	}

	// SDL takes a comma-separated list of drivers to try in turn.
	bool NamesKnownVideoDriver(std::string_view Requested)
	{
		for (size_t Start = 0; Start <= Requested.size();)
		{
			const size_t End = std::min(Requested.find(',', Start), Requested.size());
			if (IsVideoDriverName(Requested.substr(Start, End - Start)))
			{
				return true;
			}
			Start = End + 1;
		}
		return false;
	}

	// Why the video subsystem did not start, naming the driver the environment asked for.
	int32 FailToStartVideo()
	{
		const char* Requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
		if (!Requested || !*Requested)
		{
			return FailForLackOfDisplay(std::string("no video driver of SDL can start: ") + SDL_GetError());
		}
		if (!NamesKnownVideoDriver(Requested))
		{
			return Fail(2, std::string("SDL_VIDEODRIVER '") + Requested + "' names no video driver of SDL (it has " + ListVideoDrivers() + ")");
		}
		return FailForLackOfDisplay(std::string("SDL's \"") + Requested + "\" video driver, asked for by SDL_VIDEODRIVER, cannot start: " + SDL_GetError());
	}
}

FGameWindowSession::FGameWindowSession(FEngineLoop& InLoop, const FWindowOptions& InOptions)
	: Loop(InLoop), Options(InOptions), Input(&Recorder), Screenshot("the screenshot"), Hud(std::make_unique<FHudRenderer>())
{
}

FGameWindowSession::~FGameWindowSession()
{
	Hud.reset();
	Input.CloseControllers();
	if (bControllersStarted)
	{
		SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
	}
	if (Context)
	{
		SDL_GL_DeleteContext(Context);
	}
	if (Window)
	{
		SDL_DestroyWindow(Window);
	}
	if (bTtfStarted)
	{
		TTF_Quit();
	}
	if (bVideoStarted)
	{
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
	}
}

int32 FGameWindowSession::Run()
{
	if (const int32 ExitCode = Open())
	{
		return ExitCode;
	}
	const int32 MaxFrames = Options.ScreenshotPath.empty() ? std::numeric_limits<int32>::max() : Options.MaxFrames;
	LastFrameCounter = SDL_GetPerformanceCounter();
	return Finish(Loop.Run(MaxFrames, MinFrameSeconds, this));
}

bool FGameWindowSession::FindHudFontFile(std::string& OutFilePath, std::string& OutError)
{
	return FFontLocator::FindFontFile(HudFontFamily, OutFilePath, OutError);
}

int32 FGameWindowSession::Open()
{
	// The cheap checks of the options come before the window appears.
	if (!Options.ScreenshotPath.empty() && Options.MaxFrames <= 0)
	{
		return Fail(2, "--screenshot needs --frames of at least 1");
	}
	std::string Error;
	std::string FontFilePath;
	if (!FindHudFontFile(FontFilePath, Error))
	{
		return Fail(2, Error);
	}
	if (TTF_Init() != 0)
	{
		return Fail(1, std::string("cannot start SDL2_ttf: ") + TTF_GetError());
	}
	bTtfStarted = true;
	if (!Hud->LoadFont(FontFilePath, Error))
	{
		return Fail(2, Error);
	}
	if ((!Options.RecordPath.empty() && !Recorder.Open(Options.RecordPath, Error)) ||
		(!Options.ScreenshotPath.empty() && !Screenshot.Open(Options.ScreenshotPath, Error)))
	{
		return Fail(2, Error);
	}
	return OpenWindow();
}

int32 FGameWindowSession::OpenWindow()
{
	// Every driver SDL tries looks for its display first, so a start that
	// fails means that none was there.
	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
	{
		return FailToStartVideo();
	}
	bVideoStarted = true;
	const char* DriverName = SDL_GetCurrentVideoDriver();
	if (Options.ScreenshotPath.empty() && IsInvisibleVideoDriver(DriverName))
	{
		return FailForLackOfDisplay(std::string("SDL has only its \"") + DriverName + "\" video driver");
	}
	RequestContextAttributes();
	const std::string Title = FString(GInternalGameName).ToUtf8();
	Window = SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Options.Width, Options.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
	if (!Window)
	{
		return Fail(1, std::string("cannot open a window: ") + SDL_GetError());
	}
	Context = SDL_GL_CreateContext(Window);
	if (!Context)
	{
		return Fail(1, std::string("cannot create an OpenGL context: ") + SDL_GetError());
	}
	ChooseFramePacing();
	SetMouseCaptured((SDL_GetWindowFlags(Window) & SDL_WINDOW_INPUT_FOCUS) != 0);
	// Without it the game still plays on keyboard and mouse. Its first events
	// report the controllers already plugged in.
	bControllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
	return 0;
}

void FGameWindowSession::ChooseFramePacing()
{
	// Vsync paces the frames where the display offers it, else the session
	// sleeps out each frame; the frame time comes from the clock either way.
	if (SDL_GL_SetSwapInterval(1) != 0 || SDL_GL_GetSwapInterval() == 0)
	{
		SDL_DisplayMode Mode;
		const bool bKnowsRefreshRate = SDL_GetWindowDisplayMode(Window, &Mode) == 0 && Mode.refresh_rate > 0;
		UnpacedFrameSeconds = 1.0 / (bKnowsRefreshRate ? Mode.refresh_rate : FallbackFramesPerSecond);
	}
}

int32 FGameWindowSession::Finish(int32 FramesRun)
{
	// Neither file replaces what was there unless the whole session went well.
	if (!ScreenshotError.empty())
	{
		return Fail(1, ScreenshotError);
	}
	// A window closed before the screenshot's frame has taken none.
	if (FramesRun < Options.MaxFrames)
	{
		Screenshot.Discard();
	}
	std::string Error;
	if ((Recorder.IsOpen() && !Recorder.Close(FramesRun, Error)) || (Screenshot.IsOpen() && !Screenshot.Commit(Error)))
	{
		return Fail(1, Error);
	}
	return 0;
}

void FGameWindowSession::BeforeFrame(int32 FrameIndex, float& InOutDeltaSeconds)
{
	PollEvents(FrameIndex);
	WaitOutUnpacedFrame();
	InOutDeltaSeconds = MeasureFrameTime();
	if (Recorder.IsOpen())
	{
		Recorder.RecordFrameTime(FrameIndex, InOutDeltaSeconds);
	}
	Input.EndFrameInput(FrameIndex, FindPlayerInput());
}

void FGameWindowSession::AfterFrame(int32 FrameIndex, float DeltaSeconds)
{
	Render(DeltaSeconds);
	if (!Options.ScreenshotPath.empty() && FrameIndex + 1 == Options.MaxFrames)
	{
		SaveScreenshot(ScreenshotError);
	}
	SDL_GL_SwapWindow(Window);
}

void FGameWindowSession::PollEvents(int32 FrameIndex)
{
	SDL_Event Event;
	while (SDL_PollEvent(&Event))
	{
		if (Event.type == SDL_QUIT)
		{
			// Closing the window ends the game the way "Exit" does.
			FPlatformMisc::RequestExit(false);
		}
		else if (Event.type == SDL_WINDOWEVENT && (Event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
		{
			SetMouseCaptured(Event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
		}
		else
		{
			Input.HandleEvent(Event, FrameIndex, FindPlayerInput());
		}
	}
}

void FGameWindowSession::WaitOutUnpacedFrame() const
{
	const double RemainingSeconds = UnpacedFrameSeconds - SecondsBetween(LastFrameCounter, SDL_GetPerformanceCounter());
	if (RemainingSeconds > 0.0)
	{
		std::this_thread::sleep_for(std::chrono::duration<double>(RemainingSeconds));
	}
}

float FGameWindowSession::MeasureFrameTime()
{
	const uint64 Now = SDL_GetPerformanceCounter();
	const double Seconds = SecondsBetween(LastFrameCounter, Now);
	LastFrameCounter = Now;
	return FMath::Clamp(static_cast<float>(Seconds), MinFrameSeconds, MaxFrameSeconds);
}

void FGameWindowSession::SetMouseCaptured(bool bCaptured) const
{
	// Relative mode hides the pointer and reports motion without the window's edges stopping it.
	SDL_SetRelativeMouseMode(bCaptured ? SDL_TRUE : SDL_FALSE);
}

void FGameWindowSession::Render(float DeltaSeconds)
{
	int32 Width = 0;
	int32 Height = 0;
	SDL_GL_GetDrawableSize(Window, &Width, &Height);
	const FSceneSnapshot Snapshot = FSceneSnapshot::Capture(*Loop.GetWorld(), Options.EnergySources);
	SceneRenderer.Draw(Snapshot, Animator.Animate(Snapshot.Characters, DeltaSeconds), Width, Height);
	Hud->Draw(Snapshot.HudPanels, Width, Height);
}

bool FGameWindowSession::SaveScreenshot(std::string& OutError)
{
	int32 Width = 0;
	int32 Height = 0;
	SDL_GL_GetDrawableSize(Window, &Width, &Height);
	std::vector<uint8> Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 3);
	glFinish();
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, Pixels.data());
	// OpenGL's rows run bottom up; the image's top down.
	const size_t RowBytes = static_cast<size_t>(Width) * 3;
	std::vector<uint8> TopDown(Pixels.size());
	for (int32 Row = 0; Row < Height; ++Row)
	{
		std::copy_n(Pixels.begin() + static_cast<std::ptrdiff_t>(RowBytes * static_cast<size_t>(Height - 1 - Row)), RowBytes,
			TopDown.begin() + static_cast<std::ptrdiff_t>(RowBytes * static_cast<size_t>(Row)));
	}
	return FPngWriter::Write(Screenshot, Width, Height, TopDown, OutError);
}

UPlayerInput* FGameWindowSession::FindPlayerInput() const
{
	const APlayerController* PlayerController = Loop.GetWorld()->GetFirstPlayerController();
	return PlayerController ? PlayerController->PlayerInput : nullptr;
}
