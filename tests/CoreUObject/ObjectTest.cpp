/*
 * Follows single objects through creation, naming, lookup, default objects and subobjects, casts
 * and the misuse that ends the process. Tests that look objects up by name create them in packages
 * of their own, so names from other tests do not interfere. No object here is rooted, so the
 * checks count on no garbage collection between creation and last use. The initializer tests show
 * the state that construction relies on: one current initializer, present only while an object is
 * being built.
 */
#include "CoreTesting.h"
#include "TestClasses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

TEST(Objects, NewObjectRecordsClassOuterNameAndFlagsBeforeTheConstructorRuns)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/ObjectsTest"));
	UTestObject* Object = NewObject<UTestObject>(Package, UTestObject::StaticClass(), FName("Named"), RF_Transient);
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetClass(), UTestObject::StaticClass());
	EXPECT_EQ(Object->GetOuter(), Package);
	EXPECT_EQ(Object->GetFName(), FName("Named"));
	// An exact comparison, so any extra flag left over from construction would fail it.
	EXPECT_EQ(Object->GetFlags(), RF_Transient);
	EXPECT_EQ(Object->GetOutermost(), Package);
	EXPECT_EQ(Object->GetPathName().ToUtf8(), "/Game/ObjectsTest.Named");
	EXPECT_EQ(Object->GetFullName().ToUtf8(), "TestObject /Game/ObjectsTest.Named");
	// The unique ID is the object's slot index in the global object array.
	EXPECT_EQ(GUObjectArray.IndexToObject(Object->GetUniqueID())->Object, Object);
	// Member defaults and PostInitProperties ran after the object system's fields were set.
	EXPECT_EQ(Object->IntValue, 5);
	EXPECT_TRUE(Object->bPostInitCalled);
	EXPECT_EQ(StaticFindObjectFast(UTestObject::StaticClass(), Package, FName("Named")), Object);
	EXPECT_EQ(StaticFindObject(UTestObject::StaticClass(), FString(u"/Game/ObjectsTest.Named")), Object);
}

TEST(Objects, LookupsFilterByOuterClassAndFlags)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/LookupTest"));
	UTestObject* Object = NewObject<UTestObject>(Package, UTestObject::StaticClass(), FName("Looked"), RF_Public);
	const FName Name("Looked");
	EXPECT_EQ(StaticFindObjectFast(UObject::StaticClass(), Package, Name), Object);
	// The fourth argument asks for the exact class; the object is a UTestObject, so a search for
	// UObject itself misses it.
	EXPECT_EQ(StaticFindObjectFast(UObject::StaticClass(), Package, Name, true), nullptr);
	EXPECT_EQ(StaticFindObjectFast(UTestDerived::StaticClass(), Package, Name), nullptr);
	// A null outer means top-level objects only, and this one lies in a package. The next line
	// searches any package and finds it.
	EXPECT_EQ(StaticFindObjectFast(UTestObject::StaticClass(), nullptr, Name), nullptr);
	EXPECT_EQ(StaticFindObjectFast(UTestObject::StaticClass(), nullptr, Name, false, true), Object);
	// The last argument excludes objects that have one of these flags, and this one was created
	// with RF_Public.
	EXPECT_EQ(StaticFindObjectFast(UTestObject::StaticClass(), Package, Name, false, false, RF_Public), nullptr);
	EXPECT_EQ(StaticFindObject(UTestObject::StaticClass(), FString(u"/Game/LookupTest.Missing")), nullptr);
	// The name exists, but in another package: an outer that cannot be resolved does not fall back
	// to a search by name alone.
	EXPECT_EQ(StaticFindObject(UTestObject::StaticClass(), FString(u"/Game/Nowhere.Looked")), nullptr);
}

TEST(Objects, ObjectsWithoutANameGetOneFromTheirClass)
{
	UTestObject* First = NewObject<UTestObject>();
	UTestObject* Second = NewObject<UTestObject>();
	const std::string FirstName = First->GetName().ToUtf8();
	// rfind with position 0 tests for a prefix. The number after it is left open, as it depends on
	// what was created before.
	EXPECT_EQ(FirstName.rfind("TestObject_", 0), 0u);
	EXPECT_NE(First->GetFName(), Second->GetFName());
}

TEST(Objects, DefaultObjectIsCreatedOnceWithItsClassesName)
{
	UClass* Class = UTestDerived::StaticClass();
	UObject* Default = Class->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Class->GetDefaultObject(), Default);
	EXPECT_EQ(Default->GetName().ToUtf8(), "Default__TestDerived");
	// The default object sits beside its class in the package, not inside the class.
	EXPECT_EQ(Default->GetOuter(), Class->GetOuter());
	EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_Public | RF_ArchetypeObject));
	EXPECT_TRUE(Default->IsTemplate());
}

TEST(Objects, DefaultSubobjectsBelongToTheirOwner)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	ASSERT_NE(Object->Sub, nullptr);
	EXPECT_EQ(Object->Sub->GetOuter(), Object);
	EXPECT_EQ(Object->Sub->GetFName(), FName("Sub"));
	EXPECT_TRUE(Object->Sub->HasAnyFlags(RF_DefaultSubObject));
	// Only the subobject of a default object is itself a template; the one in an ordinary instance
	// must lack the archetype flag, as the two checks on Default's Sub show by contrast.
	EXPECT_FALSE(Object->Sub->HasAnyFlags(RF_ArchetypeObject));
	EXPECT_EQ(Object->GetDefaultSubobjectByName(FName("Sub")), Object->Sub);
	EXPECT_EQ(Object->GetDefaultSubobjectByName(FName("Other")), nullptr);

	const UTestDerived* Default = UTestDerived::StaticClass()->GetDefaultObject<UTestDerived>();
	ASSERT_NE(Default->Sub, nullptr);
	EXPECT_NE(Default->Sub, Object->Sub);
	EXPECT_TRUE(Default->Sub->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject));
}

