#include "Window/GameWindow.h"

#include "GameWindowSession.h"

int32 RunGameWindow(FEngineLoop& Loop, const FWindowOptions& Options)
{
	FGameWindowSession Session(Loop, Options);
	return Session.Run();
}
