/*
 * Checks how actors and their components fit together in a live world: which parts a character is
 * built from, how transforms pass from parent to child, where the camera ends up, when animation
 * instances appear and what a swept move reports. Tests change a parent, a setting or the control
 * rotation and then read a world-space result further down the chain. Some read in between on
 * purpose and others avoid it, because the order of moves and reads is part of what they check.
 * The spring arm needs a tick to follow a new control rotation, whereas attached components are
 * expected to be right as soon as they are read.
 */
#include "EngineWorldFixture.h"

namespace
{
	// Compares each axis with a tolerance, because rotated positions carry rounding errors. A
	// failure is reported at the lines in here and not at the caller's, so the printed values have
	// to identify the check.
	void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-3f)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
		EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
		EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
	}
}

TEST_F(EngineWorldTest, ActorWithoutRootStandsAtTheOriginFacingX)
{
	AActor* Actor = Spawn(AActor::StaticClass(), FVector(5.f, 5.f, 5.f));
	// The actor's transform lives in its root, so the spawn location (5, 5, 5) goes with it and
	// the getters fall back to an identity transform.
	Actor->SetRootComponent(nullptr);
	EXPECT_EQ(Actor->GetActorLocation(), FVector(0.f, 0.f, 0.f));
	EXPECT_EQ(Actor->GetActorForwardVector(), FVector(1.f, 0.f, 0.f));
	EXPECT_EQ(Actor->GetActorScale3D(), FVector(1.f, 1.f, 1.f));
	EXPECT_FALSE(Actor->SetActorLocation(FVector(1.f, 2.f, 3.f)));
	EXPECT_FALSE(Actor->SetActorRotation(FRotator(0.f, 90.f, 0.f)));
	// Returns nothing to check; without a root it simply must not crash.
	Actor->SetActorScale3D(FVector(2.f, 2.f, 2.f));
	EXPECT_EQ(Actor->GetActorLocation(), FVector(0.f, 0.f, 0.f));
}

TEST_F(EngineWorldTest, CharacterBuildsItsCapsuleMeshAndMovement)
{
	ACharacter* Character = Spawn<ACharacter>(ACharacter::StaticClass());
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(Character->GetRootComponent(), Capsule);
	EXPECT_EQ(Capsule->GetFName(), FName("CollisionCylinder"));
	EXPECT_EQ(Capsule->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Capsule->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
	EXPECT_EQ(Character->GetMesh()->GetFName(), FName("CharacterMesh0"));
	EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Capsule);
	EXPECT_EQ(Character->GetCharacterMovement()->GetFName(), FName("CharMoveComp"));
	EXPECT_EQ(Character->GetCharacterMovement()->GetCharacterOwner(), Character);
	EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Character->FindComponentOfClass<USkeletalMeshComponent>(), Character->GetMesh());
	// The capsule and the mesh are both primitive components, so this fixes the search order: the
	// capsule has to come first.
	EXPECT_EQ(Character->FindComponentOfClass<UPrimitiveComponent>(), Capsule);
	EXPECT_EQ(Character->FindComponentOfClass<UCameraComponent>(), nullptr);
}

TEST_F(EngineWorldTest, CapsuleSizeFollowsItsScale)
{
	ACharacter* Character = Spawn<ACharacter>(ACharacter::StaticClass());
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	Capsule->InitCapsuleSize(42.f, 96.f);
	Character->SetActorScale3D(FVector(1.5f, 2.f, 0.5f));
	// The radius takes the smaller of the X and Y scales: 42 * 1.5 = 63. The half height takes Z:
	// 96 * 0.5 = 48.
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleRadius(), 63.f);
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight(), 48.f);
	EXPECT_EQ(Character->GetMesh()->GetComponentScale(), FVector(1.5f, 2.f, 0.5f));

	Capsule->SetCapsuleSize(50.f, 20.f);
	// A capsule cannot be shorter than the sphere formed by its ends, so a half height of 20 is
	// raised to the radius of 50.
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 50.f);
}

