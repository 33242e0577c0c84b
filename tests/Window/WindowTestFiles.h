#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// A path in the test's temporary folder, named after the running test.
inline std::string TestFilePath(const std::string& Suffix)
{
	const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
	return testing::TempDir() + Info->test_suite_name() + "_" + Info->name() + Suffix;
}

inline std::string ReadTextFile(const std::string& Path)
{
	std::ifstream File(Path);
	std::stringstream Text;
	Text << File.rdbuf();
	return Text.str();
}
