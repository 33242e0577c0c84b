#pragma once

#include "CoreTesting.h"
#include "Launch/ContentLoader.h"
#include "TestProject.h"

#include "CoreUObject.h"

#include <gtest/gtest.h>

#include <memory>

// A content folder of the test's own, reached through the object system's
// package loader. Classes outlive a test, so each test names its packages
// after itself.
class ContentTestFixture : public testing::Test
{
protected:
	void SetUp() override
	{
		Loader = std::make_unique<FContentLoader>(Project.GetContentDir());
		FContentLoader* Installed = Loader.get();
		SetPackageLoader([Installed](const FString& PackageName) { return Installed->LoadPackage(PackageName); });
		Log = std::make_unique<FLogCapture>();
	}

	void TearDown() override
	{
		Log.reset();
		SetPackageLoader(nullptr);
	}

	// "/Game/<TestName>/<Name>", unique to the running test.
	static std::string PackagePath(const std::string& Name)
	{
		return std::string("/Game/") + testing::UnitTest::GetInstance()->current_test_info()->name() + "/" + Name;
	}

	// The class path of the Blueprint at PackagePath(Name).
	static std::string ClassPath(const std::string& Name) { return PackagePath(Name) + "." + Name + "_C"; }

	// Writes the asset file of PackagePath(Name); returns its file path.
	std::string WriteAsset(const std::string& Name, const std::string& Json) const
	{
		return Project.Write("Content" + PackagePath(Name).substr(5) + ".json", Json);
	}

	static UClass* LoadClass(const std::string& Path) { return StaticLoadClass(UObject::StaticClass(), FString(Path)); }

	FTestProject Project;
	std::unique_ptr<FContentLoader> Loader;
	std::unique_ptr<FLogCapture> Log;
};
