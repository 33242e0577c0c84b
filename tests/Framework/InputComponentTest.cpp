/*
 * Checks what UInputComponent::AppendActionBinding does with the binding it is given and with
 * those already stored. One test runs a table of binding sequences, each through a new component,
 * and compares the bPaired flags left at the end. The other appends a single binding and then
 * changes the original, to show that the stored one stands on its own.
 */
#include "EngineMinimal.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	struct FBindingSpec
	{
		const char* ActionName;
		EInputEvent KeyEvent;
		// Seeds bPaired before the append, for states the table's appends would not reach by
		// themselves, such as a paired IE_Repeat.
		bool bAlreadyPaired = false;
	};

	struct FPairingCase
	{
		const char* Description;
		std::vector<FBindingSpec> Bindings;
		std::vector<bool> ExpectedPaired;
	};
}

TEST(InputComponentTest, AppendActionBindingPairsPressedAndReleasedBindingsOfOneAction)
{
	// A new binding looks back through the earlier ones. Press, press, release pairs all three,
	// because the release marks both presses. With release, paired repeat, press, the press
	// becomes paired on meeting the repeat and stops there, so the release stays unpaired.
	const FPairingCase Cases[] = {
		{ "a single press", { { "Attack", IE_Pressed } }, { false } },
		{ "press then release", { { "Attack", IE_Pressed }, { "Attack", IE_Released } }, { true, true } },
		{ "release then press", { { "Attack", IE_Released }, { "Attack", IE_Pressed } }, { true, true } },
		{ "two presses", { { "Attack", IE_Pressed }, { "Attack", IE_Pressed } }, { false, false } },
		{ "other action", { { "Attack", IE_Pressed }, { "Exit", IE_Released } }, { false, false } },
		{ "repeat is never paired", { { "Attack", IE_Pressed }, { "Attack", IE_Repeat } }, { false, false } },
		{ "release does not pair a repeat", { { "Attack", IE_Repeat }, { "Attack", IE_Released } }, { false, false } },
		{ "an earlier pair ends the walk", { { "Attack", IE_Pressed }, { "Attack", IE_Released }, { "Attack", IE_Pressed } }, { true, true, true } },
		{ "the walk goes on past a new pair",
			{ { "Attack", IE_Pressed }, { "Attack", IE_Pressed }, { "Attack", IE_Released } },
			{ true, true, true } },
		{ "a paired one stops the walk", { { "Attack", IE_Released }, { "Attack", IE_Repeat, true }, { "Attack", IE_Pressed } }, { false, true, true } },
	};
	for (const FPairingCase& Case : Cases)
	{
		UInputComponent* InputComponent = NewObject<UInputComponent>(GetTransientPackage());
		for (const FBindingSpec& Spec : Case.Bindings)
		{
			FInputActionBinding Binding(FName(Spec.ActionName), Spec.KeyEvent);
			Binding.bPaired = Spec.bAlreadyPaired;
			FInputActionBinding& Stored = InputComponent->AppendActionBinding(Binding);
			// The returned reference must be the stored element, not the argument, so that callers
			// can go on editing it.
			EXPECT_EQ(&Stored, &InputComponent->GetActionBinding(InputComponent->GetNumActionBindings() - 1)) << Case.Description;
		}
		// Ends the test on a mismatch, since the loop below also indexes ExpectedPaired, which
		// does no range check.
		ASSERT_EQ(InputComponent->GetNumActionBindings(), int32(Case.ExpectedPaired.size())) << Case.Description;
		for (int32 Index = 0; Index < InputComponent->GetNumActionBindings(); ++Index)
		{
			EXPECT_EQ(bool(InputComponent->GetActionBinding(Index).bPaired), Case.ExpectedPaired[Index]) << Case.Description << ", binding " << Index;
		}
	}
}

TEST(InputComponentTest, AppendedBindingKeepsItsFieldsAndItsOwnCopyOfTheHandler)
{
	struct FCounter
	{
		void Increment() { ++Count; }
		int32 Count = 0;
	};
	FCounter Counter;
	UInputComponent* InputComponent = NewObject<UInputComponent>(GetTransientPackage());
	FInputActionBinding Binding(FName("Exit"), IE_Released);
	Binding.bConsumeInput = false;
	Binding.bExecuteWhenPaused = true;
	Binding.ActionDelegate.GetDelegateForManualSet().BindRaw(&Counter, &FCounter::Increment);

	FInputActionBinding& Stored = InputComponent->AppendActionBinding(Binding);
	// With the original unbound, the Execute below can reach Counter only through the stored
	// delegate's own copy.
	Binding.ActionDelegate.GetDelegateForManualSet().Unbind();

	EXPECT_EQ(Stored.ActionName, FName("Exit"));
	EXPECT_EQ(Stored.KeyEvent, IE_Released);
	EXPECT_FALSE(Stored.bConsumeInput);
	EXPECT_TRUE(Stored.bExecuteWhenPaused);
	ASSERT_TRUE(Stored.ActionDelegate.IsBound());
	Stored.ActionDelegate.Execute(FKey(FName("Escape")));
	EXPECT_EQ(Counter.Count, 1);
}
