/*
 * Reads a PNG through libpng's simplified API: the header first, then the pixels into a buffer
 * sized from it.
 */
#include "PngImage.h"

#include <png.h>

bool FPngImage::Read(const std::string& Path, std::string& OutError)
{
	png_image Image{};
	Image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&Image, Path.c_str()))
	{
		OutError = Path + ": " + Image.message;
		return false;
	}
	// Set between the two reading steps: it makes libpng convert to RGB, and PNG_IMAGE_SIZE
	// depends on it.
	Image.format = PNG_FORMAT_RGB;
	Width = static_cast<int32>(Image.width);
	Height = static_cast<int32>(Image.height);
	Pixels.assign(PNG_IMAGE_SIZE(Image), 0);
	if (!png_image_finish_read(&Image, nullptr, Pixels.data(), 0, nullptr))
	{
		OutError = Path + ": " + Image.message;
		png_image_free(&Image);
		return false;
	}
	return true;
}
