#include "CoreUObject.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	UClass* FindGameClass(const char* Name)
	{
		return static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), FString(std::string("/Script/quon.") + Name)));
	}

	// What the game mode's default object looks up: a pawn Blueprint of the game's player character.
	UPackage* LoadPawnBlueprint(const FString& PackageName)
	{
		UClass* PlayerClass = FindGameClass("quonCharacter");
		if (!PlayerClass)
		{
			return nullptr;
		}
		UPackage* Package = CreatePackage(nullptr, *PackageName);
		NewDerivedClass(Package, FName("OrvaniCharacter_C"), PlayerClass);
		return Package;
	}
}

TEST(LinkedModules, TheGameModuleAndItsClassesAreRegistered)
{
	EXPECT_EQ(FModuleManager::Instance().GetStaticallyLinkedModuleInitializers().count(FName("quon")), 1u);

	// The loader has to be in place before the classes are processed, since default objects built
	// there ask for the pawn package. It is cleared again afterwards.
	SetPackageLoader(&LoadPawnBlueprint);
	ProcessNewlyLoadedUObjects();
	SetPackageLoader(nullptr);
	for (const char* Name : { "quonCharacter", "npcCharacter", "quonGameMode", "EnergySourceActor", "CharacterAnimInstance", "guiWidget" })
	{
		EXPECT_NE(FindGameClass(Name), nullptr) << Name;
	}
}
