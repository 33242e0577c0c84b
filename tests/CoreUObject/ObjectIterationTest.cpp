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

namespace
{
	// What a walk should visit, read from the object array itself rather
	// than from the class lists the walk reads.
	std::vector<UObject*> ListedNow(const UClass* Class, bool bIncludeDerived, EObjectFlags ExclusionFlags)
	{
		std::vector<UObject*> Listed;
		for (int32 Slot = 0; Slot < GUObjectArray.Num(); ++Slot)
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Slot);
			UObject* Object = Item->Object;
			const EInternalObjectFlags Excluded = EInternalObjectFlags::Unreachable | EInternalObjectFlags::AsyncLoading;
			if (Object && (bIncludeDerived ? Object->IsA(Class) : Object->GetClass() == Class) && !Object->HasAnyFlags(ExclusionFlags) &&
				!(Item->Flags & Excluded))
			{
				Listed.push_back(Object);
			}
		}
		return Listed;
	}

	// Flags that only the loader or the collector would otherwise set or clear.
	void SetInternalFlag(const UObject* Object, EInternalObjectFlags Flag, bool bSet)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Object->GetUniqueID());
		Item->Flags = bSet ? Item->Flags | Flag : Item->Flags & ~Flag;
	}

	enum class EVisitorChange
	{
		None,
		MakeTestObject,
		// Of the test object's subclass, which in the first round holds only its default object.
		MakeSubclassObject,
		MakeUnrelatedObject,
		KillTheRest,
		NestedWalkThatMakes,
	};

	enum class EWhen
	{
		EveryVisit,
		FirstVisit,
		LastVisit,
	};
}

TEST_F(ObjectIteration, AWalkThatChangesTheListsVisitsWhatTheyHeldWhenItBegan)
{
	// Freed slots before and among the walk's objects, which new objects take first.
	std::vector<UTestObject*> Fixture;
	for (int32 Count = 0; Count < 6; ++Count)
	{
		Fixture.push_back(Make<UTestObject>());
	}
	for (UTestObject* Freed : {Fixture[0], Fixture[3]})
	{
		Freed->RemoveFromRoot();
		std::erase(Made, Freed);
	}
	// Unrelated classes, so that a walk of the whole object tree merges more
	// lists than it keeps cursors for inline.
	Make<UTestBoolObject>();
	Make<UTestHolder>();
	Make<UTestFinderUser>();
	Make<UTestSubobject>();
	CollectGarbage();
	// Still loading and first in its class's list: every walk leaves it out.
	SetInternalFlag(Fixture[1], EInternalObjectFlags::AsyncLoading, true);

	struct FWalkCase
	{
		const char* Name;
		UClass* Class;
		bool bIncludeDerived;
		EObjectFlags ExclusionFlags;
	};
	const FWalkCase WalkCases[] = {
		{"class and subclasses", UTestObject::StaticClass(), true, RF_ClassDefaultObject},
		{"class alone", UTestObject::StaticClass(), false, RF_ClassDefaultObject},
		{"with default objects", UTestObject::StaticClass(), true, RF_NoFlags},
		{"subclass with default object", UTestDerived::StaticClass(), true, RF_NoFlags},
		{"every object", UObject::StaticClass(), true, RF_ClassDefaultObject},
		{"every object and default object", UObject::StaticClass(), true, RF_NoFlags},
	};
	const EVisitorChange Changes[] = {EVisitorChange::None, EVisitorChange::MakeTestObject, EVisitorChange::MakeSubclassObject,
		EVisitorChange::MakeUnrelatedObject, EVisitorChange::KillTheRest, EVisitorChange::NestedWalkThatMakes};
	const EWhen Whens[] = {EWhen::EveryVisit, EWhen::FirstVisit, EWhen::LastVisit};

	// Run once with the subclass holding only its default object, and once
	// with an instance of it, so that a walk of the tree merges two lists.
	for (const bool bSubclassHasInstances : {false, true})
	{
		if (bSubclassHasInstances)
		{
			Make<UTestDerived>();
		}
		for (const FWalkCase& Case : WalkCases)
		{
			for (const EVisitorChange Change : Changes)
			{
				for (const EWhen When : Whens)
				{
					const std::vector<UObject*> AtStart = ListedNow(Case.Class, Case.bIncludeDerived, Case.ExclusionFlags);
					const size_t MadeBefore = Made.size();
					std::vector<UObject*> Visited;
					std::vector<UObject*> Killed;
					ForEachObjectOfClass(Case.Class, [&](UObject* Object)
					{
						Visited.push_back(Object);
						const bool bActs = When == EWhen::EveryVisit || (When == EWhen::FirstVisit && Visited.size() == 1) ||
							(When == EWhen::LastVisit && Object == AtStart.back());
						if (!bActs)
						{
							return;
						}
						switch (Change)
						{
						case EVisitorChange::None:
							break;
						case EVisitorChange::MakeTestObject:
							Make<UTestObject>();
							break;
						case EVisitorChange::MakeSubclassObject:
							Make<UTestDerived>();
							break;
						case EVisitorChange::MakeUnrelatedObject:
							Make<UTestBoolObject>();
							break;
						case EVisitorChange::KillTheRest:
							// Only the test's own objects: the engine's must survive the test.
							for (auto Later = std::find(AtStart.begin(), AtStart.end(), Object); Later != AtStart.end(); ++Later)
							{
								if (std::find(Made.begin(), Made.end(), *Later) != Made.end() && !(*Later)->IsPendingKill())
								{
									(*Later)->MarkPendingKill();
									Killed.push_back(*Later);
								}
							}
							break;
						case EVisitorChange::NestedWalkThatMakes:
						{
							const std::vector<UObject*> InnerAtStart = ListedNow(Case.Class, Case.bIncludeDerived, Case.ExclusionFlags);
							std::vector<UObject*> InnerVisited;
							ForEachObjectOfClass(Case.Class, [&](UObject* Inner)
							{
								InnerVisited.push_back(Inner);
								if (InnerVisited.size() == 1)
								{
									Make<UTestObject>();
								}
							}, Case.bIncludeDerived, Case.ExclusionFlags);
							EXPECT_EQ(InnerVisited, InnerAtStart) << Case.Name;
							break;
						}
						}
					}, Case.bIncludeDerived, Case.ExclusionFlags);
					EXPECT_EQ(Visited, AtStart) << Case.Name << ", change " << static_cast<int>(Change) << ", when " << static_cast<int>(When)
												<< (bSubclassHasInstances ? ", with subclass instances" : "");

					// The collector would take the killed objects, though rooted.
					for (UObject* Object : Killed)
					{
						SetInternalFlag(Object, EInternalObjectFlags::PendingKill, false);
					}
					// The objects this walk made are freed, so that the next walk's new objects take low slots again.
					for (size_t Index = MadeBefore; Index < Made.size(); ++Index)
					{
						Made[Index]->RemoveFromRoot();
					}
					Made.resize(MadeBefore);
					CollectGarbage();
				}
			}
		}
	}
	SetInternalFlag(Fixture[1], EInternalObjectFlags::AsyncLoading, false);
}
