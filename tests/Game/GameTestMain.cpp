#include "GameTestContent.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	// Before the class default objects are built: the game mode's looks its pawn asset up then.
	FGameTestContent::Install();
	ProcessNewlyLoadedUObjects();
	return RUN_ALL_TESTS();
}
