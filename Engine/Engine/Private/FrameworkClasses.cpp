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

UClass* Construct_UClass_UActorComponent();

namespace
{
	// The construct-time steps all classes of this file share, done once per
	// class. AddProperties creates the reflected properties in reverse
	// declaration order, so that the property chain lists them in declaration order.
	void CompleteClass(UClass* Class, const ICppClassTypeInfo& TypeInfo, void (*AddProperties)(UClass*))
	{
		if (Class->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		ForceObjectRegistration(Class);
		Class->ClassFlags = Class->ClassFlags | CLASS_Native | CLASS_Constructed;
		if (AddProperties)
		{
			AddProperties(Class);
		}
		Class->SetCppTypeInfo(&TypeInfo);
		Class->LinkWithDummyArchive(false);
	}

	void AddGameModeBaseProperties(UClass* Class)
	{
		NewNativeProperty<UClassProperty>(Class, TEXT("DefaultPawnClass"), STRUCT_OFFSET(AGameModeBase, DefaultPawnClass), CPF_Edit | CPF_BlueprintVisible,
			APawn::StaticClass(), UClass::StaticClass());
	}
}

// One class: its getter, its registration record, its construct function
// (which completes the base class first) and its construct record.
#define IMPLEMENT_FRAMEWORK_CLASS(TClass, TRegisteredName, TCrc, ConstructSuperClass, AddProperties) \
	IMPLEMENT_CLASS_GETTER(TClass, TRegisteredName) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TCrc); \
	UClass* Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			ConstructSuperClass(); \
			OuterClass = TClass::StaticClass(); \
			static TCppClassTypeInfo<TClass> TypeInfo; \
			CompleteClass(OuterClass, TypeInfo, AddProperties); \
		} \
		check(OuterClass->GetClass()); \
		return OuterClass; \
	} \
	static FCompiledInDefer Z_CompiledInDefer_##TClass(Construct_UClass_##TClass, &TClass::StaticClass, TEXT(#TClass), TClass::StaticPackage());

IMPLEMENT_FRAMEWORK_CLASS(AController, "Controller", 0x3A6F1C02u, Construct_UClass_AActor, nullptr)
IMPLEMENT_FRAMEWORK_CLASS(APlayerController, "PlayerController", 0x7E21B5D4u, Construct_UClass_AController, nullptr)
IMPLEMENT_FRAMEWORK_CLASS(UPlayerInput, "PlayerInput", 0x1C94E07Au, UObject::StaticClass, nullptr)
IMPLEMENT_FRAMEWORK_CLASS(UInputSettings, "InputSettings", 0x5B08A3E1u, UObject::StaticClass, nullptr)
IMPLEMENT_FRAMEWORK_CLASS(UInputComponent, "InputComponent", 0x62D7F419u, Construct_UClass_UActorComponent, nullptr)
IMPLEMENT_FRAMEWORK_CLASS(AGameModeBase, "GameModeBase", 0x0F4B92C6u, Construct_UClass_AActor, AddGameModeBaseProperties)
IMPLEMENT_FRAMEWORK_CLASS(UAnimInstance, "AnimInstance", 0x48E3167Bu, UObject::StaticClass, nullptr)
