/*
 * Checks the player's input from two sides. The first group calls the set-up on a bare input
 * component and inspects the bindings and their delegates: order, flags, handles, and how they
 * behave when the character is marked for destruction and then collected. The second group logs a
 * player in and feeds keys and axes to the input, then runs frames so that the values travel
 * through the controller and the bindings to the handlers. Its checks read the results on the
 * character, the control rotation and the exit flag.
 */
#include "GameWorldFixture.h"
#include "quon/CharacterMethodDelegate.h"

#include <set>
#include <string>
#include <vector>

namespace
{
	// The order is part of what is tested, and other tests rely on it: index 2 is Fly and index 3
	// is Turn.
	const std::vector<std::string> BoundAxes = { "MoveForward", "MoveRight", "Fly", "Turn", "TurnRate", "LookUp", "LookUpRate" };

	// Digs out the delegate behind a binding. Callers check the result for null before they use
	// it.
	const IDelegateInstance* ActionInstance(const UInputComponent& Component, int32 Index)
	{
		return Component.GetActionBinding(Index).ActionDelegate.FuncDelegate.GetDelegateInstance();
	}

	const IDelegateInstance* AxisInstance(const UInputComponent& Component, int32 Index)
	{
		return Component.AxisBindings[Index].AxisDelegate.FuncDelegate.GetDelegateInstance();
	}
}

class PlayerInputTest : public GameWorldFixture
{
protected:
	// The component is created with the character as its outer but is not assigned to it, so the
	// tests look at its bindings without any keys being dispatched.
	UInputComponent* NewInputComponent(AquonCharacter* Owner) { return NewObject<UInputComponent>(Owner, UInputComponent::StaticClass(), FName("TestInput")); }
};

TEST_F(PlayerInputTest, SetupBindsTwoActionsOnPressAndSevenAxesInOrderToTheCharacter)
{
	AquonCharacter* Player = SpawnPlayer(FVector(0.f, 0.f, 96.f));
	UInputComponent* Component = NewInputComponent(Player);
	Player->SetupPlayerInput(Component);

	ASSERT_EQ(Component->GetNumActionBindings(), 2);
	const char* const Actions[] = { "Attack", "Exit" };
	// Collects the handle ids of actions and axes together; a shared id would make the set smaller
	// than 2 + 7 = 9.
	std::set<uint64> Handles;
	for (int32 Index = 0; Index < 2; ++Index)
	{
		const FInputActionBinding& Binding = Component->GetActionBinding(Index);
		EXPECT_EQ(Binding.ActionName, FName(Actions[Index]));
		EXPECT_EQ(Binding.KeyEvent, IE_Pressed);
		EXPECT_FALSE(Binding.bPaired);
		EXPECT_TRUE(Binding.bConsumeInput);
		EXPECT_FALSE(Binding.bExecuteWhenPaused);
		// Of the three delegate forms only the plain one may be bound; the forms with a key and by
		// name stay empty.
		EXPECT_EQ(Binding.ActionDelegate.FuncDelegateWithKey.GetDelegateInstance(), nullptr);
		EXPECT_FALSE(Binding.ActionDelegate.DynamicDelegate.IsBound());
		ASSERT_NE(ActionInstance(*Component, Index), nullptr);
		EXPECT_EQ(ActionInstance(*Component, Index)->GetUObject(), Player);
		Handles.insert(ActionInstance(*Component, Index)->GetHandle().GetId());
	}

	ASSERT_EQ(Component->AxisBindings.Num(), int32(BoundAxes.size()));
	for (int32 Index = 0; Index < Component->AxisBindings.Num(); ++Index)
	{
		const FInputAxisBinding& Binding = Component->AxisBindings[Index];
		EXPECT_EQ(Binding.AxisName, FName(BoundAxes[Index].c_str()));
		EXPECT_TRUE(Binding.bConsumeInput);
		EXPECT_FALSE(Binding.bExecuteWhenPaused);
		EXPECT_EQ(Binding.AxisValue, 0.f);
		EXPECT_FALSE(Binding.AxisDelegate.DynamicDelegate.IsBound());
		ASSERT_NE(AxisInstance(*Component, Index), nullptr);
		EXPECT_EQ(AxisInstance(*Component, Index)->GetUObject(), Player);
		EXPECT_EQ(AxisInstance(*Component, Index)->GetType(), EDelegateInstanceType::UObjectMethod);
		Handles.insert(AxisInstance(*Component, Index)->GetHandle().GetId());
	}
	EXPECT_EQ(Handles.size(), 9u) << "every binding has a handle of its own";
	// Id 0 belongs to a handle that was never made valid.
	EXPECT_EQ(Handles.count(0), 0u);

	// A second set-up only adds.
	Player->SetupPlayerInput(Component);
	EXPECT_EQ(Component->GetNumActionBindings(), 4);
	EXPECT_EQ(Component->AxisBindings.Num(), 14);
	// Index 7 is the first entry of the second pass, so new bindings go after the old ones and
	// replace none.
	EXPECT_EQ(Component->AxisBindings[7].AxisName, FName("MoveForward"));
}

