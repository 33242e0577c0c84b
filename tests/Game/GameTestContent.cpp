/*
 * Builds the pawn asset in memory on request and keeps the start-up log for the tests to read.
 * Install hooks the loader in; a later request for the pawn package then makes a class to suit the
 * state named by the environment variable. The class and the load count stay in file-level
 * variables, which the accessors return.
 */
#include "GameTestContent.h"

#include "CoreTesting.h"

#include "EngineMinimal.h"
#include "quon/CharacterAnimInstance.h"
#include "quon/EnergySourceActor.h"
#include "quon/guiWidget.h"
#include "quon/quonCharacter.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
	std::unique_ptr<FLogCapture> Log;
	UClass* PawnClass = nullptr;
	int32 Loads = 0;

	std::string PawnAssetState()
	{
		const char* Value = std::getenv(FGameTestContent::PawnAssetVariable);
		return Value ? Value : "present";
	}

	UPackage* LoadTestPackage(const FString& PackageName)
	{
		if (PackageName != FString(FGameTestContent::PawnAssetPath))
		{
			UE_LOG(LogGameTests, Warning, "No test content at %s", PackageName.ToUtf8().c_str());
			return nullptr;
		}
		// Counted before the state is read, so a request for a missing asset counts as well.
		++Loads;
		const std::string State = PawnAssetState();
		if (State == "missing")
		{
			UE_LOG(LogGameTests, Warning, "The test pawn asset is missing in this process");
			return nullptr;
		}
		UClass* Parent = State == "notpawn" ? AEnergySourceActor::StaticClass() : AquonCharacter::StaticClass();
		UPackage* Package = CreatePackage(nullptr, FGameTestContent::PawnAssetPath);
		PawnClass = NewDerivedClass(Package, FName("OrvaniCharacter_C"), Parent);
		// Null in the notpawn state, whose class derives from AEnergySourceActor, so these
		// defaults are skipped.
		if (AquonCharacter* Defaults = Cast<AquonCharacter>(PawnClass->GetDefaultObject()))
		{
			// What the game's pawn Blueprint supplies: the animation record and the head-up widget.
			Defaults->UIClass = UguiWidget::StaticClass();
			Defaults->GetMesh()->AnimClass = UCharacterAnimInstance::StaticClass();
		}
		return Package;
	}
}

void FGameTestContent::Install()
{
	Log = std::make_unique<FLogCapture>();
	SetPackageLoader(&LoadTestPackage);
}

const FLogCapture& FGameTestContent::StartupLog()
{
	// Install must have run first; until then Log is null.
	return *Log;
}

UClass* FGameTestContent::LoadedPawnClass()
{
	return PawnClass;
}

int32 FGameTestContent::PawnAssetLoads()
{
	return Loads;
}
