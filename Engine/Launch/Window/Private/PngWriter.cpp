/*
 * Checks the pixel buffer against the image size, opens the file and passes the rows to libpng. A
 * libpng error jumps back into WriteRows, which frees libpng's structures and returns false with
 * the message, and Write adds the path to it.
 */
#include "PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
	struct FFileCloser
	{
		void operator()(std::FILE* File) const { std::fclose(File); }
	};

	// libpng reports errors by longjmp; the message is kept for the caller.
	void OnPngError(png_structp Png, png_const_charp Message)
	{
		*static_cast<std::string*>(png_get_error_ptr(Png)) = Message;
		// libpng requires that its error handler never returns, so control goes back to the setjmp
		// in WriteRows.
		png_longjmp(Png, 1);
	}

	bool WriteRows(std::FILE* File, int32 Width, int32 Height, const std::vector<uint8>& Pixels, std::string& OutPngError)
	{
		png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &OutPngError, OnPngError, nullptr);
		png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
		if (!Info)
		{
			png_destroy_write_struct(&Png, nullptr);
			OutPngError = "out of memory";
			return false;
		}
		// The jump runs no destructors, so this function keeps only plain pointers and counters as
		// locals. Png and Info are not changed between setjmp and a jump, which keeps their values
		// valid for the cleanup.
		if (setjmp(png_jmpbuf(Png)) != 0)
		{
			png_destroy_write_struct(&Png, &Info);
			return false;
		}
		png_init_io(Png, File);
		png_set_IHDR(Png, Info, static_cast<png_uint_32>(Width), static_cast<png_uint_32>(Height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
			PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		png_write_info(Png, Info);
		for (int32 Row = 0; Row < Height; ++Row)
		{
			// Rows are packed without padding: at Width 4, row 2 starts at byte 2 * 4 * 3 = 24.
			png_write_row(Png, Pixels.data() + static_cast<size_t>(Row) * static_cast<size_t>(Width) * 3);
		}
		png_write_end(Png, nullptr);
		png_destroy_write_struct(&Png, &Info);
		return true;
	}
}

bool FPngWriter::Write(const std::string& Path, int32 Width, int32 Height, const std::vector<uint8>& Pixels, std::string& OutError)
{
	// Checked before fopen, because "wb" empties an existing file. The exact size match keeps the
	// row pointers inside Pixels.
	if (Width <= 0 || Height <= 0 || Pixels.size() != static_cast<size_t>(Width) * static_cast<size_t>(Height) * 3)
	{
		OutError = Path + ": no image to save";
		return false;
	}
	std::unique_ptr<std::FILE, FFileCloser> File(std::fopen(Path.c_str(), "wb"));
	if (!File)
	{
		OutError = Path + ": cannot open for writing the screenshot: " + std::strerror(errno);
		return false;
	}
	std::string PngError;
	if (!WriteRows(File.get(), Width, Height, Pixels, PngError))
	{
		OutError = Path + ": writing the screenshot failed: " + PngError;
		return false;
	}
	// Closing flushes the last buffered bytes and can fail, so it is done by hand here. release()
	// keeps the deleter from closing the file a second time.
	if (std::fclose(File.release()) != 0)
	{
		OutError = Path + ": writing the screenshot failed: " + std::strerror(errno);
		return false;
	}
	return true;
}
