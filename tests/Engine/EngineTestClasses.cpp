/*
 * Implements the fixture classes that the world tests spawn, and registers them as native classes.
 * Their overrides leave traces for the tests: lines in one shared log, or counters and pointers on
 * the object itself. ATestActor creates its own ticking component, so one frame can log two lines
 * for one actor.
 */
#include "EngineTestClasses.h"

#include "EngineClassConstructors.h"
#include "UObject/NativeClassRegistration.h"

// Each registration passes the construct function of the direct base class, which must agree with
// the base named in the header's DECLARE_CLASS.
IMPLEMENT_NATIVE_CLASS(UTestTickComponent, "TestTickComponent", 0x7E570001u, Construct_UClass_UActorComponent, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(ATestActor, "TestActor", 0x7E570001u, Construct_UClass_AActor, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(ATestSetupPawn, "TestSetupPawn", 0x7E570001u, Construct_UClass_APawn, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(ATestRigCharacter, "TestRigCharacter", 0x7E570001u, Construct_UClass_ACharacter, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UTestAnimInstance, "TestAnimInstance", 0x7E570001u, Construct_UClass_UAnimInstance, CLASS_None, nullptr)

std::vector<std::string>& EngineTestLog()
{
	// Created on the first call and kept until the process ends, so lines carry over between tests
	// unless the log is cleared, as EngineWorldTest::SetUp does.
	static std::vector<std::string> Log;
	return Log;
}

UTestTickComponent::UTestTickComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UTestTickComponent::BeginPlay()
{
	Super::BeginPlay();
	++BeginPlayCount;
}

void UTestTickComponent::TickComponent(float /*DeltaTime*/)
{
	EngineTestLog().push_back("ComponentTick:" + GetOwner()->GetName().ToUtf8());
}

ATestActor::ATestActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	TickComponent = CreateDefaultSubobject<UTestTickComponent>(TEXT("TickComponent"));
}

void ATestActor::BeginPlay()
{
	Super::BeginPlay();
	EngineTestLog().push_back("BeginPlay:" + GetName().ToUtf8());
}

void ATestActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	EngineTestLog().push_back("Tick:" + GetName().ToUtf8());
	if (bSpawnOnTick)
	{
		// Cleared before the spawn, so one request gives one new actor rather than one per frame.
		bSpawnOnTick = false;
		SpawnedOnTick = GetWorld()->SpawnActor(ATestActor::StaticClass(), FTransform());
	}
	if (ActorToDestroyOnTick)
	{
		ActorToDestroyOnTick->Destroy();
		// Dropped at once, so the next tick does not destroy the actor again through a pointer
		// that garbage collection may have left dangling.
		ActorToDestroyOnTick = nullptr;
	}
}

ATestSetupPawn::ATestSetupPawn(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
}

void ATestSetupPawn::SetupPlayerInput(UInputComponent* PlayerInputComponent)
{
	++SetupCount;
	SetupComponent = PlayerInputComponent;
}

ATestRigCharacter::ATestRigCharacter(const FObjectInitializer& ObjectInitializer) : ACharacter(ObjectInitializer)
{
	CameraBoom = CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
	// The base constructors have already run here, so the boom can attach to the root they set up;
	// the camera then follows the boom's socket.
	CameraBoom->SetupAttachment(RootComponent);
	CameraBoom->TargetArmLength = 300.f;
	CameraBoom->bUsePawnControlRotation = true;
	FollowCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("FollowCamera"));
	FollowCamera->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);
}

UTestAnimInstance::UTestAnimInstance(const FObjectInitializer& ObjectInitializer) : UAnimInstance(ObjectInitializer)
{
}
