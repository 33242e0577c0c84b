/*
 * Exercises delegates through a small counter object: binding, calling, copying, unbinding and the
 * two ways a delegate can end the process. The counter's total shows how many calls arrived, as
 * Bump returns nothing. A raw binding holds the counter's address, so the counter must be alive
 * whenever the delegate is executed.
 */
#include "CoreTesting.h"
#include "Delegates/Delegate.h"

#include <gtest/gtest.h>

namespace
{
	class FCounter
	{
	public:
		int32 Add(int32 Amount)
		{
			Total += Amount;
			return Total;
		}
		void Bump() { ++Total; }

		int32 Total = 0;
	};

	using FAddDelegate = TDelegate<int32(int32)>;
	using FSimpleDelegate = TDelegate<void()>;
}

TEST(Delegates, RawBindingCallsTheMemberOnItsObject)
{
	FCounter Counter;
	const FAddDelegate Delegate = FAddDelegate::CreateRaw(&Counter, &FCounter::Add);
	ASSERT_TRUE(Delegate.IsBound());
	// The total carries over between calls: 0 + 2 gives 2, then 2 + 3 gives 5.
	EXPECT_EQ(Delegate.Execute(2), 2);
	EXPECT_EQ(Delegate.Execute(3), 5);
	EXPECT_TRUE(Delegate.GetHandle().IsValid());
	EXPECT_EQ(Delegate.GetUObject(), nullptr);
	EXPECT_EQ(Delegate.GetInstance()->GetRawUserObject(), &Counter);
	EXPECT_EQ(Delegate.GetInstance()->GetType(), EDelegateInstanceType::RawMethod);
}

TEST(Delegates, CopyKeepsTheHandleAndTheBinding)
{
	FCounter Counter;
	const FSimpleDelegate Original = FSimpleDelegate::CreateRaw(&Counter, &FCounter::Bump);
	FSimpleDelegate Copy;
	Copy = Original;
	// Assignment carries the handle over, so the handle identifies the binding and not the
	// delegate variable.
	EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());
	EXPECT_TRUE(Copy.GetInstance()->IsSameFunction(*Original.GetInstance()));
	Copy.Execute();
	Original.Execute();
	EXPECT_EQ(Counter.Total, 2);

	// A second binding is a different delegate, though it calls the same member.
	const FSimpleDelegate Rebound = FSimpleDelegate::CreateRaw(&Counter, &FCounter::Bump);
	EXPECT_NE(Rebound.GetHandle(), Original.GetHandle());
}

TEST(Delegates, UnboundDelegateIsSafeOnlyThroughExecuteIfBound)
{
	FSimpleDelegate Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound());
	EXPECT_FALSE(Delegate.GetHandle().IsValid());

	FCounter Counter;
	Delegate.BindRaw(&Counter, &FCounter::Bump);
	EXPECT_TRUE(Delegate.ExecuteIfBound());
	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_EQ(Counter.Total, 1);

	FSimpleDelegate Empty;
	Delegate.BindRaw(&Counter, &FCounter::Bump);
	// Assigning an unbound delegate clears an existing binding, just as Unbind does.
	Delegate = Empty;
	EXPECT_FALSE(Delegate.IsBound());
}

TEST(DelegatesDeathTest, ExecutingAnUnboundDelegateEndsTheProcess)
{
	// This style runs the test program again for the child process instead of continuing in a
	// fork.
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	const FSimpleDelegate Delegate;
	EXPECT_DEATH(Delegate.Execute(), "Assertion failed: Bound != nullptr");
}

TEST(Delegates, NewIdCountsUpAndIsNeverZero)
{
	// Nothing else may take an id between these three calls: if First is 7, the others have to be
	// 8 and 9.
	const uint64 First = FDelegateHandle::NewId();
	const uint64 Second = FDelegateHandle::NewId();
	EXPECT_NE(First, 0u);
	EXPECT_EQ(Second, First + 1);
	EXPECT_EQ(FDelegateHandle(FDelegateHandle::GenerateNewHandle).GetId(), Second + 1);
}

TEST(Delegates, BindingFailsLoudlyWithoutMemory)
{
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	FCounter Counter;
	// The block runs in the child process, so the armed allocation failure cannot reach later
	// tests in this one.
	EXPECT_DEATH(
		{
			FMemoryTesting::FailNextAllocations(1);
			FSimpleDelegate::CreateRaw(&Counter, &FCounter::Bump);
		},
		"Assertion failed: Storage != nullptr");
}
