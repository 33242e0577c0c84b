/*
 * Checks how native classes come into being: construct functions run first, bases before derived
 * classes, and default objects follow. The early tests read GRegistrationEvents, a log of
 * "Construct:" and "Default:" entries in the order they happened, and inspect the classes that
 * resulted. Later tests complete or register classes by hand, to see each step apart from the
 * others. Such a step cannot be undone, so each of these tests has a class of its own and starts
 * from one not yet registered.
 */
#include "TestClasses.h"

#include "UObject/NativeClassRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::ElementsAre;

namespace
{
	// Keeps the recorded order, so callers can compare sequences and not just contents.
	std::vector<std::string> EventsOfKind(const std::string& Prefix)
	{
		std::vector<std::string> Matching;
		std::copy_if(GRegistrationEvents.begin(), GRegistrationEvents.end(), std::back_inserter(Matching),
			[&](const std::string& Event) { return Event.rfind(Prefix, 0) == 0; });
		return Matching;
	}
}

// The list is exact: a construct function that ran twice, once for a derived class and again for
// its own sake, would show as a second entry.
TEST(Registration, ConstructFunctionsRunOnceInQueueOrderWithBasesFirst)
{
	// TestDerived is queued first; its construct function completes its base before itself.
	EXPECT_THAT(EventsOfKind("Construct:"), ElementsAre("Construct:TestObject", "Construct:TestDerived", "Construct:TestSubobject", "Construct:TestBoolObject",
		"Construct:TestHolder", "Construct:TestFinderUser", "Construct:TestAbstract"));
}

TEST(Registration, DefaultObjectsAreCreatedAfterAllConstructFunctions)
{
	const auto IsDefault = [](const std::string& Event) { return Event.rfind("Default:", 0) == 0; };
	const auto FirstDefault = std::find_if(GRegistrationEvents.begin(), GRegistrationEvents.end(), IsDefault);
	// Without this check the next one would pass on an empty range when no default object was
	// recorded at all.
	ASSERT_NE(FirstDefault, GRegistrationEvents.end());
	// Looking at the tail is enough: a construct event after the first default object would mean
	// that the two phases overlap.
	EXPECT_TRUE(std::none_of(FirstDefault, GRegistrationEvents.end(), [](const std::string& Event) { return Event.rfind("Construct:", 0) == 0; }));
	// In construct order: the derived class's default object needs its base's first, which already exists.
	EXPECT_THAT(EventsOfKind("Default:Test"), ElementsAre("Default:TestObject", "Default:TestDerived", "Default:TestSubobject"));
	// Passing false asks for the object without creating it, so a non-null result shows that
	// startup made one, even for an abstract class.
	EXPECT_NE(UTestAbstract::StaticClass()->GetDefaultObject(false), nullptr);
}

