/*
 * Exercises loading classes by path without real content: the fixture installs a package loader
 * that builds packages in memory and counts how often it is asked. Tests request a class by path,
 * either directly or through a class finder inside a constructor, then check both the result and
 * the captured log. Another test builds a derived class by hand and follows values from the
 * parent's default object to the new one and on to an instance. The last two tests run without the
 * fixture and expect no loader to be set.
 */
#include "CoreTesting.h"
#include "TestClasses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace
{
	// A content loader that knows two Blueprint packages: one whose class
	// derives from UTestObject and one whose class does not.
	class Loading : public testing::Test
	{
	protected:
		void SetUp() override
		{
			SetPackageLoader([this](const FString& PackageName) -> UPackage* {
				++LoadCount;
				if (PackageName == FString(u"/Game/Fake/BP_Found"))
				{
					return MakeBlueprint(PackageName, u"BP_Found_C", UTestDerived::StaticClass());
				}
				if (PackageName == FString(u"/Game/Fake/BP_Other"))
				{
					return MakeBlueprint(PackageName, u"BP_Other_C", UTestSubobject::StaticClass());
				}
				return nullptr;
			});
		}
		// The loader captures the fixture's address, so it must be gone before the fixture is
		// destroyed. LoadingWithoutLoader also depends on this reset.
		void TearDown() override { SetPackageLoader(nullptr); }

		static UPackage* MakeBlueprint(const FString& PackageName, const TCHAR* ClassName, UClass* Parent)
		{
			UPackage* Package = CreatePackage(nullptr, *PackageName);
			// Rooted so that the package outlives garbage collection. Nothing here unroots it, so
			// a later test may find it already in memory.
			Package->AddToRoot();
			NewDerivedClass(Package, FName(ClassName), Parent);
			return Package;
		}

		int32 LoadCount = 0;
	};
}

TEST_F(Loading, LoadClassFindsLoadsOrRefuses)
{
	FLogCapture Log;
	UClass* Found = StaticLoadClass(UTestObject::StaticClass(), FString(u"/Game/Fake/BP_Found.BP_Found_C"));
	ASSERT_NE(Found, nullptr);
	EXPECT_TRUE(Found->IsChildOf(UTestDerived::StaticClass()));
	EXPECT_EQ(Found->GetPathName().ToUtf8(), "/Game/Fake/BP_Found.BP_Found_C");
	// Compared with its value after the first call, not with 1, because an earlier test may have
	// left the package in memory. An unchanged count shows that the second call found the class
	// without asking the loader.
	const int32 LoadsAfterFirst = LoadCount;
	EXPECT_EQ(StaticLoadClass(UTestObject::StaticClass(), FString(u"/Game/Fake/BP_Found.BP_Found_C")), Found);
	EXPECT_EQ(LoadCount, LoadsAfterFirst);

	EXPECT_EQ(StaticLoadClass(UTestObject::StaticClass(), FString(u"/Game/Fake/Missing.Missing_C")), nullptr);
	EXPECT_TRUE(Log.Contains("Failed to load package '/Game/Fake/Missing'"));

	// The package loads and holds the class, but its parent is UTestSubobject, so the request for
	// a UTestObject class is refused.
	EXPECT_EQ(StaticLoadClass(UTestObject::StaticClass(), FString(u"/Game/Fake/BP_Other.BP_Other_C")), nullptr);
	EXPECT_TRUE(Log.Contains("BP_Other_C is not a child class of TestObject"));
}