TEST_F(EngineWorldTest, AttachedComponentsFollowTheirParent)
{
	ACharacter* Character = Spawn<ACharacter>(ACharacter::StaticClass(), FVector(100.f, 0.f, 50.f));
	USkeletalMeshComponent* Mesh = Character->GetMesh();
	Mesh->SetRelativeLocation(FVector(10.f, 0.f, -20.f));
	ExpectNear(Mesh->GetComponentLocation(), FVector(110.f, 0.f, 30.f));

	Character->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// A yaw of 90 degrees carries the mesh's offset of 10 from the X axis to the Y axis; the
	// height stays the same.
	ExpectNear(Mesh->GetComponentLocation(), FVector(100.f, 10.f, 30.f));
	ExpectNear(Mesh->GetForwardVector(), FVector(0.f, 1.f, 0.f));

	Mesh->SetWorldLocation(FVector(100.f, 0.f, 0.f));
	// The world location is turned back into an offset from the parent. The mesh now sits 50
	// straight below the capsule, and the capsule's yaw does not alter a vertical offset.
	ExpectNear(Mesh->RelativeLocation, FVector(0.f, 0.f, -50.f));
	Character->SetActorLocation(FVector(0.f, 0.f, 50.f));
	ExpectNear(Mesh->GetComponentLocation(), FVector(0.f, 0.f, 0.f));

	// Moved twice unread, the mesh still carries what is attached to it to its final place.
	Character->SetActorLocation(FVector(7.f, 0.f, 50.f));
	// The mesh must not be read between these moves and the check on Marker. Reading it would
	// refresh its transform and hide a child that trusts an outdated parent.
	Character->SetActorLocation(FVector(0.f, 40.f, 50.f));
	USceneComponent* Marker = NewObject<USceneComponent>(Character);
	Marker->RelativeLocation = FVector(0.f, 0.f, 5.f);
	Marker->SetupAttachment(Mesh);
	// The capsule is at (0, 40, 50), the mesh 50 below it and the marker 5 above the mesh.
	ExpectNear(Marker->GetComponentLocation(), FVector(0.f, 40.f, 5.f));
	Character->SetActorLocation(FVector(0.f, 0.f, 50.f));
	ExpectNear(Marker->GetComponentLocation(), FVector(0.f, 0.f, 5.f));
}

TEST_F(EngineWorldTest, AComponentAttachedAgainAfterStandingAloneFollowsItsParentOnceMore)
{
	ACharacter* Character = Spawn<ACharacter>(ACharacter::StaticClass(), FVector(100.f, 0.f, 50.f));
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	USceneComponent* Marker = NewObject<USceneComponent>(Character);
	Marker->RelativeLocation = FVector(0.f, 0.f, 5.f);
	Marker->SetupAttachment(Capsule);
	// This read matters: it makes the marker work out its place from the capsule before it is
	// detached.
	ExpectNear(Marker->GetComponentLocation(), FVector(100.f, 0.f, 55.f));

	// Alone it stands on its relative transform; attached to the same,
	// unmoved parent again, it is composed with that parent once more.
	Marker->SetupAttachment(nullptr);
	ExpectNear(Marker->GetComponentLocation(), FVector(0.f, 0.f, 5.f));
	Marker->SetupAttachment(Capsule);
	// The capsule has not moved since the first read, so a refresh that looked only for a moved
	// parent would leave the marker at (0, 0, 5).
	ExpectNear(Marker->GetComponentLocation(), FVector(100.f, 0.f, 55.f));
}

