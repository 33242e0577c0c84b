// Maps from bytes, opened into a fresh world that is torn down and collected
// after each input, so that nothing one input spawned outlives it.

#include "Engine/World.h"
#include "FuzzSupport.h"
#include "Launch/ContentLoader.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	FFuzzSupport::StartEngine();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string FileName = "Fuzz.json";
	UWorld* World = UWorld::CreateWorld(FName(TEXT("FuzzWorld")));
	FTransform PlayerStart;
	std::string Error;
	const bool bLoaded = FFuzzSupport::GetContentLoader().LoadMapFromText(*World, FFuzzSupport::ToText(Data, Size), FileName, PlayerStart, Error);
	FFuzzSupport::CheckOutcome(bLoaded, Error, FileName);
	World->DestroyWorld();
	CollectGarbage();
	return 0;
}
