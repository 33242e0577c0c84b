// Checks a screenshot of the window for what every frame of play must show:
// the floor, the player's and an enemy's capsules, an energy source's reach
// and the head-up display's energy bar, by the colours the window draws them in.
#include "HudLayout.h"
#include "PngImage.h"
#include "WindowPalette.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace
{
	using FPixelTest = std::function<bool(const uint8* Pixel)>;

	bool IsExactly(const uint8* Pixel, FWindowColor Color)
	{
		return Pixel[0] == Color.R && Pixel[1] == Color.G && Pixel[2] == Color.B;
	}

	// A lit surface: the colour scaled by some shade between the darkest side
	// and full sunlight, give or take rounding.
	bool IsShadeOf(const uint8* Pixel, FWindowColor Color)
	{
		const float Base[3] = { float(Color.R), float(Color.G), float(Color.B) };
		const float Seen[3] = { float(Pixel[0]), float(Pixel[1]), float(Pixel[2]) };
		const float Shade = (Seen[0] * Base[0] + Seen[1] * Base[1] + Seen[2] * Base[2]) / (Base[0] * Base[0] + Base[1] * Base[1] + Base[2] * Base[2]);
		if (Shade < 0.3f || Shade > 1.02f)
		{
			return false;
		}
		for (int32 Channel = 0; Channel < 3; ++Channel)
		{
			const float Difference = Seen[Channel] - Shade * Base[Channel];
			if (Difference > 4.f || Difference < -4.f)
			{
				return false;
			}
		}
		return true;
	}

	int32 CountPixels(const FPngImage& Image, const FHudRect& Area, const FPixelTest& Test)
	{
		int32 Count = 0;
		for (int32 Y = Area.Top; Y < Area.Top + Area.Height && Y < Image.Height; ++Y)
		{
			for (int32 X = Area.Left; X < Area.Left + Area.Width && X < Image.Width; ++X)
			{
				Count += Test(Image.PixelAt(X, Y)) ? 1 : 0;
			}
		}
		return Count;
	}

	bool Check(const char* What, int32 Count, int32 AtLeast)
	{
		const bool bPassed = Count >= AtLeast;
		std::printf("%s %s: %d pixels (at least %d)\n", bPassed ? "ok  " : "FAIL", What, Count, AtLeast);
		return bPassed;
	}
}

int main(int Argc, char** Argv)
{
	if (Argc != 2)
	{
		std::fprintf(stderr, "usage: ScreenshotCheck FILE.png\n");
		return 2;
	}
	FPngImage Image;
	std::string Error;
	if (!Image.Read(Argv[1], Error))
	{
		std::fprintf(stderr, "ScreenshotCheck: %s\n", Error.c_str());
		return 2;
	}
	const FHudRect Whole{ 0, 0, Image.Width, Image.Height };
	const int32 Area = Image.Width * Image.Height;
	const FHudRect Bar = FHudLayout::EnergyBar(0);
	bool bPassed = true;
	bPassed &= Check("floor", CountPixels(Image, Whole, [](const uint8* P) { return IsExactly(P, FWindowPalette::Floor); }), Area / 10);
	bPassed &= Check("player capsule", CountPixels(Image, Whole, [](const uint8* P) { return IsShadeOf(P, FWindowPalette::Player); }), 400);
	bPassed &= Check("enemy capsule", CountPixels(Image, Whole, [](const uint8* P) { return IsShadeOf(P, FWindowPalette::Enemy); }), 100);
	bPassed &= Check("energy source reach", CountPixels(Image, Whole, [](const uint8* P) { return IsExactly(P, FWindowPalette::EnergySource); }), 100);
	// Full energy at the start of play fills the whole bar.
	bPassed &= Check("full energy bar", CountPixels(Image, Bar, [](const uint8* P) { return IsExactly(P, FWindowPalette::EnergyBar); }), Bar.Width * Bar.Height * 95 / 100);
	return bPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
