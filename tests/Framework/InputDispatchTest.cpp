/*
 * Follows key and axis events from UPlayerInput through the mappings to the handlers bound on the
 * pawn. A test feeds events to Input(), runs Frame() and compares the returned log as an ordered
 * list, so the order of calls is checked along with their number and values. Axis handlers are
 * called on idle frames too, which is why a quiet frame still logs MoveForward=0 and Turn=0. Two
 * tests stand apart: one checks key names without a world, the other compares delegate instances
 * directly.
 */
#include "PlayerWorldFixture.h"
#include "Components/InputComponent.h"

using FCalls = std::vector<std::string>;

class InputDispatchTest : public PlayerWorldFixture
{
};

TEST_F(InputDispatchTest, AxisHandlerGetsTheSumOfItsHeldKeysTimesTheirScales)
{
	struct FCase
	{
		std::vector<const char*> HeldKeys;
		const char* Expected;
	};
	// The fixture maps W to 1, S to -1 and Up to 0.5 on MoveForward, so W with Up gives 1.5 and S
	// with Up gives -0.5. D has no mapping and adds nothing.
	const FCase Cases[] = {
		{ {}, "0" },
		{ { "W" }, "1" },
		{ { "S" }, "-1" },
		{ { "W", "S" }, "0" },
		{ { "W", "Up" }, "1.5" },
		{ { "S", "Up" }, "-0.5" },
		{ { "D" }, "0" },
	};
	for (const FCase& Case : Cases)
	{
		for (const char* Name : Case.HeldKeys)
		{
			Input().InputKey(Key(Name), true);
		}
		// The second frame gets no new events: a held key must keep contributing until it is
		// released.
		for (int32 FrameIndex = 0; FrameIndex < 2; ++FrameIndex)
		{
			EXPECT_EQ(Frame(), (FCalls{ std::string("Pawn:MoveForward=") + Case.Expected, "Pawn:Turn=0" })) << "held: " << Case.HeldKeys.size() << " keys, frame " << FrameIndex;
		}
		// Releases the keys of this case, or they would add to the sum of the next.
		Input().FlushPressedKeys();
	}
}

TEST_F(InputDispatchTest, AnalogValuesAreSummedWithinAFrameAndLastOneFrame)
{
	Input().InputAxis(Key("MouseX"), 2.f);
	Input().InputAxis(Key("MouseX"), 0.5f);
	EXPECT_EQ(Frame(), (FCalls{ "Pawn:MoveForward=0", "Pawn:Turn=2.5" }));
	EXPECT_EQ(Frame(), (FCalls{ "Pawn:MoveForward=0", "Pawn:Turn=0" }));
	// Index 1 is Turn, because the pawn binds MoveForward first.
	EXPECT_EQ(Pawn->InputComponent->AxisBindings[1].AxisValue, 0.f);
}

