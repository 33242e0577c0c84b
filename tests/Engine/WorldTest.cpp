/*
 * Takes worlds through spawning, begin play, ticking, pausing, possession, destruction and garbage
 * collection, and checks the player view and the viewport's widget list. The fixture gives each
 * test a new world and an empty event log. Ticking test actors and components append to that log
 * as the world calls them, so its order is the order of the calls. Spawning into a world that has
 * begun play logs a line too, so tests that compare the whole log clear it before the frame they
 * measure.
 */
#include "CoreTesting.h"
#include "EngineWorldFixture.h"

#include <algorithm>

using testing::ElementsAre;

TEST_F(EngineWorldTest, ActorsBeginPlayWhenTheWorldDoesOrAtSpawnOnceItHas)
{
	ATestActor* Early = Spawn<ATestActor>(ATestActor::StaticClass());
	EXPECT_FALSE(Early->HasActorBegunPlay());
	EXPECT_EQ(Early->TickComponent->BeginPlayCount, 0);

	World->BeginPlay();
	// The second call must change nothing: the component's count stays at 1 and the log holds a
	// single line for this actor.
	World->BeginPlay();
	EXPECT_TRUE(Early->HasActorBegunPlay());
	EXPECT_EQ(Early->TickComponent->BeginPlayCount, 1);
	EXPECT_TRUE(Early->TickComponent->HasBegunPlay());

	ATestActor* Late = Spawn<ATestActor>(ATestActor::StaticClass());
	EXPECT_TRUE(Late->HasActorBegunPlay());

	FActorSpawnParameters Deferred;
	Deferred.bDeferConstruction = true;
	// Although the world has begun play, a deferred actor waits for FinishSpawningActor before it
	// begins its own.
	AActor* Waiting = World->SpawnActor(ATestActor::StaticClass(), FTransform(), Deferred);
	EXPECT_FALSE(Waiting->HasActorBegunPlay());
	World->FinishSpawningActor(Waiting);
	EXPECT_TRUE(Waiting->HasActorBegunPlay());

	// The component's BeginPlay raises a counter and logs nothing, so three actors leave exactly
	// three lines.
	EXPECT_EQ(EngineTestLog(), (std::vector<std::string>{"BeginPlay:" + Early->GetName().ToUtf8(), "BeginPlay:" + Late->GetName().ToUtf8(),
								   "BeginPlay:" + Waiting->GetName().ToUtf8()}));
	const std::vector<AActor*> Actors(World->GetActors().begin(), World->GetActors().end());
	EXPECT_THAT(Actors, ElementsAre(Early, Late, Waiting));
}

TEST_F(EngineWorldTest, SpawnGivesARootlessActorADefaultSceneRootAtTheTransform)
{
	// A plain AActor is used because it brings no root component, which makes the spawn supply one
	// to hold the location and rotation.
	AActor* Marker = Spawn(AActor::StaticClass(), FVector(10.f, 20.f, 30.f), FRotator(0.f, 90.f, 0.f));
	ASSERT_NE(Marker->GetRootComponent(), nullptr);
	EXPECT_EQ(Marker->GetRootComponent()->GetFName(), FName("DefaultSceneRoot"));
	EXPECT_EQ(Marker->GetActorLocation(), FVector(10.f, 20.f, 30.f));
	// A yaw of 90 degrees turns the forward vector from X to Y, (cos 90, sin 90) = (0, 1); the
	// tolerance absorbs rounding in the trigonometry.
	EXPECT_NEAR(Marker->GetActorForwardVector().Y, 1.f, 1e-5f);
	EXPECT_EQ(Marker->FindComponentOfClass<USceneComponent>(), Marker->GetRootComponent());
}

