/*
 * Checks what the collector keeps and frees, watching objects through weak references, which can
 * still be asked once the object is gone. An object survives when it is reached from a root, be it
 * through a property or as the outer of a reached object. Being pending kill overrides that: the
 * object is freed and references to it become null. A raw pointer may still be compared after its
 * object was freed, but must not be followed.
 */
#include "TestClasses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
	// Starts from a collected heap and leaves one behind, so that objects of
	// other tests neither keep nor lose anything here.
	class GarbageCollection : public testing::Test
	{
	protected:
		void SetUp() override { CollectGarbage(); }
		void TearDown() override
		{
			for (UObject* Object : Rooted)
			{
				// Unrooting has to come before the collection, or these objects would survive into
				// the next test.
				Object->RemoveFromRoot();
			}
			CollectGarbage();
		}

		template <typename T>
		T* NewRooted()
		{
			T* Object = NewObject<T>();
			// Without the root flag the next collection would free the object, as nothing refers
			// to it yet.
			Object->AddToRoot();
			Rooted.push_back(Object);
			return Object;
		}

		// These pointers keep nothing alive by themselves; they only tell TearDown what to unroot.
		std::vector<UObject*> Rooted;
	};
}

TEST_F(GarbageCollection, WeakReferenceSeesPendingKillThenCollectionThenSlotReuse)
{
	EXPECT_EQ(FWeakObjectPtr(nullptr).ObjectIndex, INDEX_NONE);
	EXPECT_EQ(FWeakObjectPtr(nullptr).ObjectSerialNumber, 0);

	UTestObject* Object = NewObject<UTestObject>();
	// Noted now, because the object cannot be asked once it is collected.
	const int32 Slot = Object->GetUniqueID();
	const FWeakObjectPtr Weak(Object);
	EXPECT_EQ(Weak.ObjectIndex, Slot);
	EXPECT_EQ(Weak.Resolve(), Object);

	Object->MarkPendingKill();
	EXPECT_TRUE(Object->IsPendingKill());
	EXPECT_EQ(Weak.Resolve(), nullptr);
	// Passing true accepts a pending-kill object as well, which stays in memory until the
	// collection.
	EXPECT_EQ(Weak.Resolve(true), Object);

	CollectGarbage();
	EXPECT_EQ(Weak.Resolve(true), nullptr);
	EXPECT_EQ(GUObjectArray.IndexToObject(Slot)->Object, nullptr);

	// The freed slot goes to the next object, under a new serial number.
	UTestObject* Successor = NewObject<UTestObject>();
	EXPECT_EQ(Successor->GetUniqueID(), Slot);
	// The slot is the same, but Weak holds the old serial number and so does not take the
	// successor for its own object.
	EXPECT_EQ(Weak.Resolve(true), nullptr);
	EXPECT_EQ(TWeakObjectPtr<UTestObject>(Successor).Get(), Successor);
}

TEST_F(GarbageCollection, UnreachableObjectIsSeenOnlyUntilPurged)
{
	UTestObject* Object = NewObject<UTestObject>();
	const FWeakObjectPtr Weak(Object);
	MarkUnreachableObjects();
	EXPECT_TRUE(Object->IsUnreachable());
	// Passing true does not help here: an unreachable object is withheld although it is not purged
	// yet.
	EXPECT_EQ(Weak.Resolve(true), nullptr);
	PurgeUnreachableObjects();
	EXPECT_EQ(GUObjectArray.IndexToObject(Weak.ObjectIndex)->Object, nullptr);
}

TEST_F(GarbageCollection, ReferencesKeepObjectsAndLoseThemWhenPendingKill)
{
	UTestObject* Root = NewRooted<UTestObject>();
	UTestHolder* Holder = NewObject<UTestHolder>();
	UTestObject* Kept = NewObject<UTestObject>();
	UTestObject* Killed = NewObject<UTestObject>();
	UTestDerived* WithSubobject = NewObject<UTestDerived>();
	// Only Root is rooted, so everything else lives through the chain from Root to Holder to the
	// entries of Held.
	Root->Ref = Holder;
	Holder->Held = {Kept, Killed, WithSubobject};
	Killed->MarkPendingKill();
	const FWeakObjectPtr WeakSub(WithSubobject->Sub);
	const FWeakObjectPtr WeakHolder(Holder);
	const FWeakObjectPtr WeakKept(Kept);

	CollectGarbage();
	EXPECT_EQ(WeakHolder.Resolve(), Holder);
	EXPECT_EQ(WeakKept.Resolve(), Kept);
	EXPECT_EQ(WeakSub.Resolve(), WithSubobject->Sub);
	// The entry is cleared in place and the array keeps its length, so index 2 below is still
	// WithSubobject.
	EXPECT_EQ(Holder->Held[1], nullptr);

	// Removes the last reference to WithSubobject, so its subobject has to go with it.
	Holder->Held[2] = nullptr;
	CollectGarbage();
	EXPECT_EQ(WeakSub.Resolve(true), nullptr);

	Holder->MarkPendingKill();
	CollectGarbage();
	EXPECT_EQ(Root->Ref, nullptr);
	EXPECT_EQ(WeakHolder.Resolve(true), nullptr);
	// Kept was never marked itself; it goes because Holder was its only link to the root.
	EXPECT_EQ(WeakKept.Resolve(true), nullptr);
}

TEST_F(GarbageCollection, ObjectsInsideAPendingKillObjectGoWithIt)
{
	UTestObject* Root = NewRooted<UTestObject>();
	UTestObject* Outer = NewObject<UTestObject>();
	UTestObject* Inner = NewObject<UTestObject>(Outer, UTestObject::StaticClass());
	// Root refers to the inner object alone, so only Inner's link to its outer can keep Outer
	// alive.
	Root->Ref = Inner;
	const FWeakObjectPtr WeakOuter(Outer);
	CollectGarbage();
	// Reaching the inner object keeps its outer.
	EXPECT_EQ(WeakOuter.Resolve(), Outer);

	Outer->MarkPendingKill();
	CollectGarbage();
	EXPECT_EQ(WeakOuter.Resolve(true), nullptr);
	// Inner was not marked, yet the reference to it is cleared, because it cannot outlive its
	// outer.
	EXPECT_EQ(Root->Ref, nullptr);
}

TEST_F(GarbageCollection, ClassesTheirDefaultObjectsAndPackagesSurvive)
{
	UClass* Class = UTestDerived::StaticClass();
	const UTestDerived* Default = Class->GetDefaultObject<UTestDerived>();
	const FWeakObjectPtr WeakDefault(Default);
	const FWeakObjectPtr WeakDefaultSub(Default->Sub);
	const FWeakObjectPtr WeakProperty(Class->PropertyLink);
	// The test roots nothing, so the class, its default object with its subobject, and its
	// properties have to last on their own.
	CollectGarbage();
	EXPECT_EQ(WeakDefault.Resolve(), Default);
	EXPECT_EQ(WeakDefaultSub.Resolve(), Default->Sub);
	EXPECT_EQ(WeakProperty.Resolve(), Class->PropertyLink);
	EXPECT_NE(FindPackage(nullptr, TEXT("/Script/CoreUObjectTests")), nullptr);
}
