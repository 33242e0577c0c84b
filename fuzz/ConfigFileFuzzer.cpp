// Ini files, and the readers of the game's two configuration files on top:
// the key mappings and the game mode and map settings.

#include "FuzzSupport.h"
#include "GameFramework/PlayerInput.h"
#include "Launch/ConfigFile.h"
#include "Launch/GameMapsSettings.h"
#include "Launch/InputSettingsReader.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	FFuzzSupport::StartEngine();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string FileName = "Fuzz.ini";
	FConfigFile Config;
	std::string Error;
	const bool bParsed = Config.Parse(FFuzzSupport::ToText(Data, Size), FileName, Error);
	FFuzzSupport::CheckOutcome(bParsed, Error, FileName);
	if (!bParsed)
	{
		return 0;
	}
	std::string MappingsError;
	FFuzzSupport::CheckOutcome(FInputSettingsReader::Read(Config, *UInputSettings::Get(), MappingsError), MappingsError, FileName);
	FGameMapsSettings MapsSettings;
	std::string SettingsError;
	FFuzzSupport::CheckOutcome(MapsSettings.Read(Config, SettingsError), SettingsError, FileName);
	return 0;
}
