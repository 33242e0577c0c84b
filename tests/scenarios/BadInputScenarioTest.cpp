// Bad input of every kind ends the quon program before its first frame with
// exit code 2 and a message that names the culprit.

#include "QuonRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
	namespace fs = std::filesystem;

	void ExpectRefused(const FQuonRun& Run, const std::string& Message)
	{
		EXPECT_EQ(Run.ExitCode, 2);
		EXPECT_NE(Run.Stderr.find(Message), std::string::npos) << Run.Stderr;
		EXPECT_TRUE(Run.Trace.empty());
		EXPECT_EQ(Run.Stdout, "");
	}
}

TEST(BadInputScenarioTest, AMalformedInputScriptNamesFileAndLine)
{
	const std::string Script = FQuonRun::Scenario("scripts/bad-key.input");
	const FQuonRun Run = FQuonRun::Headless({"--map", FQuonRun::Scenario("maps/Empty.json"), "--input", Script});
	ExpectRefused(Run, Script + ":2: unknown key name 'Spacebar'");
	EXPECT_FALSE(Run.bTraceWritten);
}

TEST(BadInputScenarioTest, ABadMapNamesFileAndProblem)
{
	const std::string Map = FQuonRun::Scenario("maps/BadActor.json");
	ExpectRefused(FQuonRun::Headless({"--map", Map}), Map + ": Actors[1].Properties.IsEnemy must be true or false, not a string");
	ExpectRefused(FQuonRun::Headless({"--map", "/Game/Maps/Nowhere"}), "/Content/Maps/Nowhere.json: cannot read the file");
}

TEST(BadInputScenarioTest, AnUnknownKeyInTheInputSettingsNamesFileAndLine)
{
	std::string Template = (fs::temp_directory_path() / "quon-badini-XXXXXX").string();
	const fs::path Project = ::mkdtemp(Template.data());
	fs::copy_file(fs::path(FQuonRun::ProjectDir()) / "quon.uproject", Project / "quon.uproject");
	fs::create_directories(Project / "Config");
	fs::copy_file(fs::path(FQuonRun::ProjectDir()) / "Config/DefaultEngine.ini", Project / "Config/DefaultEngine.ini");
	fs::create_directory_symlink(fs::path(FQuonRun::ProjectDir()) / "Content", Project / "Content");
	std::ofstream(Project / "Config/DefaultInput.ini") << "[/Script/Engine.InputSettings]\n"
														   "+ActionMappings=(ActionName=\"Attack\",Key=Enter)\n"
														   "+AxisMappings=(AxisName=\"Fly\",Key=Space,Scale=1.000000)\n";
	const FQuonRun Run = FQuonRun::WithArguments({"--headless", "--project", Project.string()});
	ExpectRefused(Run, (Project / "Config/DefaultInput.ini").string() + ":3: unknown key name 'Space'");
	fs::remove_all(Project);
}

TEST(BadInputScenarioTest, ABadCommandLineIsRefusedWithItsReason)
{
	const struct
	{
		std::vector<std::string> Arguments;
		const char* Message;
	} Cases[] = {
		{{"--headless", "--frames", "ten"}, "--frames 'ten' is not a whole number from 0"},
		{{"--headless", "--frames", "-5"}, "--frames '-5' is not a whole number from 0"},
		{{"--headless", "--dt", "0"}, "--dt '0' is not a positive number of seconds"},
		{{"--headless", "--map"}, "--map needs a value"},
		{{"--headless", "--speed", "2"}, "unknown option '--speed'"},
		{{"--headless", "Arena"}, "unexpected argument 'Arena'"},
		{{"--headless", "--project", "/nonexistent/quon"}, "project '/nonexistent/quon' not found"},
		{{"--input", "demo.input"}, "--input, --trace and --dt need --headless"},
		{{"--trace", "run.jsonl"}, "--input, --trace and --dt need --headless"},
		{{"--dt", "0.02"}, "--input, --trace and --dt need --headless"},
		{{"--frames", "10"}, "--frames needs --headless or --screenshot"},
	};
	for (const auto& Case : Cases)
	{
		ExpectRefused(FQuonRun::WithArguments(Case.Arguments), Case.Message);
	}
}

TEST(BadInputScenarioTest, HelpPrintsTheOptions)
{
	const FQuonRun Run = FQuonRun::WithArguments({"--help"});
	EXPECT_EQ(Run.ExitCode, 0);
	EXPECT_EQ(Run.Stdout.rfind("usage: quon", 0), 0u);
	EXPECT_NE(Run.Stdout.find("--trace FILE"), std::string::npos);
}
