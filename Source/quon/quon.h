#pragma once

#include "CoreMinimal.h"

// The program's list of statically linked modules names this anchor so that
// the linker keeps the module, and with it the module's registration.
void EmptyLinkFunctionForStaticInitializationquon();
