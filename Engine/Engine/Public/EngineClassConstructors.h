#pragma once

#include "CoreUObject.h"

// Construct functions of the engine's classes that game classes build on:
// each completes its class (flags, reflected properties, linking) once and
// returns it. The _NoRegister forms only return the class object.
UClass* Construct_UClass_UActorComponent();
UClass* Construct_UClass_AActor();
UClass* Construct_UClass_APawn();
UClass* Construct_UClass_ACharacter();
UClass* Construct_UClass_AGameModeBase();
UClass* Construct_UClass_UAnimInstance();
UClass* Construct_UClass_USpringArmComponent_NoRegister();
UClass* Construct_UClass_UCameraComponent_NoRegister();