TEST_F(EngineWorldTest, SpringArmEndHoldsTheCameraBehindAlongTheView)
{
	World->BeginPlay();
	ATestRigCharacter* Character = Spawn<ATestRigCharacter>(ATestRigCharacter::StaticClass(), FVector(0.f, 0.f, 88.f));
	EXPECT_TRUE(Character->CameraBoom->DoesSocketExist(FName("SpringEndpoint")));
	EXPECT_EQ(Character->FollowCamera->GetAttachSocketName(), FName("SpringEndpoint"));

	// Without a controller the arm points along its own rotation.
	ExpectNear(Character->FollowCamera->GetComponentLocation(), FVector(-300.f, 0.f, 88.f));
	// No socket name means the arm's own origin and not its far end.
	ExpectNear(Character->CameraBoom->GetSocketTransform(NAME_None).GetTranslation(), FVector(0.f, 0.f, 88.f));

	APlayerController* Controller = Spawn<APlayerController>(APlayerController::StaticClass());
	// The test supplies the input object itself, before the controller possesses the character.
	Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
	Controller->Possess(Character);
	// Keeps the character from turning with the controller, so that a change in the camera comes
	// from the arm alone.
	Character->bUseControllerRotationYaw = false;
	Controller->SetControlRotation(FRotator(-30.f, 90.f, 0.f));
	World->Tick(0.01f);

	// The control rotation swings the arm's end, not the character.
	const float Horizontal = 300.f * FMath::Cos(FMath::DegreesToRadians(30.f));
	const float Rise = 300.f * FMath::Sin(FMath::DegreesToRadians(30.f));
	// The view looks along Y and 30 degrees down, so the point 300 behind it lies about 259.8 back
	// along Y and 150 higher, at a height of 238.
	ExpectNear(Character->FollowCamera->GetComponentLocation(), FVector(0.f, -Horizontal, 88.f + Rise), 1e-2f);
	EXPECT_NEAR(Character->FollowCamera->GetComponentRotation().Yaw, 90.f, 1e-3f);
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 0.f, 1e-3f);

	// While paused the view still follows the control rotation.
	World->SetPaused(true);
	Controller->SetControlRotation(FRotator(0.f, 180.f, 0.f));
	World->Tick(0.01f);
	// Looking along -X puts the camera 300 in front of the unturned character. The tick still has
	// to update the arm although the world is paused.
	ExpectNear(Character->FollowCamera->GetComponentLocation(), FVector(300.f, 0.f, 88.f), 1e-2f);
}

TEST_F(EngineWorldTest, CameraViewTakesTheControlRotationWhenAsked)
{
	World->BeginPlay();
	ATestRigCharacter* Character = Spawn<ATestRigCharacter>(ATestRigCharacter::StaticClass());
	// With the arm ignoring the control rotation, the camera's own flag is the one thing that can
	// bring it into the view.
	Character->CameraBoom->bUsePawnControlRotation = false;
	APlayerController* Controller = Spawn<APlayerController>(APlayerController::StaticClass());
	Controller->PlayerInput = NewObject<UPlayerInput>(Controller);
	Controller->Possess(Character);
	Character->bUseControllerRotationYaw = false;
	Controller->SetControlRotation(FRotator(10.f, 45.f, 0.f));

	EXPECT_NEAR(Character->FollowCamera->GetViewTransform().GetRotation().Yaw, 0.f, 1e-3f);
	Character->FollowCamera->bUsePawnControlRotation = true;
	// No tick runs after the flag changes, so the view has to look up the control rotation when it
	// is asked for.
	EXPECT_EQ(Character->FollowCamera->GetViewTransform().GetRotation(), FRotator(10.f, 45.f, 0.f));
}