TEST_F(EngineWorldTest, SpawnRefusesClassesThatMakeNoActor)
{
	// Must exist before the refused spawns, so that their messages are captured.
	FLogCapture Log;
	EXPECT_EQ(World->SpawnActor(nullptr, FTransform()), nullptr);
	EXPECT_EQ(World->SpawnActor(USceneComponent::StaticClass(), FTransform()), nullptr);
	// An actor class, but not a game mode, so this call has to be stricter than SpawnActor.
	EXPECT_EQ(World->SpawnGameMode(AActor::StaticClass(), FTransform()), nullptr);
	EXPECT_TRUE(Log.Contains("SceneComponent is not an actor class"));
	EXPECT_TRUE(Log.Contains("Actor is not a game mode class"));
	// A refused spawn must not leave a half-made actor in the world's list.
	EXPECT_TRUE(World->GetActors().IsEmpty());
}

TEST_F(EngineWorldTest, FrameTicksActorsInSpawnOrderThenTheirComponents)
{
	World->BeginPlay();
	ATestActor* First = Spawn<ATestActor>(ATestActor::StaticClass());
	ATestActor* Second = Spawn<ATestActor>(ATestActor::StaticClass());
	ATestActor* Disabled = Spawn<ATestActor>(ATestActor::StaticClass());
	Disabled->PrimaryActorTick.SetTickFunctionEnable(false);
	// Actor and component have separate tick functions; with just the actor's switched off, the
	// component would still log its tick.
	Disabled->TickComponent->PrimaryComponentTick.SetTickFunctionEnable(false);
	const std::string A = First->GetName().ToUtf8();
	const std::string B = Second->GetName().ToUtf8();
	EngineTestLog().clear();

	World->Tick(0.25f);

	// The frame goes through all actors first and then all components, not through each actor
	// together with its own component.
	EXPECT_EQ(EngineTestLog(), (std::vector<std::string>{"Tick:" + A, "Tick:" + B, "ComponentTick:" + A, "ComponentTick:" + B}));
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.25f);
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.25f);
}

TEST_F(EngineWorldTest, ActorsThatHaveNotBegunPlayDoNotTick)
{
	Spawn<ATestActor>(ATestActor::StaticClass());
	World->Tick(0.1f);
	// An entirely empty log shows that neither actor nor component ticked, and also that ticking
	// does not start play by itself.
	EXPECT_TRUE(EngineTestLog().empty());
}

TEST_F(EngineWorldTest, ActorSpawnedDuringATickWaitsForTheNextFrame)
{
	World->BeginPlay();
	ATestActor* Spawner = Spawn<ATestActor>(ATestActor::StaticClass());
	Spawner->bSpawnOnTick = true;
	// The new actor is created while the world is going through its actors. It must not get a tick
	// in this same frame, which the count of 0 below confirms.
	World->Tick(0.1f);
	ASSERT_NE(Spawner->SpawnedOnTick, nullptr);
	const std::string NewName = Spawner->SpawnedOnTick->GetName().ToUtf8();
	EXPECT_EQ(std::count(EngineTestLog().begin(), EngineTestLog().end(), "Tick:" + NewName), 0);

	World->Tick(0.1f);
	// The log was not cleared in between, so 1 means one tick over both frames.
	EXPECT_EQ(std::count(EngineTestLog().begin(), EngineTestLog().end(), "Tick:" + NewName), 1);
}

TEST_F(EngineWorldTest, PauseStopsTicksAndGameTimeButKeepsTheFrameDelta)
{
	World->BeginPlay();
	Spawn<ATestActor>(ATestActor::StaticClass());
	World->Tick(0.5f);
	EngineTestLog().clear();

	World->SetPaused(true);
	World->Tick(0.2f);
	EXPECT_TRUE(EngineTestLog().empty());
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.5f);
	// The frame delta follows the paused frame, 0.2, while game time stays at the 0.5 of the frame
	// before.
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.2f);

	World->SetPaused(false);
	World->Tick(0.2f);
	// One actor tick and one component tick.
	EXPECT_EQ(EngineTestLog().size(), 2u);
	// 0.5 + 0.2 = 0.7: the paused frame's 0.2 is not made up for later.
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.7f);
}

