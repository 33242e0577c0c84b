/*
 * Checks possession, control rotation and how view input changes it. SetUp has already possessed
 * Pawn, which was spawned at yaw 30, so yaw expectations start from 30 unless a test sets the
 * rotation itself. Rotation input collects on the controller until a frame applies it, limits the
 * pitch and clears it, after which the pawn may take over parts of the result.
 */
#include "PlayerWorldFixture.h"

class PlayerControllerTest : public PlayerWorldFixture
{
};

TEST_F(PlayerControllerTest, PossessionMakesThePawnInputComponentOnceAndBindsIt)
{
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->InputComponent->GetName(), FString(TEXT("PawnInputComponent0")));
	EXPECT_EQ(Pawn->InputComponent->GetOuter(), Pawn);
	EXPECT_EQ(Pawn->SetupCount, 1);
	EXPECT_EQ(Pawn->SetupComponent, Pawn->InputComponent);
	EXPECT_EQ(Pawn->InputComponent->GetNumActionBindings(), 2);
	EXPECT_EQ(Pawn->InputComponent->AxisBindings.Num(), 2);
	EXPECT_EQ(Controller->GetPawn(), Pawn);
	EXPECT_EQ(Pawn->GetController(), Controller);

	UInputComponent* FirstComponent = Pawn->InputComponent;
	Controller->UnPossess();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	Controller->Possess(Pawn);
	// Possessing the same pawn again must reuse its component and skip the setup. A second setup
	// would bind each handler twice.
	EXPECT_EQ(Pawn->InputComponent, FirstComponent);
	EXPECT_EQ(Pawn->SetupCount, 1);
}

TEST_F(PlayerControllerTest, PossessingAnotherPawnReleasesTheFirst)
{
	// Yaw -45 differs from the first pawn's 30, so the last check shows that the control rotation
	// is taken anew from the pawn being possessed.
	ATestInputPawn* Second = World->SpawnActor<ATestInputPawn>(ATestInputPawn::StaticClass(), FVector(), FRotator(0.f, -45.f, 0.f));
	Controller->Possess(Second);
	EXPECT_EQ(Controller->GetPawn(), Second);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_EQ(Second->GetController(), Controller);
	EXPECT_EQ(Second->SetupCount, 1);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, -45.f);
}

TEST_F(PlayerControllerTest, ControlRotationStartsAtThePawnRotation)
{
	EXPECT_EQ(Controller->GetControlRotation(), FRotator(0.f, 30.f, 0.f));
}

TEST_F(PlayerControllerTest, RotationInputIsAppliedOncePerFrameThenCleared)
{
	// Both yaw inputs add up: 30 + 10 + 5 = 45. The second frame would go on to 60 if the input
	// were not cleared.
	Controller->AddYawInput(10.f);
	Controller->AddYawInput(5.f);
	Controller->AddPitchInput(-20.f);
	Frame();
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 45.f);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Pitch, -20.f);
	EXPECT_EQ(Controller->GetRotationInput(), FRotator());
	Frame();
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 45.f);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Pitch, -20.f);
}

TEST_F(PlayerControllerTest, PitchStaysWithinTheViewLimit)
{
	struct FCase
	{
		float StartPitch;
		float PitchInput;
		float ExpectedPitch;
	};
	// The sum is brought into the half-turn range before it is limited to 89.9 either way. 350
	// thus becomes -10 instead of stopping at 89.9, and -89.9 - 720 comes back to -89.9.
	const FCase Cases[] = {
		{ 0.f, 45.f, 45.f },
		{ 0.f, 100.f, 89.9f },
		{ 0.f, -100.f, -89.9f },
		{ 80.f, 9.8f, 89.8f },
		{ 89.9f, 0.1f, 89.9f },
		{ 0.f, 350.f, -10.f },
		{ -89.9f, -720.f, -89.9f },
	};
	for (const FCase& Case : Cases)
	{
		Controller->SetControlRotation(FRotator(Case.StartPitch, 0.f, 0.f));
		Controller->AddPitchInput(Case.PitchInput);
		Frame();
		EXPECT_NEAR(Controller->GetControlRotation().Pitch, Case.ExpectedPitch, 1e-4f) << Case.StartPitch << " + " << Case.PitchInput;
	}
}

TEST_F(PlayerControllerTest, PawnTakesTheControlRotationPartsItsFlagsAskFor)
{
	// The controller reaches yaw 45 and pitch 20, but the pawn takes just the yaw. With that flag
	// off too, the next 15 degrees leave the pawn at 45.
	Pawn->bUseControllerRotationYaw = true;
	Pawn->bUseControllerRotationPitch = false;
	Controller->AddYawInput(15.f);
	Controller->AddPitchInput(20.f);
	Frame();
	EXPECT_EQ(Pawn->GetActorRotation(), FRotator(0.f, 45.f, 0.f));

	Pawn->bUseControllerRotationYaw = false;
	Controller->AddYawInput(15.f);
	Frame();
	EXPECT_EQ(Pawn->GetActorRotation(), FRotator(0.f, 45.f, 0.f));
}

TEST_F(PlayerControllerTest, PawnViewInputReachesTheControllerThroughTheFrame)
{
	Pawn->AddControllerYawInput(2.5f);
	Pawn->AddControllerPitchInput(-1.5f);
	// Ticks the world instead of calling Frame(), so input processing has to be reached from the
	// world's own tick.
	World->Tick(1.f / 60.f);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 32.5f);
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Pitch, -1.5f);
}
