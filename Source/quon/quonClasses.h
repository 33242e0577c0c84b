#pragma once

#include "CoreUObject.h"

// The script package "/Script/quon": found once, then given its flag and GUID.
UPackage* Z_Construct_UPackage__Script_quon();

// Construct functions: each completes its class (flags, reflected properties,
// linking) the first time and returns it.
UClass* Z_Construct_UClass_AEnergySourceActor();
UClass* Z_Construct_UClass_AquonCharacter();
UClass* Z_Construct_UClass_AquonGameMode();
UClass* Z_Construct_UClass_AnpcCharacter();
UClass* Z_Construct_UClass_UCharacterAnimInstance();
UClass* Z_Construct_UClass_UguiWidget();

// The widget class object without its reflection data, for the meta class of "UIClass".
UClass* Z_Construct_UClass_UguiWidget_NoRegister();
