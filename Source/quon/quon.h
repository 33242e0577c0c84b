#pragma once

#include "CoreMinimal.h"

// Does nothing. The program's list of module anchors names it so that the
// linker keeps the module, its registration and its classes' registrations,
// even when the game's library is linked as a plain archive.
void EmptyLinkFunctionForStaticInitializationquon();
