#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

// Saves 8-bit RGB pixels as a PNG file.
struct FPngWriter
{
	// Pixels: Height rows of Width RGB triples, the top row first.
	static bool Write(const std::string& Path, int32 Width, int32 Height, const std::vector<uint8>& Pixels, std::string& OutError);
};