TEST_F(EngineWorldTest, MeshMakesItsAnimationInstanceWhenPlayBegins)
{
	World->BeginPlay();
	struct FCase
	{
		UClass* AnimClass;
		bool bExpectInstance;
	};
	const FCase Cases[] = {
		{UTestAnimInstance::StaticClass(), true},
		{nullptr, false},
		{AActor::StaticClass(), false},
	};
	for (const FCase& Case : Cases)
	{
		FActorSpawnParameters Deferred;
		// Play has already begun, so finishing the spawn begins play for the actor and makes the
		// instance. AnimClass has to be set before that, which an ordinary spawn would leave no
		// room for.
		Deferred.bDeferConstruction = true;
		ACharacter* Character = static_cast<ACharacter*>(World->SpawnActor(ACharacter::StaticClass(), FTransform(), Deferred));
		Character->GetMesh()->AnimClass = Case.AnimClass;
		EXPECT_EQ(Character->GetMesh()->GetAnimInstance(), nullptr);
		World->FinishSpawningActor(Character);

		UAnimInstance* Instance = Character->GetMesh()->GetAnimInstance();
		// A null class and a class that is no animation instance must both leave the mesh without
		// one.
		ASSERT_EQ(Instance != nullptr, Case.bExpectInstance);
		if (Instance)
		{
			EXPECT_EQ(Instance->GetClass(), UTestAnimInstance::StaticClass());
			EXPECT_EQ(Instance->GetOuter(), Character->GetMesh());
		}
	}
}

TEST_F(EngineWorldTest, AnimationInstanceSurvivesGarbageCollection)
{
	World->BeginPlay();
	FActorSpawnParameters Deferred;
	Deferred.bDeferConstruction = true;
	ACharacter* Character = static_cast<ACharacter*>(World->SpawnActor(ACharacter::StaticClass(), FTransform(), Deferred));
	Character->GetMesh()->AnimClass = UTestAnimInstance::StaticClass();
	World->FinishSpawningActor(Character);
	// A weak pointer does not keep its object alive, so the instance survives the collection only
	// if something else, such as its mesh, references it.
	const TWeakObjectPtr<UAnimInstance> Instance(Character->GetMesh()->GetAnimInstance());

	CollectGarbage();

	EXPECT_TRUE(Instance.IsValid());
	EXPECT_EQ(Character->GetMesh()->GetAnimInstance(), Instance.Get());
}

TEST_F(EngineWorldTest, SweptMoveStopsAtBlockingCapsulesAndTheFloor)
{
	ACharacter* Mover = SpawnStandingCharacter(0.f, 0.f);
	ACharacter* Wall = SpawnStandingCharacter(300.f, 0.f);
	const float Radius = Mover->GetCapsuleComponent()->GetScaledCapsuleRadius();
	const float HalfHeight = Mover->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();

	FHitResult Hit;
	// The move counts as done although it was cut short; the hit is what tells that something
	// stood in the way.
	EXPECT_TRUE(Mover->SetActorLocation(FVector(600.f, 0.f, HalfHeight), true, &Hit));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.HitActor, Wall);
	// Both capsules have the same radius, so their centres meet two radii apart. The tolerance
	// allows for a small gap left at contact.
	EXPECT_NEAR(Mover->GetActorLocation().X, 300.f - 2.f * Radius, 0.2f);
	// The normal points from the obstacle back toward the mover.
	ExpectNear(Hit.ImpactNormal, FVector(-1.f, 0.f, 0.f));

	// Without a sweep, or when the other capsule ignores pawns, the move goes through.
	Wall->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	// Only the wall's response was changed, so one side ignoring the other is enough to let the
	// move pass. Hit still holds the earlier block and must be overwritten.
	EXPECT_TRUE(Mover->SetActorLocation(FVector(600.f, 0.f, HalfHeight), true, &Hit));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_FLOAT_EQ(Mover->GetActorLocation().X, 600.f);

	// Lifts the mover without a sweep, so that the next move can sweep down onto the floor from
	// above.
	Mover->SetActorLocation(FVector(600.f, 0.f, 500.f));
	EXPECT_TRUE(Mover->SetActorLocation(FVector(600.f, 0.f, -500.f), true, &Hit));
	EXPECT_TRUE(Hit.bBlockingHit);
	// The floor blocks like a capsule but belongs to no actor.
	EXPECT_EQ(Hit.HitActor, nullptr);
	ExpectNear(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f));
	EXPECT_NEAR(Mover->GetActorLocation().Z, HalfHeight, 0.2f);
}
