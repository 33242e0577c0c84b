#include "quon/quonGameMode.h"

AquonGameMode::AquonGameMode()
	: AGameModeBase(FObjectInitializer::Get())
{
	// Looked up once per process, when the class default object is built;
	// every later game mode reuses the result, found or not.
	static ConstructorHelpers::FClassFinder<APawn> PlayerPawnClass(TEXT("/Game/OrvaniCPP/Blueprints/OrvaniCharacter"));
	if (PlayerPawnClass.Class != nullptr)
	{
		DefaultPawnClass = PlayerPawnClass.Class;
	}
}

AquonGameMode::AquonGameMode(FVTableHelper& Helper)
	: AGameModeBase(Helper)
{
}
