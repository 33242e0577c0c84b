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

// Registration-free class getters: the class object, whether or not its construct
// function has run yet; a property can name the class while the classes are still
// being completed (the widget's is the meta class of "UIClass").
UClass* Z_Construct_UClass_AEnergySourceActor_NoRegister();
UClass* Z_Construct_UClass_AquonCharacter_NoRegister();
UClass* Z_Construct_UClass_AquonGameMode_NoRegister();
UClass* Z_Construct_UClass_AnpcCharacter_NoRegister();
UClass* Z_Construct_UClass_UCharacterAnimInstance_NoRegister();
UClass* Z_Construct_UClass_UguiWidget_NoRegister();

// Does nothing; naming it keeps this file's registrations in a program.
void EmptyLinkFunctionForGeneratedCodequon();