TEST(Registration, ClassesLiveInTheirCompiledInPackages)
{
	UPackage* TestPackage = FindPackage(nullptr, TEXT("/Script/CoreUObjectTests"));
	UPackage* EnginePackage = FindPackage(nullptr, TEXT("/Script/CoreUObject"));
	ASSERT_NE(TestPackage, nullptr);
	ASSERT_NE(EnginePackage, nullptr);
	EXPECT_TRUE(TestPackage->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_TRUE(EnginePackage->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_TRUE(TestPackage->IsRooted());

	struct FCase
	{
		UClass* Class;
		UPackage* Package;
		const char* Name;
	};
	const FCase Cases[] = {
		{UTestObject::StaticClass(), TestPackage, "TestObject"},
		{UTestDerived::StaticClass(), TestPackage, "TestDerived"},
		{UObject::StaticClass(), EnginePackage, "Object"},
		{UClass::StaticClass(), EnginePackage, "Class"},
		{UPackage::StaticClass(), EnginePackage, "Package"},
		{UBoolProperty::StaticClass(), EnginePackage, "BoolProperty"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.Class->GetName().ToUtf8(), Case.Name);
		EXPECT_EQ(Case.Class->GetOuter(), Case.Package);
		// Holds for UClass as well, which is among the cases and is its own class.
		EXPECT_EQ(Case.Class->GetClass(), UClass::StaticClass());
		EXPECT_TRUE(Case.Class->IsRooted());
		EXPECT_TRUE(Case.Class->HasAllClassFlags(CLASS_Native | CLASS_Constructed));
		// The lookup goes by package and name, so it also shows that registration entered the
		// class where searches find it.
		EXPECT_EQ(StaticFindObjectFast(UClass::StaticClass(), Case.Package, FName(Case.Name)), Case.Class);
	}
	EXPECT_EQ(TestPackage->GetClass(), UPackage::StaticClass());
}

TEST(Registration, ClassHierarchyComesFromTheGetters)
{
	// UObject is the root, so its parent is null, while its ClassWithin refers back to itself.
	// UTestDerived has the same ClassWithin, which leaves its outer unrestricted.
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	EXPECT_EQ(UObject::StaticClass()->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(UClass::StaticClass()->GetSuperClass(), UStruct::StaticClass());
	EXPECT_EQ(UTestDerived::StaticClass()->GetSuperClass(), UTestObject::StaticClass());
	EXPECT_EQ(UTestDerived::StaticClass()->ClassWithin, UObject::StaticClass());
	const std::vector<UClass*>& Derived = UTestObject::StaticClass()->GetDerivedClasses();
	EXPECT_NE(std::find(Derived.begin(), Derived.end(), UTestDerived::StaticClass()), Derived.end());
	EXPECT_EQ(UTestObject::StaticClass()->ClassConfigName, FName("Engine"));
	// Must match the C++ type, since instances are allocated from this size.
	EXPECT_EQ(UTestObject::StaticClass()->GetPropertiesSize(), static_cast<int32>(sizeof(UTestObject)));
}

TEST(Registration, ConstructFunctionCalledAgainReturnsTheSameClassWithoutNewProperties)
{
	UClass* Class = UTestObject::StaticClass();
	UField* const FirstChild = Class->Children;
	// Startup has already run this function, so a further call has to hand back the finished class
	// and leave its field list alone.
	EXPECT_EQ(Construct_UClass_UTestObject(), Class);
	EXPECT_EQ(Class->Children, FirstChild);
}

TEST(Registration, CompletingANativeClassRegistersItAndAddsFlagsPropertiesAndTypeInfoOnce)
{
	UClass* Class = UTestLateObject::StaticClass();
	// The getter has made the class object, but its own class pointer stays null until
	// registration. This can hold only once per process, so the test cannot be repeated in the
	// same run.
	ASSERT_EQ(Class->GetClass(), nullptr);
	// The class keeps the pointer, as the address check below shows, so the type info must live as
	// long as the class does: hence static.
	static const TCppClassTypeInfo<UTestLateObject> TypeInfo;
	const FAddNativeProperties AddValue = [](UClass* Outer)
	{
		NewNativeProperty<UIntProperty>(Outer, TEXT("Value"), STRUCT_OFFSET(UTestLateObject, Value), CPF_Edit);
	};
	EXPECT_EQ(CompleteNativeClass(Class, CLASS_NotPlaceable, AddValue, TypeInfo), Class);
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetOuter(), FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")));
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Intrinsic | CLASS_Native | CLASS_Constructed | CLASS_NotPlaceable));
	EXPECT_EQ(Class->GetCppTypeInfo(), &TypeInfo);
	ASSERT_NE(Class->PropertyLink, nullptr);
	EXPECT_EQ(Class->PropertyLink->GetName().ToUtf8(), "Value");

	UField* const OnlyChild = Class->Children;
	// Passes a different flag on purpose: had the second call applied its arguments,
	// CLASS_Abstract would appear below.
	CompleteNativeClass(Class, CLASS_Abstract, AddValue, TypeInfo);
	EXPECT_EQ(Class->Children, OnlyChild);
	// An unchanged head together with a null Next rules out a second property at either end of the
	// list.
	EXPECT_EQ(OnlyChild->Next, nullptr);
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
}

TEST(Registration, AClassAlreadyMarkedConstructedIsOnlyRegistered)
{
	UClass* Class = UTestPreconstructed::StaticClass();
	// Set by hand before completion, to make the class look finished while it is still
	// unregistered.
	Class->ClassFlags = Class->ClassFlags | CLASS_Constructed;
	static const TCppClassTypeInfo<UTestPreconstructed> TypeInfo;
	const FAddNativeProperties AddValue = [](UClass* Outer)
	{
		NewNativeProperty<UIntProperty>(Outer, TEXT("Value"), STRUCT_OFFSET(UTestPreconstructed, Value), CPF_Edit);
	};
	EXPECT_EQ(CompleteNativeClass(Class, CLASS_NotPlaceable, AddValue, TypeInfo), Class);
	// Registration still happened, since the outer is set. The missing CLASS_Native below shows
	// that this flag comes from the completion step that was skipped, not from registration.
	EXPECT_EQ(Class->GetOuter(), FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native | CLASS_NotPlaceable));
	EXPECT_EQ(Class->Children, nullptr);
	EXPECT_EQ(Class->PropertyLink, nullptr);
	EXPECT_EQ(Class->GetCppTypeInfo(), nullptr);
}

TEST(Registration, ClassGetterCalledDuringItsOwnConstructionReturnsTheClassUnderConstruction)
{
	// Must come first: this call builds the class, and the global compared below is filled while
	// that is going on.
	UClass* Class = UTestReentrant::StaticClass();
	EXPECT_EQ(GReentrantClassSeen, Class);
	EXPECT_EQ(UTestReentrant::StaticClass(), Class);
	// Not registered yet: nothing queued it before this test asked for it.
	EXPECT_EQ(Class->GetClass(), nullptr);
	// Works off the registrations that are pending, which now include this class. Forcing
	// registration again afterwards must leave its package unchanged.
	ProcessNewlyLoadedUObjects();
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetOuter(), FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")));
	ForceObjectRegistration(Class);
	EXPECT_EQ(Class->GetOuter(), FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")));
}

TEST(Registration, TypeInfoIsRequired)
{
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	// A plain string is matched as a regular expression here, unlike HasSubstr; this text has no
	// special characters, so it matches literally.
	EXPECT_DEATH(UTestObject::StaticClass()->SetCppTypeInfo(nullptr), "Assertion failed: InCppTypeInfo");
}
