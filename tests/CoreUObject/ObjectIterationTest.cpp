#include "TestClasses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::ElementsAreArray;

namespace
{
	class ObjectIteration : public testing::Test
	{
	protected:
		void SetUp() override { CollectGarbage(); }
		void TearDown() override
		{
			for (UObject* Object : Made)
			{
				if (Object->IsRooted())
				{
					Object->RemoveFromRoot();
				}
			}
			CollectGarbage();
		}

		template <typename T>
		T* Make()
		{
			T* Object = NewObject<T>();
			Object->AddToRoot();
			Made.push_back(Object);
			return Object;
		}

		// The walk in place, checked against the list that GetObjectsOfClass builds.
		static std::vector<UObject*> Walk(UClass* Class, bool bIncludeDerived = true, EObjectFlags ExclusionFlags = RF_ClassDefaultObject)
		{
			std::vector<UObject*> Visited;
			ForEachObjectOfClass(Class, [&Visited](UObject* Object) { Visited.push_back(Object); }, bIncludeDerived, ExclusionFlags);
			TArray<UObject*> Found;
			GetObjectsOfClass(Class, Found, bIncludeDerived, ExclusionFlags);
			EXPECT_THAT(Visited, ElementsAreArray(Found.begin(), Found.end()));
			return Visited;
		}

		static std::vector<UObject*> InArrayOrder(std::vector<UObject*> Objects)
		{
			std::sort(Objects.begin(), Objects.end(), [](const UObject* A, const UObject* B) { return A->GetUniqueID() < B->GetUniqueID(); });
			return Objects;
		}

		std::vector<UObject*> Made;
	};
}

TEST_F(ObjectIteration, WalkListsTheClassAndItsSubclassesInObjectArrayOrder)
{
	UTestObject* First = Make<UTestObject>();
	UTestDerived* Second = Make<UTestDerived>();
	UTestObject* Third = Make<UTestObject>();
	EXPECT_THAT(Walk(UTestObject::StaticClass()), ElementsAreArray(InArrayOrder({First, Second, Third})));
	EXPECT_THAT(Walk(UTestObject::StaticClass(), false), ElementsAreArray(InArrayOrder({First, Third})));
	EXPECT_THAT(Walk(UTestDerived::StaticClass()), ElementsAreArray({static_cast<UObject*>(Second)}));
}

TEST_F(ObjectIteration, ReusedSlotsKeepTheWalkInArrayOrderNotCreationOrder)
{
	UTestObject* First = Make<UTestObject>();
	UTestObject* Doomed = Make<UTestObject>();
	UTestObject* Last = Make<UTestObject>();
	const int32 FreedSlot = Doomed->GetUniqueID();
	Doomed->RemoveFromRoot();
	std::erase(Made, Doomed);
	CollectGarbage();
	UTestDerived* Newcomer = Make<UTestDerived>();
	ASSERT_EQ(Newcomer->GetUniqueID(), FreedSlot);
	EXPECT_THAT(Walk(UTestObject::StaticClass()), ElementsAreArray(InArrayOrder({First, Newcomer, Last})));
}

TEST_F(ObjectIteration, WalkSkipsDefaultObjectsAndUnreachableButVisitsPendingKill)
{
	UTestObject* Alive = Make<UTestObject>();
	UTestObject* Dying = Make<UTestObject>();
	UTestObject* Dropped = Make<UTestObject>();
	UObject* Default = UTestObject::StaticClass()->GetDefaultObject();

	Dying->MarkPendingKill();
	EXPECT_THAT(Walk(UTestObject::StaticClass(), false), ElementsAreArray(InArrayOrder({Alive, Dying, Dropped})));
	const std::vector<UObject*> WithDefaults = Walk(UTestObject::StaticClass(), false, RF_NoFlags);
	EXPECT_NE(std::find(WithDefaults.begin(), WithDefaults.end(), Default), WithDefaults.end());

	Dropped->RemoveFromRoot();
	MarkUnreachableObjects();
	EXPECT_THAT(Walk(UTestObject::StaticClass(), false), ElementsAreArray({static_cast<UObject*>(Alive)}));
	PurgeUnreachableObjects();
	std::erase(Made, Dying);
	std::erase(Made, Dropped);
	EXPECT_THAT(Walk(UTestObject::StaticClass(), false), ElementsAreArray({static_cast<UObject*>(Alive)}));
}

TEST_F(ObjectIteration, WalkIsASnapshot)
{
	UTestObject* Existing = Make<UTestObject>();
	TArray<UObject*> Found;
	GetObjectsOfClass(UTestObject::StaticClass(), Found);
	Make<UTestObject>();
	ASSERT_EQ(Found.Num(), 1);
	EXPECT_EQ(Found[0], Existing);
}

TEST_F(ObjectIteration, AWalkOverManyClassesMergesThemIntoObjectArrayOrder)
{
	// More classes with instances than the walk keeps cursors for inline.
	Make<UTestObject>();
	Make<UTestSubobject>();
	Make<UTestDerived>();
	Make<UTestBoolObject>();
	Make<UTestHolder>();
	Make<UTestFinderUser>();
	Make<UTestObject>();
	std::vector<UObject*> Expected;
	for (int32 Slot = 0; Slot < GUObjectArray.Num(); ++Slot)
	{
		UObject* Object = GUObjectArray.IndexToObject(Slot)->Object;
		if (Object && !Object->HasAnyFlags(RF_ClassDefaultObject))
		{
			Expected.push_back(Object);
		}
	}
	EXPECT_THAT(Walk(UObject::StaticClass()), ElementsAreArray(Expected));
}

TEST_F(ObjectIteration, AWalkVisitsWhatItsClassHeldWhenItBegan)
{
	UTestObject* Early = Make<UTestObject>();
	const std::vector<UObject*> Originals{Make<UTestObject>(), Make<UTestObject>(), Make<UTestObject>()};
	// A freed slot just before the walk's objects, which a new object may take.
	Early->RemoveFromRoot();
	std::erase(Made, Early);
	CollectGarbage();

	// The first walk reads one list, since the subclass holds only its
	// default object; the second reads one without subclasses; the third
	// merges two, since the walks before it made subclass instances.
	for (const bool bIncludeDerived : {true, false, true})
	{
		TArray<UObject*> AtStart;
		GetObjectsOfClass(UTestObject::StaticClass(), AtStart, bIncludeDerived);
		std::vector<UObject*> Visited;
		ForEachObjectOfClass(UTestObject::StaticClass(), [&](UObject* Object)
		{
			Visited.push_back(Object);
			Make<UTestDerived>();
			Make<UTestObject>();
			Object->MarkPendingKill();
		}, bIncludeDerived);
		EXPECT_THAT(Visited, ElementsAreArray(AtStart.begin(), AtStart.end())) << bIncludeDerived;
		EXPECT_THAT(Visited, testing::IsSupersetOf(Originals)) << bIncludeDerived;
	}
}
