#include "CoreUObject.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	ProcessNewlyLoadedUObjects();
	return RUN_ALL_TESTS();
}