TEST(Objects, IsAAndCastFollowTheClassHierarchy)
{
	UTestDerived* Derived = NewObject<UTestDerived>();
	UObject* AsObject = Derived;
	EXPECT_TRUE(Derived->IsA<UTestObject>());
	EXPECT_TRUE(Derived->IsA(UObject::StaticClass()));
	EXPECT_FALSE(Derived->IsA<UTestSubobject>());
	EXPECT_EQ(Cast<UTestObject>(AsObject), Derived);
	EXPECT_EQ(Cast<UTestSubobject>(AsObject), nullptr);
	// Cast passes null through, whereas CastChecked ends the process on it. The static_cast gives
	// the template a source type to deduce.
	EXPECT_EQ(Cast<UTestObject>(static_cast<UObject*>(nullptr)), nullptr);
	EXPECT_EQ(CastChecked<UTestObject>(AsObject), Derived);
	EXPECT_TRUE(IsChildOfClass<UTestObject>(UTestDerived::StaticClass()));
	EXPECT_FALSE(IsChildOfClass<UTestDerived>(UTestObject::StaticClass()));
}

TEST(Objects, ClassTestsFollowASuperClassChangedAfterUse)
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/Test/Reparented"));
	UClass* Child = NewDerivedClass(Package, FName("Child_C"), UTestDerived::StaticClass());
	UClass* Grandchild = NewDerivedClass(Package, FName("Grandchild_C"), Child);
	// Asked before the change, so that an ancestry answer remembered from here would be caught as
	// stale below.
	EXPECT_TRUE(Grandchild->IsChildOf(UTestObject::StaticClass()));
	EXPECT_FALSE(Grandchild->IsChildOf(UTestSubobject::StaticClass()));

	// Only the child changes; the grandchild's answer must change with it.
	Child->SetSuperStruct(UTestSubobject::StaticClass());
	EXPECT_FALSE(Grandchild->IsChildOf(UTestObject::StaticClass()));
	EXPECT_TRUE(Grandchild->IsChildOf(UTestSubobject::StaticClass()));
	EXPECT_TRUE(Grandchild->IsChildOf(Child));
	// A class counts as its own child, but the relation does not run from parent to child, and
	// null is nobody's parent.
	EXPECT_TRUE(Grandchild->IsChildOf(Grandchild));
	EXPECT_FALSE(Child->IsChildOf(Grandchild));
	EXPECT_FALSE(Child->IsChildOf(nullptr));
	// Restores the parent whose constructor the class was created with.
	Child->SetSuperStruct(UTestDerived::StaticClass());
}

TEST(Objects, AllocationFailureYieldsNoObject)
{
	const int32 Before = GUObjectArray.GetObjectCount();
	// Set just before the call, so that the failure hits this object's creation. The unchanged
	// count then shows that no slot in the object array stayed occupied.
	FMemoryTesting::FailNextAllocations(1);
	EXPECT_EQ(NewObject<UTestObject>(), nullptr);
	EXPECT_EQ(GUObjectArray.GetObjectCount(), Before);
}

TEST(Objects, InitializerIsCurrentOnlyDuringConstruction)
{
	EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
	{
		FObjectInitializer Outer;
		EXPECT_EQ(FObjectInitializer::GetCurrent(), &Outer);
		{
			// Initializers nest like a stack: a new one becomes current, and its destruction
			// brings back the one before, as happens when a constructor creates another object.
			FObjectInitializer Inner;
			EXPECT_EQ(&FObjectInitializer::Get(), &Inner);
		}
		EXPECT_EQ(FObjectInitializer::GetCurrent(), &Outer);
	}
	EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
}

TEST(ObjectsDeathTest, MisuseEndsTheProcess)
{
	// In this style each death test starts the program anew and runs this test up to the statement
	// under test, so the child process makes its own Object.
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	UTestObject* Object = NewObject<UTestObject>();
	EXPECT_DEATH(CastChecked<UTestDerived>(static_cast<UObject*>(nullptr)), HasSubstr("Cast of nullptr to Class /Script/CoreUObjectTests.TestDerived failed"));
	// Only the start of the generated name is matched, since its number varies.
	EXPECT_DEATH(CastChecked<UTestDerived>(static_cast<UObject*>(Object)), HasSubstr("Cast of TestObject TestObject_"));
	EXPECT_DEATH(FObjectInitializer::Get(), HasSubstr("FObjectInitializer::Get() can only be used inside an object's constructor"));
	EXPECT_DEATH(NewObject<UTestAbstract>(), HasSubstr("CLASS_Abstract"));
	// Outside a constructor there is no current initializer, so the call dies in
	// FObjectInitializer::Get().
	EXPECT_DEATH(Object->CreateDefaultSubobject<UTestSubobject>(TEXT("Late")), HasSubstr("FObjectInitializer::Get()"));
}
