/*
 * Pins down the state of a player character after construction and after BeginPlay, and when it
 * gets a head-up widget. Several tests spawn with construction deferred: the object then holds its
 * constructor's values, BeginPlay waits for FinishSpawningActor, and fields can be read or set in
 * between. The widget tests vary UIClass, either on the instance in that gap or on a class default
 * object, and check the player's HudWidget and the world's viewport. The last test covers the
 * animation record by itself.
 */
#include "GameWorldFixture.h"

class PlayerCharacterTest : public GameWorldFixture
{
protected:
	// A player spawned with the given widget class, as the pawn Blueprint's defaults would give it.
	AquonCharacter* SpawnWithWidgetClass(UClass* WidgetClass)
	{
		FActorSpawnParameters Deferred;
		Deferred.bDeferConstruction = true;
		auto* Player = static_cast<AquonCharacter*>(World->SpawnActor(AquonCharacter::StaticClass(), FTransform(), Deferred));
		Player->UIClass = WidgetClass;
		World->FinishSpawningActor(Player);
		return Player;
	}

	int32 ViewportWidgetCount() const { return World->GetGameViewport()->GetViewportWidgets().Num(); }
};

TEST_F(PlayerCharacterTest, ConstructionBuildsTheCapsuleMovementSettingsAndCameraRig)
{
	FActorSpawnParameters Deferred;
	Deferred.bDeferConstruction = true;
	// Left unfinished so that the checks below see the constructor's values; BeginPlay would
	// already have raised EnergyLevel from 0 to 1.
	auto* Player = static_cast<AquonCharacter*>(World->SpawnActor(AquonCharacter::StaticClass(), FTransform(), Deferred));
	AquonCharacter* Defaults = AquonCharacter::StaticClass()->GetDefaultObject<AquonCharacter>();
	// The class default object is checked too, because new instances take their property values
	// from it.
	for (AquonCharacter* Character : { Player, Defaults })
	{
		SCOPED_TRACE(Character == Defaults ? "class default object" : "instance");
		const UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
		EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 42.f);
		// With a half height of 96 the capsule's centre is 96 units above the floor, so a standing
		// player is placed at Z = 96.
		EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 96.f);
		EXPECT_FALSE(Character->bUseControllerRotationPitch);
		EXPECT_FALSE(Character->bUseControllerRotationYaw);
		EXPECT_FALSE(Character->bUseControllerRotationRoll);
		EXPECT_EQ(Character->BaseTurnRate, 45.f);
		EXPECT_EQ(Character->BaseLookUpRate, 45.f);

		const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		EXPECT_TRUE(Movement->bOrientRotationToMovement);
		// FRotator takes pitch, yaw and roll, so the body turns only about the vertical axis, at
		// 540 degrees a second.
		EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 540.f, 0.f));
		EXPECT_EQ(Movement->JumpZVelocity, 600.f);
		EXPECT_EQ(Movement->AirControl, 0.2f);
		EXPECT_TRUE(Movement->bAllowPhysicsRotationDuringAnimRootMotion);

		ASSERT_NE(Character->CameraBoom, nullptr);
		EXPECT_EQ(Character->CameraBoom->GetFName(), FName("CameraBoom"));
		EXPECT_EQ(Character->CameraBoom->GetOuter(), Character);
		EXPECT_EQ(Character->CameraBoom->GetAttachParent(), Capsule);
		EXPECT_EQ(Character->CameraBoom->GetAttachSocketName(), NAME_None);
		EXPECT_EQ(Character->CameraBoom->TargetArmLength, 300.f);
		// The boom follows the controller's rotation and carries the camera with it, so the camera
		// must not apply that rotation itself.
		EXPECT_TRUE(Character->CameraBoom->bUsePawnControlRotation);

		ASSERT_NE(Character->FollowCamera, nullptr);
		EXPECT_EQ(Character->FollowCamera->GetFName(), FName("FollowCamera"));
		EXPECT_EQ(Character->FollowCamera->GetAttachParent(), Character->CameraBoom);
		EXPECT_EQ(Character->FollowCamera->GetAttachSocketName(), FName("SpringEndpoint"));
		EXPECT_FALSE(Character->FollowCamera->bUsePawnControlRotation);

		// Everything else starts at the zero of the object's fresh memory.
		EXPECT_EQ(Character->CachedMesh, nullptr);
		EXPECT_EQ(Character->CachedAnimInstance, nullptr);
		EXPECT_EQ(Character->HudWidget, nullptr);
		EXPECT_EQ(Character->UIClass.Get(), nullptr);
		EXPECT_EQ(Character->MoveInput, FVector(0.f, 0.f, 0.f));
		EXPECT_EQ(Character->EnergyLevel, 0.f);
		EXPECT_EQ(Character->AttackIndex, 0);
		EXPECT_EQ(Character->TimeSinceAttack, 0.f);
		EXPECT_FALSE(Character->bIsFlying);
		EXPECT_FALSE(Character->bIsDead);
		EXPECT_EQ(Character->TimeSinceDeath, 0.f);
		EXPECT_EQ(Character->CurrentScore, 0);
	}
	World->FinishSpawningActor(Player);
}