TEST_F(EngineWorldTest, InputIsProcessedWhilePaused)
{
	World->BeginPlay();
	APawn* Pawn = Spawn<APawn>(ATestSetupPawn::StaticClass());
	APlayerController* Controller = Spawn<APlayerController>(APlayerController::StaticClass());
	// Set by hand here, because this controller is spawned directly and does not come from a game
	// mode's login.
	Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
	World->SetFirstPlayerController(Controller);
	Controller->Possess(Pawn);
	World->SetPaused(true);

	Pawn->AddControllerYawInput(15.f);
	World->Tick(0.1f);

	// The yaw input is pending until a tick turns it into control rotation, and that must happen
	// although the world is paused.
	EXPECT_FLOAT_EQ(Controller->GetControlRotation().Yaw, 15.f);
}

TEST_F(EngineWorldTest, WorldDeltaSecondsIsReachedFromAnyObjectOfTheWorld)
{
	World->BeginPlay();
	ATestActor* Actor = Spawn<ATestActor>(ATestActor::StaticClass());
	World->Tick(0.04f);
	EXPECT_FLOAT_EQ(GetWorldDeltaSeconds(Actor), 0.04f);
	EXPECT_FLOAT_EQ(GetWorldDeltaSeconds(Actor->TickComponent), 0.04f);
	EXPECT_FLOAT_EQ(GetWorldDeltaSeconds(World), 0.04f);
	// Null and the class default object lead to no world, and both must give zero instead of
	// failing.
	EXPECT_FLOAT_EQ(GetWorldDeltaSeconds(nullptr), 0.f);
	EXPECT_FLOAT_EQ(GetWorldDeltaSeconds(ATestActor::StaticClass()->GetDefaultObject()), 0.f);
}

TEST_F(EngineWorldTest, DestroyedActorIsNotTickedAndIsCollected)
{
	World->BeginPlay();
	// Spawned before the victim and therefore ticked before it, so the victim is destroyed in the
	// middle of the frame, ahead of its own turn.
	ATestActor* Killer = Spawn<ATestActor>(ATestActor::StaticClass());
	ATestActor* Victim = Spawn<ATestActor>(ATestActor::StaticClass());
	const std::string VictimName = Victim->GetName().ToUtf8();
	Killer->ActorToDestroyOnTick = Victim;
	// Weak pointers do not keep their objects alive, so they can show when collection really
	// removes the actor and its component.
	const TWeakObjectPtr<ATestActor> WeakVictim(Victim);
	const TWeakObjectPtr<UTestTickComponent> WeakComponent(Victim->TickComponent);

	World->Tick(0.1f);

	EXPECT_TRUE(Victim->IsPendingKill());
	EXPECT_TRUE(Victim->TickComponent->IsPendingKill());
	EXPECT_EQ(std::count(EngineTestLog().begin(), EngineTestLog().end(), "Tick:" + VictimName), 0);
	EXPECT_EQ(std::count(EngineTestLog().begin(), EngineTestLog().end(), "ComponentTick:" + VictimName), 0);
	EXPECT_FALSE(World->GetActors().Contains(Victim));
	// Passing true accepts objects that are pending kill: the victim is marked but still in
	// memory, which is why it could be read above. After the collection below, the raw Victim
	// pointer must not be used.
	EXPECT_TRUE(WeakVictim.IsValid(true));

	CollectGarbage();
	EXPECT_FALSE(WeakVictim.IsValid(true));
	EXPECT_FALSE(WeakComponent.IsValid(true));
	EXPECT_TRUE(World->GetActors().Contains(Killer));
	EXPECT_FALSE(Killer->IsUnreachable());
}

TEST_F(EngineWorldTest, PossessionMakesThePawnInputComponentOnce)
{
	World->BeginPlay();
	ATestSetupPawn* Pawn = Spawn<ATestSetupPawn>(ATestSetupPawn::StaticClass());
	APlayerController* Controller = Spawn<APlayerController>(APlayerController::StaticClass());
	Controller->PlayerInput = NewObject<UPlayerInput>(Controller);

	Controller->Possess(Pawn);
	// Possessing the same pawn again must keep its input component and not ask for the bindings a
	// second time; SetupCount stays at 1.
	Controller->Possess(Pawn);

	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->InputComponent->GetFName(), FName("PawnInputComponent0"));
	EXPECT_EQ(Pawn->InputComponent->GetOuter(), Pawn);
	EXPECT_EQ(Pawn->SetupCount, 1);
	EXPECT_EQ(Pawn->SetupComponent, Pawn->InputComponent);
	EXPECT_EQ(Pawn->GetController(), Controller);
}

