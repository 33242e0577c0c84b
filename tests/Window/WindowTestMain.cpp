#include "CoreUObject.h"
#include "Launch/ContentLoader.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
	// The class default objects are built once the tests run, not when the
	// binary only lists them, and with the project's content in reach: the
	// game mode's looks its pawn Blueprint up then.
	class FGameObjectsEnvironment : public testing::Environment
	{
	public:
		void SetUp() override
		{
			ContentLoader = std::make_unique<FContentLoader>(QUON_PROJECT_DIR "/Content");
			FContentLoader* Loader = ContentLoader.get();
			SetPackageLoader([Loader](const FString& PackageName) { return Loader->LoadPackage(PackageName); });
			ProcessNewlyLoadedUObjects();
		}

		void TearDown() override
		{
			SetPackageLoader(nullptr);
		}

	private:
		std::unique_ptr<FContentLoader> ContentLoader;
	};
}

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	testing::AddGlobalTestEnvironment(new FGameObjectsEnvironment);
	return RUN_ALL_TESTS();
}
