#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

// An RGB image read from a PNG file, for checks on what the window saved.
struct FPngImage
{
	int32 Width = 0;
	int32 Height = 0;
	// Rows top down, three bytes a pixel.
	std::vector<uint8> Pixels;

	// Any PNG is read as 8-bit RGB; false, with the reason, when the file is no readable PNG.
	bool Read(const std::string& Path, std::string& OutError);

	const uint8* PixelAt(int32 X, int32 Y) const { return Pixels.data() + (static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X)) * 3; }
};
