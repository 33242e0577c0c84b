// Class objects, registration records and reflection data of the engine's
// controller, input, game mode and animation classes.

#include "Animation/AnimInstance.h"
#include "Components/InputComponent.h"
#include "EngineClassConstructors.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/NativeClassRegistration.h"

namespace
{
	void AddGameModeBaseProperties(UClass* Class)
	{
		NewNativeProperty<UClassProperty>(Class, TEXT("DefaultPawnClass"), STRUCT_OFFSET(AGameModeBase, DefaultPawnClass), CPF_Edit | CPF_BlueprintVisible,
			APawn::StaticClass(), UClass::StaticClass());
	}
}

IMPLEMENT_NATIVE_CLASS(AController, "Controller", 0x3A6F1C02u, Construct_UClass_AActor, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(APlayerController, "PlayerController", 0x7E21B5D4u, Construct_UClass_AController, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UPlayerInput, "PlayerInput", 0x1C94E07Au, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UInputSettings, "InputSettings", 0x5B08A3E1u, Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(UInputComponent, "InputComponent", 0x62D7F419u, Construct_UClass_UActorComponent, CLASS_None, nullptr)
IMPLEMENT_NATIVE_CLASS(AGameModeBase, "GameModeBase", 0x0F4B92C6u, Construct_UClass_AActor, CLASS_None, AddGameModeBaseProperties)
IMPLEMENT_NATIVE_CLASS(UAnimInstance, "AnimInstance", 0x48E3167Bu, Construct_UClass_UObject, CLASS_None, nullptr)

// Named by the module's link anchor, which keeps these registrations with the ones of EngineClasses.cpp.
void EmptyLinkFunctionForFrameworkClasses()
{
}
