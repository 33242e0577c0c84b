#include "Window/GameWindow.h"

#include "GameWindowSession.h"

#include "Launch/RunFiles.h"

int32 RunGameWindow(FEngineLoop& Loop, const FWindowOptions& Options)
{
	FGameWindowSession Session(Loop, Options);
	return Session.Run();
}

void AddWindowInputFiles(FRunFiles& OutFiles)
{
	std::string FontFilePath;
	std::string Unused;
	// Without a font the window refuses to open, before any output is written.
	if (FGameWindowSession::FindHudFontFile(FontFilePath, Unused))
	{
		OutFiles.AddInput("the head-up display's font", FontFilePath);
	}
}
