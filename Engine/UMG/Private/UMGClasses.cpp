// Class object, registration records and construct function of the widget class.

#include "Blueprint/UserWidget.h"
#include "UMGClassConstructors.h"
#include "UObject/NativeClassRegistration.h"

IMPLEMENT_NATIVE_CLASS(UUserWidget, "UserWidget", 0x2D5C81F3u, Construct_UClass_UObject, CLASS_None, nullptr)

// The module's link anchor: a program's list of module anchors names it, and so
// keeps these registrations even when the module is linked as a plain archive.
void EmptyLinkFunctionForStaticInitializationUMG()
{
}