TEST_F(InputDispatchTest, AnAxisKeysFrameValuePassesItsDeadZoneExponentSensitivityAndInversion)
{
	struct FCase
	{
		// The braces below give dead zone, sensitivity, exponent and inversion, in that order.
		FInputAxisProperties Properties;
		std::vector<float> RawValues;
		float Expected;
	};
	// With a dead zone of 0.25, 0.625 becomes (0.625 - 0.25) / 0.75 = 0.5. In the combined case
	// 0.75 becomes 0.5 after the dead zone, 0.25 after the exponent 2, 0.5 after the sensitivity 2
	// and -0.5 after inversion. Raw values 1 and 2 are summed before squaring, which gives 9 and
	// not 5.
	const FCase Cases[] = {
		// The mouse: counts times the sensitivity.
		{ { 0.f, 0.07f, 1.f, false }, { 100.f }, 7.f },
		{ { 0.f, 0.07f, 1.f, true }, { -10.f }, 0.7f },
		// A stick: nothing inside the dead zone, then 0 at its edge up to 1 at 1, either way.
		{ { 0.25f, 1.f, 1.f, false }, { 0.2f }, 0.f },
		{ { 0.25f, 1.f, 1.f, false }, { -0.25f }, 0.f },
		{ { 0.25f, 1.f, 1.f, false }, { 0.625f }, 0.5f },
		{ { 0.25f, 1.f, 1.f, false }, { -1.f }, -1.f },
		// The exponent keeps the sign and shapes the frame's sum, not each event.
		{ { 0.f, 1.f, 2.f, false }, { -0.5f }, -0.25f },
		{ { 0.f, 1.f, 2.f, false }, { 1.f, 2.f }, 9.f },
		// Dead zone, then exponent, then sensitivity, then inversion.
		{ { 0.5f, 2.f, 2.f, true }, { 0.75f }, -0.5f },
		// A dead zone near 1 and a steep exponent stretch no value past the largest raw one, nor into infinity times 0.
		{ { 0.999999f, 2.f, 10.f, true }, { 1048576.f }, -2097152.f },
		{ { 0.999999f, 0.f, 10.f, false }, { 1048576.f }, 0.f },
	};
	for (const FCase& Case : Cases)
	{
		// Replaces the whole list, so no entry of an earlier case remains; TearDown restores the
		// saved one.
		UInputSettings::Get()->AxisConfig = { { FName("MouseX"), Case.Properties } };
		for (const float RawValue : Case.RawValues)
		{
			Input().InputAxis(Key("MouseX"), RawValue);
		}
		Frame();
		// Reads the value from the binding because the text in the log is rounded to six
		// significant digits.
		EXPECT_FLOAT_EQ(Pawn->InputComponent->AxisBindings[1].AxisValue, Case.Expected) << "first raw value " << Case.RawValues[0];
	}
}

TEST_F(InputDispatchTest, AnAxisKeyWithoutPropertiesPassesItsValueExactly)
{
	// The entry is for another key, so MouseX has no properties. Its value must come through bit
	// for bit, hence the exact comparison below.
	UInputSettings::Get()->AxisConfig = { { FName("MouseY"), { 0.5f, 0.07f, 3.f, true } } };
	Input().InputAxis(Key("MouseX"), 2.3f);
	Frame();
	EXPECT_EQ(Pawn->InputComponent->AxisBindings[1].AxisValue, 2.3f);
}

TEST_F(InputDispatchTest, PressedBindingFiresOncePerPressAndNeverForHoldsOrReleases)
{
	const FCalls Attack = { "Pawn:Attack", "Pawn:MoveForward=0", "Pawn:Turn=0" };
	const FCalls Nothing = { "Pawn:MoveForward=0", "Pawn:Turn=0" };

	Input().InputKey(Key("Enter"), true);
	EXPECT_EQ(Frame(), Attack);
	EXPECT_EQ(Frame(), Nothing) << "held";
	// A second down event for a key that is already down is no new press.
	Input().InputKey(Key("Enter"), true);
	EXPECT_EQ(Frame(), Nothing) << "a repeated press while held";
	Input().InputKey(Key("Enter"), false);
	EXPECT_EQ(Frame(), Nothing) << "released";

	// Two presses within one frame, and two mapped keys at once, fire once each.
	Input().InputKey(Key("Enter"), true);
	Input().InputKey(Key("Enter"), false);
	Input().InputKey(Key("Enter"), true);
	Input().InputKey(Key("LeftMouseButton"), true);
	// Enter went down twice and LeftMouseButton once, which makes three calls. The release between
	// the two Enter presses is what makes the second one count.
	EXPECT_EQ(Frame(), (FCalls{ "Pawn:Attack", "Pawn:Attack", "Pawn:Attack", "Pawn:MoveForward=0", "Pawn:Turn=0" }));
}

TEST_F(InputDispatchTest, ReleasedBindingFiresOnTheRelease)
{
	Input().InputKey(Key("SpaceBar"), true);
	// The pawn binds Jump to IE_Released, so the press leaves just the axis calls in the log.
	EXPECT_EQ(Frame(), (FCalls{ "Pawn:MoveForward=0", "Pawn:Turn=0" }));
	Input().InputKey(Key("SpaceBar"), false);
	EXPECT_EQ(Frame(), (FCalls{ "Pawn:JumpReleased", "Pawn:MoveForward=0", "Pawn:Turn=0" }));
}

