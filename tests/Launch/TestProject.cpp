/*
 * Gives a test a real directory to fill with project files. The constructor creates it under the
 * system's temporary folder, Write and PathOf resolve names against it, and the destructor deletes
 * it with its contents.
 */
#include "TestProject.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

FTestProject::FTestProject()
{
	// Not const, because mkdtemp replaces the X characters in this buffer with the unique part of
	// the name.
	std::string Template = (fs::temp_directory_path() / "quon-launch-XXXXXX").string();
	Dir = ::mkdtemp(Template.data());
}

FTestProject::~FTestProject()
{
	// The error_code overload keeps a failed removal from throwing out of the destructor.
	std::error_code Error;
	fs::remove_all(Dir, Error);
}

std::string FTestProject::PathOf(const std::string& RelativePath) const
{
	return (fs::path(Dir) / RelativePath).string();
}

std::string FTestProject::Write(const std::string& RelativePath, const std::string& Text) const
{
	const fs::path Path = PathOf(RelativePath);
	fs::create_directories(Path.parent_path());
	// The temporary stream closes at the end of this statement, so the text is in the file before
	// the path is returned.
	std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
	return Path.string();
}

void FTestProject::WriteMinimalProject() const
{
	Write("LaunchTests.uproject", R"({"FileVersion": 3, "EngineAssociation": "4.16",
		"Modules": [{"Name": "LaunchTestModule", "Type": "Runtime", "LoadingPhase": "Default"}]})");
	Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\n"
									  "GlobalDefaultGameMode=/Script/Engine.GameModeBase\n"
									  "GameDefaultMap=/Game/Maps/Test\n");
	Write("Config/DefaultInput.ini", "[/Script/Engine.InputSettings]\n"
									 "+ActionMappings=(ActionName=\"Attack\",Key=LeftMouseButton)\n"
									 "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.000000)\n");
	// This is the map that GameDefaultMap names above: /Game/Maps/Test stands for Maps/Test under
	// Content.
	Write("Content/Maps/Test.json", R"({"Type": "Map", "PlayerStart": {"Location": [100, 200, 300], "Rotation": [0, 90, 0]},
		"Actors": [{"Class": "/Script/LaunchTests.LaunchTestActor", "Location": [500, 0, 0], "Properties": {"Health": 3.5}}]})");
}
