#pragma once

#include "CoreTypes.h"

// Data that the primary game module defines and the engine reads at start-up.
extern TCHAR GInternalGameName[64];
extern bool GIsGameAgnosticExe;
extern const TCHAR* GForeignEngineDir;