TEST_F(EngineWorldTest, ViewInputReachesOnlyALocalPlayerController)
{
	World->BeginPlay();
	APawn* Pawn = Spawn<APawn>(ATestSetupPawn::StaticClass());
	// No controller possesses the pawn yet, so this input must be lost and not saved up for later.
	Pawn->AddControllerYawInput(5.f);

	APlayerController* Controller = Spawn<APlayerController>(APlayerController::StaticClass());
	Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
	Controller->Possess(Pawn);
	Pawn->AddControllerYawInput(5.f);
	Pawn->AddControllerYawInput(0.f);
	Pawn->AddControllerPitchInput(-2.f);

	// Pitch -2 and yaw 5: a yaw of 10 would mean that the input from before the possession had
	// been kept. No tick runs, so the input is still waiting on the controller.
	EXPECT_EQ(Controller->GetRotationInput(), FRotator(-2.f, 5.f, 0.f));
}

TEST_F(EngineWorldTest, PlayerViewComesFromThePawnCamera)
{
	World->BeginPlay();
	// Without a player controller the view sits at the origin.
	EXPECT_EQ(World->GetPlayerViewTransform().GetTranslation(), FVector());

	ATestRigCharacter* Character = Spawn<ATestRigCharacter>(ATestRigCharacter::StaticClass(), FVector(0.f, 0.f, 88.f));
	APlayerController* Controller = Spawn<APlayerController>(APlayerController::StaticClass());
	Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
	World->SetFirstPlayerController(Controller);
	Controller->Possess(Character);
	Controller->SetControlRotation(FRotator(0.f, 90.f, 0.f));
	World->Tick(0.01f);

	const FTransform View = World->GetPlayerViewTransform();
	EXPECT_NEAR(View.GetTranslation().X, 0.f, 1e-3f);
	// The control rotation faces along +Y and the arm is 300 long, so the camera hangs behind the
	// character at Y = 0 - 300 = -300, still looking along a yaw of 90.
	EXPECT_NEAR(View.GetTranslation().Y, -300.f, 1e-3f);
	EXPECT_NEAR(View.GetRotation().Yaw, 90.f, 1e-3f);
}

TEST_F(EngineWorldTest, ViewportListsWidgetsByZOrderThenByArrival)
{
	UGameViewportClient* Viewport = World->GetGameViewport();
	ASSERT_NE(Viewport, nullptr);
	// The viewport keeps any object; plain objects stand in for widgets here.
	UObject* Top = NewObject<UObject>(World, UGameViewportClient::StaticClass());
	UObject* Bottom = NewObject<UObject>(World, UGameViewportClient::StaticClass());
	UObject* SecondTop = NewObject<UObject>(World, UGameViewportClient::StaticClass());

	Viewport->AddViewportWidgetContent(Top, 1);
	Viewport->AddViewportWidgetContent(Bottom, 0);
	Viewport->AddViewportWidgetContent(SecondTop, 1);
	// Null must add no entry; the list below has three widgets.
	Viewport->AddViewportWidgetContent(nullptr, 0);

	auto Order = [Viewport]
	{
		std::vector<UObject*> Widgets;
		for (const UGameViewportClient::FViewportWidget& Entry : Viewport->GetViewportWidgets())
		{
			Widgets.push_back(Entry.Widget);
		}
		return Widgets;
	};
	// Ascending Z order, with Top before SecondTop because both have 1 and Top came first.
	EXPECT_THAT(Order(), ElementsAre(Bottom, Top, SecondTop));

	// Adding a widget that is already listed moves it from 0 to 2 and does not list it twice.
	Viewport->AddViewportWidgetContent(Bottom, 2);
	EXPECT_THAT(Order(), ElementsAre(Top, SecondTop, Bottom));
	Viewport->RemoveViewportWidgetContent(Top);
	EXPECT_THAT(Order(), ElementsAre(SecondTop, Bottom));
}