TEST_F(Loading, DerivedClassBuildsThroughItsNativeParentAndTakesDefaults)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/Fake/BP_Defaults"));
	Package->AddToRoot();
	UClass* Class = NewDerivedClass(Package, FName("BP_Defaults_C"), UTestDerived::StaticClass());
	ASSERT_NE(Class, nullptr);
	EXPECT_FALSE(Class->IsNative());
	// A class made at run time takes its construction and reference handling from the native
	// parent. It adds no properties, so its property chain begins at the parent's first one.
	EXPECT_EQ(Class->ClassConstructor, UTestDerived::StaticClass()->ClassConstructor);
	EXPECT_EQ(Class->ClassAddReferencedObjects, UTestDerived::StaticClass()->ClassAddReferencedObjects);
	EXPECT_EQ(Class->ClassConfigName, UTestDerived::StaticClass()->ClassConfigName);
	EXPECT_EQ(Class->PropertyLink, UTestDerived::StaticClass()->PropertyLink);

	// The parent's default object, changed after it was built, is where the new default object's values come from.
	UTestDerived* ParentDefault = UTestDerived::StaticClass()->GetDefaultObject<UTestDerived>();
	const int32 SavedIntValue = ParentDefault->IntValue;
	ParentDefault->IntValue = 9;
	// This request builds the default object while the parent's still holds 9. The parent's own
	// value is restored before any assertion can leave the test, as other tests share that object.
	UTestDerived* Default = Class->GetDefaultObject<UTestDerived>();
	ParentDefault->IntValue = SavedIntValue;
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Default->IntValue, 9);

	// What content sets on the default object and its subobject reaches every instance.
	Default->DerivedValue = 42;
	Default->Ref = Package;
	Default->Sub->Value = 7.f;
	UTestDerived* Instance = NewObject<UTestDerived>(GetTransientPackage(), Class);
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetClass(), Class);
	EXPECT_EQ(Instance->DerivedValue, 42);
	EXPECT_EQ(Instance->Ref, Package);
	ASSERT_NE(Instance->Sub, nullptr);
	// The subobject is duplicated for each owner: the instance has its own, carrying the 7 set on
	// the default object's. Ref, which is no subobject, keeps pointing at the same package.
	EXPECT_NE(Instance->Sub, Default->Sub);
	EXPECT_EQ(Instance->Sub->GetOuter(), Instance);
	EXPECT_EQ(Instance->Sub->Value, 7.f);
	EXPECT_TRUE(Instance->bPostInitCalled);

	TArray<UObject*> Walked;
	GetObjectsOfClass(UTestDerived::StaticClass(), Walked);
	EXPECT_TRUE(Walked.Contains(Instance));
}

TEST_F(Loading, ClassFinderLoadsRootsAndReports)
{
	// A bare package path gains its last part plus _C as object name; a path that already names an
	// object stays as it is.
	EXPECT_EQ(ConstructorHelpers::GetBlueprintClassPath(TEXT("/Game/A/B")).ToUtf8(), "/Game/A/B.B_C");
	EXPECT_EQ(ConstructorHelpers::GetBlueprintClassPath(TEXT("/Game/A/B.B_C")).ToUtf8(), "/Game/A/B.B_C");

	FLogCapture Log;
	// Must be set before the object is made, since the lookup happens during construction.
	GFinderPath = TEXT("/Game/Fake/BP_Found");
	UTestFinderUser* User = NewObject<UTestFinderUser>();
	ASSERT_NE(User->FoundClass, nullptr);
	EXPECT_EQ(User->FoundClass->GetName().ToUtf8(), "BP_Found_C");
	EXPECT_TRUE(User->FoundClass->IsRooted());

	GFinderPath = TEXT("/Game/Fake/Missing");
	EXPECT_EQ(NewObject<UTestFinderUser>()->FoundClass, nullptr);
	EXPECT_TRUE(Log.Contains("CDO Constructor (TestFinderUser): Failed to find /Game/Fake/Missing.Missing_C\n"));

	// Two messages are expected: the refusal by the class check, then the finder's own report with
	// the completed path.
	GFinderPath = TEXT("/Game/Fake/BP_Other");
	EXPECT_EQ(NewObject<UTestFinderUser>()->FoundClass, nullptr);
	EXPECT_TRUE(Log.Contains("BP_Other_C is not a child class of TestObject"));
	EXPECT_TRUE(Log.Contains("CDO Constructor (TestFinderUser): Failed to find /Game/Fake/BP_Other.BP_Other_C\n"));
	GFinderPath = nullptr;
}

TEST(LoadingDeathTest, ClassFinderOnlyInsideConstructors)
{
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	EXPECT_DEATH(ConstructorHelpers::FClassFinder<UTestObject>(TEXT("/Game/Fake/BP_Found")),
		HasSubstr("FObjectFinders can't be used outside of constructors to find /Game/Fake/BP_Found"));
}

TEST(LoadingWithoutLoader, NothingCanBeLoaded)
{
	FLogCapture Log;
	EXPECT_EQ(LoadPackage(FString(u"/Game/Anything")), nullptr);
	EXPECT_EQ(StaticLoadObject(UObject::StaticClass(), FString(u"/Game/Anything.Thing")), nullptr);
	EXPECT_TRUE(Log.Contains("no content loader"));
}
