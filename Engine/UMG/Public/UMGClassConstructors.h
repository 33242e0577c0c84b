/*
 * Declares the function that hands out the UClass of UUserWidget.
 */
#pragma once

#include "CoreUObject.h"

UClass* Construct_UClass_UUserWidget();