TEST_F(PlayerCharacterTest, BeginPlayResetsTheGameStateAndKeepsFlightComboAndDeathTimer)
{
	FActorSpawnParameters Deferred;
	Deferred.bDeferConstruction = true;
	auto* Player = static_cast<AquonCharacter*>(World->SpawnActor(AquonCharacter::StaticClass(), FTransform(), Deferred));
	// Each value set here differs from both the constructor's value and BeginPlay's, so a reset
	// field and a kept one can be told apart.
	Player->EnergyLevel = 0.3f;
	Player->CurrentScore = 4;
	Player->TimeSinceAttack = 0.1f;
	Player->bIsDead = true;
	Player->bIsFlying = true;
	Player->AttackIndex = 2;
	Player->TimeSinceDeath = 5.f;
	Player->MoveInput = FVector(1.f, 2.f, 3.f);
	World->FinishSpawningActor(Player);

	EXPECT_EQ(Player->EnergyLevel, 1.f);
	EXPECT_EQ(Player->CurrentScore, 0);
	// One second lies past the 0.75 second combo window, so the first press after BeginPlay starts
	// at step 1.
	EXPECT_EQ(Player->TimeSinceAttack, 1.f);
	EXPECT_FALSE(Player->bIsDead);
	EXPECT_TRUE(Player->bIsFlying);
	EXPECT_EQ(Player->AttackIndex, 2);
	EXPECT_EQ(Player->TimeSinceDeath, 5.f);
	EXPECT_EQ(Player->MoveInput, FVector(1.f, 2.f, 3.f));
}

TEST_F(PlayerCharacterTest, BeginPlayMakesNoWidgetWithoutAClassOfTheGamesWidget)
{
	struct FCase
	{
		const char* Name;
		UClass* WidgetClass;
	};
	// A null class, a widget that is not a UguiWidget and a class that is no widget must each
	// leave HudWidget null without stopping the rest of BeginPlay, which fills EnergyLevel.
	const FCase Cases[] = {
		{ "no class", nullptr },
		{ "a widget of another kind", TestContentClass("OtherWidget", UUserWidget::StaticClass()) },
		{ "no widget at all", UCharacterAnimInstance::StaticClass() },
	};
	for (const FCase& Case : Cases)
	{
		AquonCharacter* Player = SpawnWithWidgetClass(Case.WidgetClass);
		EXPECT_EQ(Player->HudWidget, nullptr) << Case.Name;
		EXPECT_EQ(Player->EnergyLevel, 1.f) << Case.Name;
		// The cases share one world, so a widget shown by an earlier case would be counted here
		// too.
		EXPECT_EQ(ViewportWidgetCount(), 0) << Case.Name;
	}
}

TEST_F(PlayerCharacterTest, BeginPlayShowsOneWidgetOfTheClassAtFullEnergyWithItsClassDefaults)
{
	UClass* HudClass = TestContentClass("ScoredHud", UguiWidget::StaticClass());
	UguiWidget* HudDefaults = HudClass->GetDefaultObject<UguiWidget>();
	// These defaults stay on the class for the rest of the process, since TestContentClass hands
	// out the same class again for this name.
	HudDefaults->Score = 3;
	HudDefaults->HighScore = 7;
	HudDefaults->Energy = 0.5f;

	// Through the pawn Blueprint's defaults, as the game's content sets the widget class.
	UClass* PawnClass = TestContentClass("HudPawn", AquonCharacter::StaticClass());
	// Set on the defaults before spawning, so the instance already carries UIClass and needs no
	// deferred spawn.
	PawnClass->GetDefaultObject<AquonCharacter>()->UIClass = HudClass;
	auto* Player = World->SpawnActor<AquonCharacter>(PawnClass, FVector(), FRotator());

	ASSERT_NE(Player->HudWidget, nullptr);
	EXPECT_EQ(Player->HudWidget->GetClass(), HudClass);
	EXPECT_EQ(Player->HudWidget->GetWorld(), World);
	// BeginPlay writes full energy over the default 0.5, but leaves Score 3 and HighScore 7 as the
	// class set them.
	EXPECT_EQ(Player->HudWidget->Energy, 1.f);
	EXPECT_EQ(Player->HudWidget->Score, 3);
	EXPECT_EQ(Player->HudWidget->HighScore, 7);
	const TArray<UGameViewportClient::FViewportWidget>& Shown = World->GetGameViewport()->GetViewportWidgets();
	ASSERT_EQ(Shown.Num(), 1);
	EXPECT_EQ(Shown[0].Widget, Player->HudWidget);
	EXPECT_EQ(Shown[0].ZOrder, 0);
}

TEST_F(PlayerCharacterTest, TheGamesOwnWidgetClassCanBeInstantiatedAlthoughItsBaseIsAbstract)
{
	AquonCharacter* Player = SpawnWithWidgetClass(UguiWidget::StaticClass());
	ASSERT_NE(Player->HudWidget, nullptr);
	EXPECT_EQ(Player->HudWidget->GetClass(), UguiWidget::StaticClass());
	EXPECT_EQ(Player->HudWidget->Score, 0);
	EXPECT_EQ(Player->HudWidget->HighScore, 0);
}

TEST_F(PlayerCharacterTest, NewRecordsStartEmpty)
{
	UCharacterAnimInstance* Record = NewObject<UCharacterAnimInstance>(World);
	EXPECT_EQ(Record->Speed, 0.f);
	EXPECT_EQ(Record->Attack, 0);
	EXPECT_FALSE(Record->Flying);
	EXPECT_FALSE(Record->Falling);
	EXPECT_FALSE(Record->Dead);

	Record->SetRootMotionEnabled(true);
	EXPECT_EQ(Record->RootMotionMode, ERootMotionMode::RootMotionFromEverything);
	// Each setting is applied twice to show that the call sets a mode and does not toggle it.
	Record->SetRootMotionEnabled(true);
	EXPECT_EQ(Record->RootMotionMode, ERootMotionMode::RootMotionFromEverything);
	Record->SetRootMotionEnabled(false);
	EXPECT_EQ(Record->RootMotionMode, ERootMotionMode::IgnoreRootMotion);
	Record->SetRootMotionEnabled(false);
	EXPECT_EQ(Record->RootMotionMode, ERootMotionMode::IgnoreRootMotion);
}
