/*
 * Prints floats with nine significant digits, enough to read back exactly.
 */
#include "Misc/ExactFloat.h"

#include <cstdio>

std::string FormatExactFloat(float Value)
{
	char Buffer[32];
	std::snprintf(Buffer, sizeof(Buffer), "%.9g", static_cast<double>(Value));
	return Buffer;
}
