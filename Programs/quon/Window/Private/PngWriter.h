#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

class FOutputFile;

// Saves 8-bit RGB pixels as a PNG file.
struct FPngWriter
{
	// Pixels: Height rows of Width RGB triples, the top row first, into the
	// open File, which the caller commits.
	static bool Write(FOutputFile& File, int32 Width, int32 Height, const std::vector<uint8>& Pixels, std::string& OutError);
};