TEST_F(InputDispatchTest, WhilePausedActionsAreSilentAndAxesGetZeroUnlessTheyExecuteWhenPaused)
{
	// MoveForward gets a second binding whose handler logs as Turn, so the binding that runs while
	// paused can be told from the pawn's own. In the same way, the pressed Jump below logs as
	// Attack.
	FInputAxisBinding& PausedAxis = BindWeakObjectAxis(*Pawn->InputComponent, FName("MoveForward"), Pawn, &ATestInputPawn::OnTurn);
	PausedAxis.bExecuteWhenPaused = true;
	FInputActionBinding& PausedAction = BindWeakObjectAction(*Pawn->InputComponent, FName("Jump"), IE_Pressed, Pawn, &ATestInputPawn::OnAttack);
	PausedAction.bExecuteWhenPaused = true;

	Input().InputKey(Key("W"), true);
	Input().InputKey(Key("Enter"), true);
	Input().InputKey(Key("SpaceBar"), true);
	Input().InputAxis(Key("MouseX"), 3.f);
	// Attack comes from SpaceBar here, not from Enter, whose binding is silent while paused. The
	// pawn's own axes report 0 although W is held and MouseX moved, and the added binding reports
	// W as Turn=1.
	EXPECT_EQ(Frame(true), (FCalls{ "Pawn:Attack", "Pawn:MoveForward=0", "Pawn:Turn=0", "Pawn:Turn=1" }));

	// A press made while paused is gone afterwards; held keys count again.
	EXPECT_EQ(Frame(), (FCalls{ "Pawn:MoveForward=1", "Pawn:Turn=0", "Pawn:Turn=1" }));
}

TEST_F(InputDispatchTest, ActionsRunBeforeAxesEachInBindingOrder)
{
	// The added handlers log under other names, so each entry can be traced to its binding. W goes
	// down before Enter, yet the actions still come first.
	BindWeakObjectAxis(*Pawn->InputComponent, FName("MoveForward"), Pawn, &ATestInputPawn::OnTurn);
	BindWeakObjectAction(*Pawn->InputComponent, FName("Attack"), IE_Pressed, Pawn, &ATestInputPawn::OnJumpReleased);
	Input().InputKey(Key("W"), true);
	Input().InputKey(Key("Enter"), true);
	EXPECT_EQ(Frame(), (FCalls{ "Pawn:Attack", "Pawn:JumpReleased", "Pawn:MoveForward=1", "Pawn:Turn=0", "Pawn:Turn=1" }));
}

TEST_F(InputDispatchTest, HandlersOfAnObjectPendingKillAreNotCalled)
{
	Input().InputKey(Key("W"), true);
	Input().InputKey(Key("Enter"), true);
	// Expects an empty log, so the axis handlers must be skipped altogether and not called with 0.
	Pawn->MarkPendingKill();
	EXPECT_EQ(Frame(), FCalls{});
}

