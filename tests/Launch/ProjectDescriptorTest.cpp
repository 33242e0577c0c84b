/*
 * Checks how a project file is found, parsed and turned into loaded modules, using real files in
 * temporary folders. Locate turns a folder, a file or an empty argument into a file path, Load
 * reads that file into the descriptor, and LoadModules passes the listed names to the module
 * manager. Failures are checked by their error text as well as by the false result.
 */
#include "Launch/ProjectDescriptor.h"
#include "LaunchTestMain.h"
#include "TestProject.h"

#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	const char* ValidProject = R"({"FileVersion": 3, "EngineAssociation": "4.16",
		"Modules": [{"Name": "LaunchTestModule", "Type": "Runtime", "LoadingPhase": "Default"}]})";

	// Runs the body with the current folder changed, and changes it back.
	class FCurrentFolder
	{
	public:
		// Saved is filled before the folder changes, so the destructor has the old one to return
		// to. A Folder that does not exist makes current_path throw, with the current folder
		// unchanged.
		explicit FCurrentFolder(const std::string& Folder) : Saved(std::filesystem::current_path()) { std::filesystem::current_path(Folder); }
		~FCurrentFolder() { std::filesystem::current_path(Saved); }

	private:
		std::filesystem::path Saved;
	};
}

TEST(ProjectDescriptorTest, LocatesTheGamesProjectFileGivenOrNearby)
{
	FTestProject Project;
	const std::string File = Project.Write("LaunchTests.uproject", ValidProject);
	// With two project files in one folder, a search by folder must go by the name
	// LaunchTests.uproject, while a file given outright may have another name.
	Project.Write("Other.uproject", ValidProject);
	Project.Write("Sub/Deeper/readme.txt", "");
	std::string Found;
	std::string Error;
	EXPECT_TRUE(FProjectDescriptor::Locate(Project.GetDir(), Found, Error)) << Error;
	EXPECT_EQ(Found, File);
	EXPECT_TRUE(FProjectDescriptor::Locate(Project.PathOf("Other.uproject"), Found, Error));
	EXPECT_EQ(Found, Project.PathOf("Other.uproject"));
	{
		// Sub holds no project file, so the empty argument must look one folder up. The inner
		// block restores the current folder before Project deletes its directory.
		FCurrentFolder Current(Project.PathOf("Sub"));
		EXPECT_TRUE(FProjectDescriptor::Locate("", Found, Error)) << Error;
		EXPECT_TRUE(std::filesystem::equivalent(Found, File));
	}
	{
		// Two levels below the project file: the search covers Deeper and Sub and ends there.
		FCurrentFolder Current(Project.PathOf("Sub/Deeper"));
		EXPECT_FALSE(FProjectDescriptor::Locate("", Found, Error));
		EXPECT_EQ(Error, "no LaunchTests.uproject in the current folder or the one above it; give the project folder");
	}
	// A folder given by the caller is not searched upwards, although the one above Sub has the
	// file.
	EXPECT_FALSE(FProjectDescriptor::Locate(Project.PathOf("Sub"), Found, Error));
	EXPECT_EQ(Error, "no LaunchTests.uproject in '" + Project.PathOf("Sub") + "'");
	EXPECT_FALSE(FProjectDescriptor::Locate(Project.PathOf("Nowhere"), Found, Error));
	EXPECT_EQ(Error, "project '" + Project.PathOf("Nowhere") + "' not found");
}

TEST(ProjectDescriptorTest, LoadsTheModuleListAndProjectFolder)
{
	FTestProject Project;
	const std::string File = Project.Write("LaunchTests.uproject", ValidProject);
	FProjectDescriptor Descriptor;
	std::string Error;
	ASSERT_TRUE(Descriptor.Load(File, Error)) << Error;
	EXPECT_EQ(Descriptor.GetProjectDir(), Project.GetDir());
	EXPECT_EQ(Descriptor.GetEngineAssociation(), "4.16");
	ASSERT_EQ(Descriptor.GetModules().size(), 1u);
	EXPECT_EQ(Descriptor.GetModules()[0].Name, FName("LaunchTestModule"));
	EXPECT_EQ(Descriptor.GetModules()[0].LoadingPhase, "Default");
}

TEST(ProjectDescriptorTest, BadProjectFilesNameFileAndProblem)
{
	const struct
	{
		const char* Text;
		// What must follow the file path in the error. In the first case the closing brace stands
		// on the third line of the text, hence ":3:".
		const char* Expected;
	} Cases[] = {
		{"{\"FileVersion\": 3,\n \"Modules\": [\n}", ":3: malformed JSON: syntax error while parsing value"},
		{"[]", ": the project must be an object, not an array"},
		{R"({"Modules": []})", ": FileVersion must be 3"},
		{R"({"FileVersion": 2})", ": FileVersion must be 3, not 2"},
		{R"({"FileVersion": 3, "EngineAssociation": 4.16})", ": EngineAssociation must be a string, not a number"},
		{R"({"FileVersion": 3, "Modules": {"Name": "quon"}})", ": Modules must be an array, not an object"},
		{R"({"FileVersion": 3, "Modules": [{"Type": "Runtime"}]})", ": missing field 'Modules[0].Name'"},
		{R"({"FileVersion": 3, "Modules": [{"Name": "quon", "Type": "Editor"}]})", ": Modules[0]: module type 'Editor' is not supported (Runtime expected)"},
		{R"({"FileVersion": 3, "Modules": [{"Name": "quon", "LoadingPhase": "Late"}]})", ": Modules[0]: unknown loading phase 'Late'"},
	};
	for (const auto& Case : Cases)
	{
		FTestProject Project;
		const std::string File = Project.Write("LaunchTests.uproject", Case.Text);
		FProjectDescriptor Descriptor;
		std::string Error;
		EXPECT_FALSE(Descriptor.Load(File, Error)) << Case.Text;
		// Searching backwards from position 0 can match at the start alone, so this tests a prefix
		// and leaves room for further detail after it.
		EXPECT_EQ(Error.rfind(File + Case.Expected, 0), 0u) << Error;
	}
}

TEST(ProjectDescriptorTest, LoadsListedModulesAndFailsOnAnUnknownOne)
{
	FTestProject Project;
	FProjectDescriptor Descriptor;
	std::string Error;
	ASSERT_TRUE(Descriptor.Load(Project.Write("LaunchTests.uproject", ValidProject), Error));
	// The counter is static and may already have been raised, so the check is on the difference.
	const int32 StartupsBefore = FLaunchTestModule::StartupCount;
	ASSERT_TRUE(Descriptor.LoadModules(Error)) << Error;
	EXPECT_TRUE(FModuleManager::Instance().IsModuleLoaded(FName(FLaunchTestModule::Name)));
	EXPECT_EQ(FLaunchTestModule::StartupCount, StartupsBefore + 1);
	FModuleManager::Instance().UnloadModule(FName(FLaunchTestModule::Name));

	const std::string File = Project.Write("LaunchTests.uproject", R"({"FileVersion": 3, "Modules": [{"Name": "NoSuchModule"}]})");
	// Load accepts a module name that nothing provides; the failure comes from LoadModules.
	// Reusing Descriptor also shows that a second Load replaces the module list.
	ASSERT_TRUE(Descriptor.Load(File, Error));
	EXPECT_FALSE(Descriptor.LoadModules(Error));
	EXPECT_EQ(Error, File + ": module 'NoSuchModule' could not be loaded");
}
