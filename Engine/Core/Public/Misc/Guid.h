/*
 * A 128-bit identifier held as four words; the default, all zero, is the one invalid value.
 */
#pragma once

#include "CoreTypes.h"

struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	bool IsValid() const { return (A | B | C | D) != 0; }
	bool operator==(const FGuid& Other) const = default;
};
