#pragma once

#include "EngineMinimal.h"

#include <string>
#include <vector>

// What the fixtures below did, in order: "BeginPlay:<actor>", "Tick:<actor>",
// "ComponentTick:<actor>".
std::vector<std::string>& EngineTestLog();

// A component that ticks and notes its ticks and its begin play.
class UTestTickComponent : public UActorComponent
{
	DECLARE_CLASS(UTestTickComponent, UActorComponent, CLASS_None, CASTCLASS_None, "/Script/EngineTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestTickComponent)

public:
	explicit UTestTickComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime) override;

	int32 BeginPlayCount = 0;
};

// An actor that ticks, with a ticking component; on request its tick spawns
// another actor of its class or destroys another actor.
class ATestActor : public AActor
{
	DECLARE_CLASS(ATestActor, AActor, CLASS_None, CASTCLASS_None, "/Script/EngineTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestActor)

public:
	explicit ATestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	UTestTickComponent* TickComponent = nullptr;
	bool bSpawnOnTick = false;
	AActor* ActorToDestroyOnTick = nullptr;
	AActor* SpawnedOnTick = nullptr;
};

// A pawn that counts how often it is asked to bind its input.
class ATestSetupPawn : public APawn
{
	DECLARE_CLASS(ATestSetupPawn, APawn, CLASS_None, CASTCLASS_None, "/Script/EngineTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestSetupPawn)

public:
	explicit ATestSetupPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetupPlayerInput(UInputComponent* PlayerInputComponent) override;

	int32 SetupCount = 0;
	UInputComponent* SetupComponent = nullptr;
};

// A character with a camera on a spring arm, as a third-person game builds it.
class ATestRigCharacter : public ACharacter
{
	DECLARE_CLASS(ATestRigCharacter, ACharacter, CLASS_None, CASTCLASS_None, "/Script/EngineTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestRigCharacter)

public:
	explicit ATestRigCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	USpringArmComponent* CameraBoom = nullptr;
	UCameraComponent* FollowCamera = nullptr;
};

class UTestAnimInstance : public UAnimInstance
{
	DECLARE_CLASS(UTestAnimInstance, UAnimInstance, CLASS_None, CASTCLASS_None, "/Script/EngineTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestAnimInstance)

public:
	explicit UTestAnimInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
