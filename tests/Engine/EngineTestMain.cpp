/*
 * Registers newly loaded native classes, then runs the GoogleTest tests.
 */
#include "CoreUObject.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	ProcessNewlyLoadedUObjects();
	testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
