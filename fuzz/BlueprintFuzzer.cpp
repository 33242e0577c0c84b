// Blueprint assets from bytes. Each accepted input becomes a package of its
// own name, which is let go of and collected before the next input.

#include "CoreUObject.h"
#include "FuzzSupport.h"
#include "Launch/ContentLoader.h"
#include "UObject/Package.h"

namespace
{
	// The package and its class "<Asset>_C" are rooted when made.
	void ReleasePackage(UPackage* Package, const std::string& AssetName)
	{
		if (UObject* Class = StaticFindObjectFast(UClass::StaticClass(), Package, FName((AssetName + "_C").c_str())))
		{
			Class->RemoveFromRoot();
		}
		Package->RemoveFromRoot();
		CollectGarbage();
	}
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	FFuzzSupport::StartEngine();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static int32 InputNumber = 0;
	const std::string FileName = "Fuzz.json";
	const std::string AssetName = "Asset" + std::to_string(++InputNumber);
	const std::string PackageName = "/Game/Fuzz/" + AssetName;
	UPackage* Package = nullptr;
	std::string Error;
	const bool bLoaded = FFuzzSupport::GetContentLoader().LoadBlueprintFromText(PackageName, FFuzzSupport::ToText(Data, Size), FileName, Package, Error);
	FFuzzSupport::CheckOutcome(bLoaded, Error, FileName);
	if (bLoaded)
	{
		ReleasePackage(Package, AssetName);
	}
	return 0;
}
