/*
 * Encodes rows of RGB bytes through libpng straight into an output file. Write checks the size and
 * words the error, WriteRows drives libpng, and the callbacks pass bytes to the file and failures
 * back. An error anywhere in the encoding jumps back into WriteRows, which frees the libpng
 * structs.
 */
#include "PngWriter.h"

#include "Launch/OutputFile.h"

#include <png.h>

#include <cerrno>
#include <cstring>

namespace
{
	// libpng reports errors by longjmp; the message is kept for the caller.
	void OnPngError(png_structp Png, png_const_charp Message)
	{
		*static_cast<std::string*>(png_get_error_ptr(Png)) = Message;
		// libpng requires that an error handler does not return; this lands at the setjmp in
		// WriteRows.
		png_longjmp(Png, 1);
	}

	// The first failed write ends the image, with the system's reason.
	void OnPngWrite(png_structp Png, png_bytep Data, png_size_t Size)
	{
		FOutputFile& File = *static_cast<FOutputFile*>(png_get_io_ptr(Png));
		if (!File.Write(std::string_view(reinterpret_cast<const char*>(Data), Size)))
		{
			png_error(Png, std::strerror(errno));
		}
	}

	// Given a null flush callback, libpng would use its own, which takes the io pointer for a
	// FILE.
	void OnPngFlush(png_structp)
	{
	}

	bool WriteRows(FOutputFile& File, int32 Width, int32 Height, const std::vector<uint8>& Pixels, std::string& OutPngError)
	{
		png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &OutPngError, OnPngError, nullptr);
		png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
		if (!Info)
		{
			png_destroy_write_struct(&Png, nullptr);
			OutPngError = "out of memory";
			return false;
		}
		// Reached a second time, with a nonzero value, after an error. Png and Info are not
		// changed past this point, so both still hold what must be destroyed.
		if (setjmp(png_jmpbuf(Png)) != 0)
		{
			png_destroy_write_struct(&Png, &Info);
			return false;
		}
		png_set_write_fn(Png, &File, OnPngWrite, OnPngFlush);
		png_set_IHDR(Png, Info, static_cast<png_uint_32>(Width), static_cast<png_uint_32>(Height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
			PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		png_write_info(Png, Info);
		for (int32 Row = 0; Row < Height; ++Row)
		{
			// With Width 4, row 2 starts at byte 24.
			png_write_row(Png, Pixels.data() + static_cast<size_t>(Row) * static_cast<size_t>(Width) * 3);
		}
		png_write_end(Png, nullptr);
		png_destroy_write_struct(&Png, &Info);
		return true;
	}
}

bool FPngWriter::Write(FOutputFile& File, int32 Width, int32 Height, const std::vector<uint8>& Pixels, std::string& OutError)
{
	if (Width <= 0 || Height <= 0 || Pixels.size() != static_cast<size_t>(Width) * static_cast<size_t>(Height) * 3)
	{
		OutError = File.GetPath() + ": no image to save";
		return false;
	}
	std::string PngError;
	if (!WriteRows(File, Width, Height, Pixels, PngError))
	{
		OutError = File.GetPath() + ": writing the screenshot failed: " + PngError;
		return false;
	}
	return true;
}