TEST_F(InputDispatchTest, PawnBindingsSeeKeysFirstAndConsumedKeysDoNotReachTheControllerBindings)
{
	// A second pawn that is not possessed. It serves as the target of the controller's handlers,
	// and its Tag keeps their entries apart from those of Pawn.
	ATestInputPawn* Recorder = World->SpawnActor<ATestInputPawn>(ATestInputPawn::StaticClass(), FVector(), FRotator());
	Recorder->Tag = "Controller";
	UInputComponent* ControllerInput = NewObject<UInputComponent>(Controller, UInputComponent::StaticClass(), FName("ControllerInput"));
	BindWeakObjectAction(*ControllerInput, FName("Attack"), IE_Pressed, Recorder, &ATestInputPawn::OnAttack);
	BindWeakObjectAxis(*ControllerInput, FName("MoveForward"), Recorder, &ATestInputPawn::OnMoveForward);

	struct FCase
	{
		bool bPawnConsumes;
		FCalls Expected;
	};
	// Consumption affects the two kinds of binding differently: the controller's action is not
	// called at all, while its axis handler still runs and gets 0.
	const FCase Cases[] = {
		{ true, { "Pawn:Attack", "Pawn:MoveForward=1", "Pawn:Turn=0", "Controller:MoveForward=0" } },
		{ false, { "Pawn:Attack", "Pawn:MoveForward=1", "Pawn:Turn=0", "Controller:Attack", "Controller:MoveForward=1" } },
	};
	for (const FCase& Case : Cases)
	{
		UInputComponent* PawnInput = Pawn->InputComponent;
		for (int32 Index = 0; Index < PawnInput->GetNumActionBindings(); ++Index)
		{
			PawnInput->GetActionBinding(Index).bConsumeInput = Case.bPawnConsumes;
		}
		for (FInputAxisBinding& Binding : PawnInput->AxisBindings)
		{
			Binding.bConsumeInput = Case.bPawnConsumes;
		}
		Input().InputKey(Key("W"), true);
		Input().InputKey(Key("Enter"), true);
		EXPECT_EQ(Frame(), Case.Expected) << "pawn consumes: " << Case.bPawnConsumes;
		// Enter must be up again before the next case, since a press of a held key would not fire
		// Attack.
		Input().FlushPressedKeys();
	}
}

TEST(KeyNamesTest, KnowsTheEngineKeyNamesAndWhichAreAxes)
{
	struct FCase
	{
		const char* Name;
		bool bValid;
		bool bAxis;
	};
	// Space is missing from the known names while SpaceBar is among them, so validity depends on
	// the exact engine name and not merely on a name being set.
	const FCase Cases[] = {
		{ "W", true, false },
		{ "SpaceBar", true, false },
		{ "LeftMouseButton", true, false },
		{ "Zero", true, false },
		{ "F12", true, false },
		{ "MouseX", true, true },
		{ "Gamepad_LeftY", true, true },
		{ "Space", false, false },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Key(Case.Name).IsValid(), Case.bValid) << Case.Name;
		EXPECT_EQ(Key(Case.Name).IsAxis(), Case.bAxis) << Case.Name;
	}
	EXPECT_TRUE(EKeys::GetAllKeys().Contains(Key("Escape")));
}

TEST_F(InputDispatchTest, WeakObjectDelegatesTellHandlersAndObjectsApart)
{
	ATestInputPawn* Other = World->SpawnActor<ATestInputPawn>(ATestInputPawn::StaticClass(), FVector(), FRotator());
	const auto Bind = [](ATestInputPawn* Object, void (ATestInputPawn::*Method)(float)) {
		TDelegate<void(float)> Delegate;
		BindWeakObjectMethod(Delegate, Object, Method);
		return Delegate;
	};
	const TDelegate<void(float)> Turn = Bind(Pawn, &ATestInputPawn::OnTurn);
	const TDelegate<void(float)> TurnAgain = Bind(Pawn, &ATestInputPawn::OnTurn);
	const TDelegate<void(float)> MoveForward = Bind(Pawn, &ATestInputPawn::OnMoveForward);
	const TDelegate<void(float)> OtherTurn = Bind(Other, &ATestInputPawn::OnTurn);

	EXPECT_NE(Turn.GetInstance()->GetBoundProgramCounter(), 0u);
	EXPECT_TRUE(Turn.GetInstance()->IsSameFunction(*TurnAgain.GetInstance()));
	// Binding the same object and method twice gives two handles but the same function. Identity
	// for removal and equality of target are separate questions.
	EXPECT_NE(Turn.GetHandle(), TurnAgain.GetHandle());
	EXPECT_FALSE(Turn.GetInstance()->IsSameFunction(*MoveForward.GetInstance()));
	EXPECT_FALSE(Turn.GetInstance()->IsSameFunction(*OtherTurn.GetInstance()));
	// A copy is the same binding: same handle, same function.
	const TDelegate<void(float)> Copy = Turn;
	EXPECT_EQ(Copy.GetHandle(), Turn.GetHandle());
	EXPECT_TRUE(Copy.GetInstance()->IsSameFunction(*Turn.GetInstance()));
}
