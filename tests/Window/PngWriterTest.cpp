/*
 * Checks the PNG writer by reading its output back and by giving it input it must refuse. A
 * picture passes through FOutputFile: Open, Write, then Commit, after which the file is read at
 * its path.
 */
#include "Launch/OutputFile.h"
#include "PngImage.h"
#include "PngWriter.h"
#include "WindowTestFiles.h"

#include <gtest/gtest.h>

TEST(PngWriterTest, PixelsReadBackTopRowFirst)
{
	// Three pixels by two rows, with the rows and channels different enough that a flipped or
	// swapped image would not compare equal.
	const std::vector<uint8> Pixels = {
		255, 0, 0, 0, 255, 0, 0, 0, 255,
		10, 20, 30, 40, 50, 60, 70, 80, 90,
	};
	const std::string Path = TestFilePath(".png");
	std::string Error;
	FOutputFile File("the screenshot");
	ASSERT_TRUE(File.Open(Path, Error)) << Error;
	ASSERT_TRUE(FPngWriter::Write(File, 3, 2, Pixels, Error)) << Error;
	ASSERT_TRUE(File.Commit(Error)) << Error;
	FPngImage Image;
	ASSERT_TRUE(Image.Read(Path, Error)) << Error;
	EXPECT_EQ(Image.Width, 3);
	EXPECT_EQ(Image.Height, 2);
	EXPECT_EQ(Image.Pixels, Pixels);
}

TEST(PngWriterTest, AnUnwritablePathIsAnErrorNamingIt)
{
	const std::string Path = testing::TempDir() + "no-such-folder/shot.png";
	std::string Error;
	FOutputFile File("the screenshot");
	EXPECT_FALSE(File.Open(Path, Error));
	EXPECT_NE(Error.find(Path), std::string::npos) << Error;
}

TEST(PngWriterTest, PixelsThatDoNotFillTheImageAreRefused)
{
	const std::string Path = TestFilePath(".png");
	std::string Error;
	FOutputFile File("the screenshot");
	ASSERT_TRUE(File.Open(Path, Error)) << Error;
	// A 2 by 2 image needs 2 * 2 * 3 = 12 bytes, not 3.
	EXPECT_FALSE(FPngWriter::Write(File, 2, 2, { 1, 2, 3 }, Error));
	// Here the byte count does match, 0 for 0, but an empty image is refused too.
	EXPECT_FALSE(FPngWriter::Write(File, 0, 0, {}, Error));
	EXPECT_NE(Error.find(Path), std::string::npos) << Error;
}
