/*
 * Gives each test a fresh world and puts back the process-wide state around it. SetUp saves and
 * replaces the input mappings, clears old objects and begins play; TearDown destroys the world,
 * collects it and restores the mappings. The character spawn helpers hold construction open until
 * the records are set, so BeginPlay sees them, while LoginPlayer goes through the game mode and
 * returns the pawn its controller possesses.
 */
#include "GameWorldFixture.h"

#include "quon/quonGameMode.h"

#include <map>
#include <string>

UClass* TestContentClass(const char* Name, UClass* ParentClass)
{
	// Cached by name alone: a second call with the same name returns the first class, even if
	// ParentClass differs.
	static std::map<std::string, UClass*> Classes;
	UClass*& Class = Classes[Name];
	if (!Class)
	{
		UPackage* Package = CreatePackage(nullptr, *(FString(TEXT("/Game/Tests/")) + FString(Name)));
		// Rooted, like the class below, because the collector does not scan this static map; the
		// collections in SetUp and TearDown could otherwise leave it with a dangling pointer.
		Package->AddToRoot();
		Class = NewDerivedClass(Package, FName((std::string(Name) + "_C").c_str()), ParentClass);
		Class->AddToRoot();
	}
	return Class;
}

void GameWorldFixture::SetUp()
{
	UInputSettings* Settings = UInputSettings::Get();
	SavedActionMappings = Settings->ActionMappings;
	SavedAxisMappings = Settings->AxisMappings;
	Settings->ActionMappings = {
		{ FName("Attack"), Key("LeftMouseButton") },
		{ FName("Exit"), Key("Escape") },
	};
	Settings->AxisMappings = {
		{ FName("MoveForward"), Key("W"), 1.f },
		{ FName("MoveForward"), Key("S"), -1.f },
		{ FName("MoveRight"), Key("D"), 1.f },
		{ FName("MoveRight"), Key("A"), -1.f },
		{ FName("Fly"), Key("SpaceBar"), 1.f },
		{ FName("Turn"), Key("MouseX"), 1.f },
		{ FName("TurnRate"), Key("Right"), 1.f },
		{ FName("LookUp"), Key("MouseY"), 1.f },
		{ FName("LookUpRate"), Key("Up"), 1.f },
	};
	// Clears leftovers from before this test, while the new world does not exist yet.
	CollectGarbage();
	World = UWorld::CreateWorld(FName("GameTestWorld"));
	World->BeginPlay();
}

void GameWorldFixture::TearDown()
{
	World->DestroyWorld();
	CollectGarbage();
	// The flag is global, so an exit requested during one test would carry over into the next.
	GIsRequestingExit = false;
	UInputSettings* Settings = UInputSettings::Get();
	Settings->ActionMappings = SavedActionMappings;
	Settings->AxisMappings = SavedAxisMappings;
}

AquonCharacter* GameWorldFixture::SpawnPlayer(const FVector& Location, float Yaw, bool bWithRecords)
{
	FActorSpawnParameters Deferred;
	Deferred.bDeferConstruction = true;
	AquonCharacter* Player = static_cast<AquonCharacter*>(World->SpawnActor(AquonCharacter::StaticClass(), FTransform(FRotator(0.f, Yaw, 0.f), Location), Deferred));
	if (bWithRecords)
	{
		Player->GetMesh()->AnimClass = UCharacterAnimInstance::StaticClass();
		Player->UIClass = UguiWidget::StaticClass();
	}
	World->FinishSpawningActor(Player);
	return Player;
}

AnpcCharacter* GameWorldFixture::SpawnEnemy(const FVector& Location, float Yaw, bool bWithRecord)
{
	FActorSpawnParameters Deferred;
	Deferred.bDeferConstruction = true;
	AnpcCharacter* Enemy = static_cast<AnpcCharacter*>(World->SpawnActor(AnpcCharacter::StaticClass(), FTransform(FRotator(0.f, Yaw, 0.f), Location), Deferred));
	if (bWithRecord)
	{
		Enemy->GetMesh()->AnimClass = UCharacterAnimInstance::StaticClass();
	}
	World->FinishSpawningActor(Enemy);
	return Enemy;
}

AEnergySourceActor* GameWorldFixture::SpawnEnergySource(const FVector& Location)
{
	return World->SpawnActor<AEnergySourceActor>(AEnergySourceActor::StaticClass(), Location, FRotator());
}

AquonCharacter* GameWorldFixture::LoginPlayer(const FVector& Location)
{
	World->SpawnGameMode(AquonGameMode::StaticClass(), FTransform(FRotator(), Location));
	APlayerController* Controller = World->GetFirstPlayerController();
	// Null when there is no controller or its pawn is not an AquonCharacter, so callers check the
	// result.
	return Controller ? Cast<AquonCharacter>(Controller->GetPawn()) : nullptr;
}

void GameWorldFixture::CacheRecords(AquonCharacter& Player)
{
	Player.CachedMesh = Player.GetMesh();
	Player.CachedAnimInstance = Cast<UCharacterAnimInstance>(Player.GetMesh()->GetAnimInstance());
}

void GameWorldFixture::CacheRecords(AnpcCharacter& Enemy)
{
	Enemy.CachedMesh = Enemy.GetMesh();
	Enemy.CachedAnimInstance = Cast<UCharacterAnimInstance>(Enemy.GetMesh()->GetAnimInstance());
}

void GameWorldFixture::RemoveCapsule(ACharacter& Character)
{
	Character.GetCapsuleComponent()->MarkPendingKill();
	CollectGarbage();
	// ASSERT_EQ returns from this helper only; the calling test runs on after a failure.
	ASSERT_EQ(Character.FindComponentOfClass<UCapsuleComponent>(), nullptr);
}

void GameWorldFixture::Frame(float DeltaSeconds)
{
	World->Tick(DeltaSeconds);
	CollectGarbage();
}

UPlayerInput& GameWorldFixture::Input() const
{
	// Needs a player controller that already has its input object, so call LoginPlayer first.
	return *World->GetFirstPlayerController()->PlayerInput;
}
