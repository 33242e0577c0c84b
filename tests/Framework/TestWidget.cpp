/*
 * Registers UTestWidget as a native class built on UUserWidget.
 */
#include "TestWidget.h"

#include "UMGClassConstructors.h"
#include "UObject/NativeClassRegistration.h"

IMPLEMENT_NATIVE_CLASS(UTestWidget, "TestWidget", 0x7E570001u, Construct_UClass_UUserWidget, CLASS_None, nullptr)

