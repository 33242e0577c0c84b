// Checks a screenshot of the window for what one of the test maps must show,
// by the colours the window draws things in.
#include "HudLayout.h"
#include "PngImage.h"
#include "WindowPalette.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
	using FPixelTest = bool (*)(const uint8* Pixel);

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

	bool IsFloor(const uint8* Pixel) { return IsExactly(Pixel, FWindowPalette::Floor); }
	bool IsPlayer(const uint8* Pixel) { return IsShadeOf(Pixel, FWindowPalette::Player); }
	bool IsEnemy(const uint8* Pixel) { return IsShadeOf(Pixel, FWindowPalette::Enemy); }
	bool IsEnergySource(const uint8* Pixel) { return IsExactly(Pixel, FWindowPalette::EnergySource); }
	bool IsEnergyBar(const uint8* Pixel) { return IsExactly(Pixel, FWindowPalette::EnergyBar); }
	bool IsEnemyOutline(const uint8* Pixel) { return IsExactly(Pixel, FWindowPalette::EnemyOutline); }

	// Where on the screenshot a check counts pixels.
	enum class EArea
	{
		Whole,
		// A square of a tenth of the height around the middle, where the player stands.
		Centre,
		LowerHalf,
		EnergyBar,
	};

	FHudRect AreaOf(EArea Area, const FPngImage& Image)
	{
		const int32 Side = Image.Height / 10;
		switch (Area)
		{
		case EArea::Centre:
			return FHudRect{ (Image.Width - Side) / 2, (Image.Height - Side) / 2, Side, Side };
		case EArea::LowerHalf:
			return FHudRect{ 0, Image.Height / 2, Image.Width, Image.Height - Image.Height / 2 };
		case EArea::EnergyBar:
			return FHudLayout::EnergyBar(0);
		case EArea::Whole:
			break;
		}
		return FHudRect{ 0, 0, Image.Width, Image.Height };
	}

	// Within an area, pixels passing the test make up a share between the bounds (in percent), or at least a count.
	struct FCheck
	{
		const char* What;
		EArea Area;
		FPixelTest Test;
		int32 AtLeastPercent = 0;
		int32 AtMostPercent = 100;
		int32 AtLeastCount = 0;
	};

	struct FScreenshotCase
	{
		const char* Name;
		std::vector<FCheck> Checks;
	};

	const FScreenshotCase Cases[] = {
		// What every frame of play shows: the floor, the player's and an
		// enemy's capsules, an energy source's reach and the head-up display's
		// energy bar, full at the start of play.
		{ "Arena",
			{ { "floor", EArea::Whole, IsFloor, 10 },
				{ "player capsule", EArea::Whole, IsPlayer, 0, 100, 400 },
				{ "enemy capsule", EArea::Whole, IsEnemy, 0, 100, 100 },
				{ "energy source reach", EArea::Whole, IsEnergySource, 0, 100, 100 },
				{ "full energy bar", EArea::EnergyBar, IsEnergyBar, 95 } } },
		// An enemy the player faces stands right behind the player's body.
		{ "EnemyAhead",
			{ { "enemy at the centre, seen through the player", EArea::Centre, IsEnemy, 60 },
				{ "player around it", EArea::Whole, IsPlayer, 0, 100, 4000 } } },
		// The camera is inside an enemy just behind the player.
		{ "EnemyAtCamera",
			{ { "enemy kept out of the view", EArea::Whole, IsEnemy, 0, 1 },
				{ "player at the centre", EArea::Centre, IsPlayer, 60 },
				{ "floor", EArea::LowerHalf, IsFloor, 60 } } },
		// An enemy between the camera and the player.
		{ "EnemyBetween",
			{ { "no enemy body", EArea::Whole, IsEnemy, 0, 1 },
				{ "the enemy's outline", EArea::Whole, IsEnemyOutline, 0, 100, 1000 },
				{ "player at the centre", EArea::Centre, IsPlayer, 60 } } },
		// The player starts far beyond where the characters spawn.
		{ "FarFloor", { { "floor below the horizon", EArea::LowerHalf, IsFloor, 75 } } },
	};

	bool Passes(const FPngImage& Image, const FCheck& Check)
	{
		const FHudRect Area = AreaOf(Check.Area, Image);
		const int64 AreaPixels = static_cast<int64>(Area.Width) * Area.Height;
		const int32 Count = CountPixels(Image, Area, Check.Test);
		const bool bPassed = Count >= Check.AtLeastCount && Count * int64(100) >= AreaPixels * Check.AtLeastPercent
			&& Count * int64(100) <= AreaPixels * Check.AtMostPercent;
		std::printf("%s %s: %d of %lld pixels (at least %d%% and %d, at most %d%%)\n", bPassed ? "ok  " : "FAIL", Check.What, Count,
			static_cast<long long>(AreaPixels), Check.AtLeastPercent, Check.AtLeastCount, Check.AtMostPercent);
		return bPassed;
	}
}

int main(int Argc, char** Argv)
{
	const FScreenshotCase* Case = nullptr;
	for (const FScreenshotCase& Candidate : Cases)
	{
		Case = Argc == 3 && std::strcmp(Argv[1], Candidate.Name) == 0 ? &Candidate : Case;
	}
	if (!Case)
	{
		std::fprintf(stderr, "usage: ScreenshotCheck CASE FILE.png, CASE one of:");
		for (const FScreenshotCase& Candidate : Cases)
		{
			std::fprintf(stderr, " %s", Candidate.Name);
		}
		std::fprintf(stderr, "\n");
		return 2;
	}
	FPngImage Image;
	std::string Error;
	if (!Image.Read(Argv[2], Error))
	{
		std::fprintf(stderr, "ScreenshotCheck: %s\n", Error.c_str());
		return 2;
	}
	bool bPassed = true;
	for (const FCheck& Check : Case->Checks)
	{
		bPassed &= Passes(Image, Check);
	}
	return bPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