TEST_F(PlayerInputTest, SetupWithoutAnInputComponentEndsTheProcess)
{
	// In this style the child process starts the test binary afresh instead of going on from a
	// fork, which matters when other threads may be running.
	testing::FLAGS_gtest_death_test_style = "threadsafe";
	AquonCharacter* Player = SpawnPlayer(FVector(0.f, 0.f, 96.f));
	// The call runs in the child, so the parent survives to compare the message. The pattern is a
	// regular expression, hence the escaped brackets and dot.
	EXPECT_DEATH(Player->SetupPlayerInput(nullptr), "Assertion failed: PlayerInputComponent \\[File:Source/quon/quonCharacter\\.cpp\\]");
}

TEST_F(PlayerInputTest, BindingDelegateHoldsTheCharacterWeakly)
{
	AquonCharacter* Player = SpawnPlayer(FVector(0.f, 0.f, 96.f));
	UInputComponent* Component = NewInputComponent(Player);
	Player->SetupPlayerInput(Component);
	// The casts are unchecked. They hold only as long as the set-up binds these two axes with this
	// delegate type and in this order.
	const auto* Fly = static_cast<const CharacterMethodDelegate<void(float)>*>(AxisInstance(*Component, 2));
	const auto* Turn = static_cast<const CharacterMethodDelegate<void(float)>*>(AxisInstance(*Component, 3));

	// The delegate is bound by method pointer, so it has no function name to report.
	EXPECT_EQ(Fly->GetFunctionName(), NAME_None);
	EXPECT_EQ(Fly->TryGetBoundFunctionName(), NAME_None);
	EXPECT_EQ(Fly->GetRawUserObject(), Player);
	EXPECT_TRUE(Fly->HasSameObject(Player));
	EXPECT_TRUE(Fly->IsSafeToExecute());
	EXPECT_FALSE(Fly->IsCompactable());
	// Two handlers of the same signature on the same object can still be told apart by their code
	// address.
	EXPECT_NE(Fly->GetBoundProgramCounter(), Turn->GetBoundProgramCounter());

	// Executing calls the handler on the character with the value unchanged.
	Fly->Execute(1.f);
	EXPECT_TRUE(Player->bIsFlying);
	// The result tells whether the call was made, not what the handler did: 0 ends the flight and
	// the call still reports true.
	EXPECT_TRUE(Fly->ExecuteIfSafe(0.f));
	EXPECT_FALSE(Player->bIsFlying);

	// A copy is the same function with the same handle; another handler is not.
	TDelegate<void(float)> Copy;
	Fly->CreateCopy(Copy);
	ASSERT_NE(Copy.GetInstance(), nullptr);
	EXPECT_EQ(Copy.GetHandle(), Fly->GetHandle());
	EXPECT_TRUE(Copy.GetInstance()->IsSameFunction(*Fly));
	EXPECT_FALSE(Turn->IsSameFunction(*Fly));

	// Pending kill: no longer safe to call, but not compactable while the object still exists.
	Player->MarkPendingKill();
	EXPECT_FALSE(Fly->IsSafeToExecute());
	// The object still exists in memory, but the weak reference already hides it from callers.
	EXPECT_EQ(Fly->GetUObject(), nullptr);
	EXPECT_FALSE(Fly->IsCompactable());
	Player->bIsFlying = false;
	// A value of 1 would start flight, so the unchanged flag shows that the handler was not
	// reached.
	EXPECT_FALSE(Fly->ExecuteIfSafe(1.f));
	EXPECT_FALSE(Player->bIsFlying);

	// Once collected, the copy is all that is left, and it is compactable.
	CollectGarbage();
	// Only the copy is used from here on. Fly points into a binding of a component that belonged
	// to the collected character, and Player is no longer valid either.
	EXPECT_TRUE(Copy.GetInstance()->IsCompactable());
	EXPECT_FALSE(Copy.GetInstance()->IsSafeToExecute());
	EXPECT_FALSE(Copy.ExecuteIfBound(1.f));
}

// Runs the whole path from key to handler, which needs a logged-in player: possession is what
// gives the character its input component and connects it to the controller.
class PlayerInputDispatchTest : public GameWorldFixture
{
protected:
	void SetUp() override
	{
		GameWorldFixture::SetUp();
		Player = LoginPlayer(FVector(0.f, 0.f, 96.f));
		ASSERT_NE(Player, nullptr);
		Controller = World->GetFirstPlayerController();
		// The first frame finds the animation record.
		Frame();
		// The tests read attack and speed from this record.
		ASSERT_NE(Player->CachedAnimInstance, nullptr);
	}

	// A pressed key stays down until it is released, and its effect is looked for after the next
	// frame.
	void Press(const char* Name) { Input().InputKey(Key(Name), true); }
	void Release(const char* Name) { Input().InputKey(Key(Name), false); }

	AquonCharacter* Player = nullptr;
	APlayerController* Controller = nullptr;
};

TEST_F(PlayerInputDispatchTest, ThePawnBlueprintBindsItsInputThroughPossession)
{
	ASSERT_NE(Player->InputComponent, nullptr);
	EXPECT_EQ(Player->InputComponent->GetFName(), FName("PawnInputComponent0"));
	// Two and seven, not four and fourteen: the set-up ran exactly once, as a second run would
	// have added the same bindings again.
	EXPECT_EQ(Player->InputComponent->GetNumActionBindings(), 2);
	EXPECT_EQ(Player->InputComponent->AxisBindings.Num(), 7);
	EXPECT_NE(Player->HudWidget, nullptr);
}

TEST_F(PlayerInputDispatchTest, AttackAndExitFireOnPressOnly)
{
	Press("LeftMouseButton");
	Frame();
	EXPECT_EQ(Player->CachedAnimInstance->Attack, 1);
	EXPECT_EQ(Player->AttackIndex, 1);
	// The key is still down in this frame; only the change from up to down may fire the action.
	Frame();
	Release("LeftMouseButton");
	Frame();
	EXPECT_EQ(Player->AttackIndex, 1) << "holding and releasing fire nothing";
	Press("LeftMouseButton");
	Frame();
	EXPECT_EQ(Player->AttackIndex, 2);

	EXPECT_FALSE(IsEngineExitRequested());
	Press("Escape");
	Frame();
	EXPECT_TRUE(IsEngineExitRequested());
}

TEST_F(PlayerInputDispatchTest, MoveAxesWalkTheCharacterAlongTheViewYaw)
{
	Controller->SetControlRotation(FRotator(-60.f, 90.f, 0.f));
	const FVector Start = Player->GetActorLocation();
	Press("W");
	for (int32 Index = 0; Index < 30; ++Index)
	{
		Frame();
	}
	const FVector Moved = Player->GetActorLocation() - Start;
	EXPECT_GT(Moved.Y, 50.f);
	EXPECT_NEAR(Moved.X, 0.f, 0.01f);
	// Speed closes 8% of the gap to the input length each frame, so with full input 30 frames give
	// 1 - 0.92^30, about 0.92.
	EXPECT_GT(Player->CachedAnimInstance->Speed, 0.5f);
}

TEST_F(PlayerInputDispatchTest, ViewAxesTurnTheControlRotation)
{
	// "Turn" and "LookUp" pass their raw values; the rate axes scale by the rate and the frame time.
	Input().InputAxis(Key("MouseX"), 2.5f);
	Input().InputAxis(Key("MouseY"), -1.5f);
	Frame(0.02f);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 2.5f);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Pitch, -1.5f);

	Press("Right");
	Press("Up");
	Frame(0.02f);
	// The mouse value counted for one frame only; read again, it would add another 2.5. The key
	// adds 45 * 0.02 = 0.9.
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 2.5f + 0.9f);
	// Pitch is normalised on the way, which costs a little precision.
	EXPECT_NEAR(Controller->GetControlRotation().Pitch, -1.5f + 0.9f, 1e-4f);
}

TEST_F(PlayerInputDispatchTest, WhilePausedActionsAreSilentAndFlightSeesZero)
{
	Press("SpaceBar");
	Frame();
	ASSERT_TRUE(Player->bIsFlying);
	// Taken after the first flight frame has been paid for, so any later difference would come
	// from the paused frame.
	const float Energy = Player->EnergyLevel;

	World->SetPaused(true);
	Press("LeftMouseButton");
	Press("Escape");
	Frame();
	EXPECT_FALSE(Player->bIsFlying) << "the held key reads 0.0 while paused";
	EXPECT_EQ(Player->EnergyLevel, Energy);
	EXPECT_EQ(Player->AttackIndex, 0);
	EXPECT_FALSE(IsEngineExitRequested());

	World->SetPaused(false);
	Frame();
	// The key was held through the pause, so flight resumes without a new press. The attack and
	// exit keys are still down too, but a held key is not a new press.
	EXPECT_TRUE(Player->bIsFlying);
	EXPECT_EQ(Player->AttackIndex, 0) << "presses made while paused are not kept for later";
}

TEST_F(PlayerInputDispatchTest, ADeadPlayersHandlersAreStillCalledAndDecideThemselves)
{
	Player->bIsDead = true;
	Player->TimeSinceDeath = 0.f;
	Press("SpaceBar");
	Press("Right");
	Frame(0.02f);
	// The flight handler leaves the state of the dead untouched, so this stays false although the
	// key is down and energy is left.
	EXPECT_FALSE(Player->bIsFlying);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 0.9f);
	Press("Escape");
	Frame();
	EXPECT_TRUE(IsEngineExitRequested());
}

TEST_F(PlayerInputDispatchTest, NoHandlerRunsOnACharacterPendingKill)
{
	Player->MarkPendingKill();
	Press("SpaceBar");
	Press("LeftMouseButton");
	Press("Escape");
	// Calls the controller's input step directly instead of running a whole frame. The delegates
	// refuse a character pending kill, so flight, attack and exit keep their starting values.
	Controller->ProcessPlayerInput(1.f / 60.f, false);
	EXPECT_FALSE(Player->bIsFlying);
	EXPECT_EQ(Player->AttackIndex, 0);
	EXPECT_FALSE(IsEngineExitRequested());
}
