// Bad input of every kind ends the quon program before its first frame with
// exit code 2 and a message that names the culprit.

#include "QuonRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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

	// A copy of the project with loose files beside it, for runs that aim their
	// outputs at their inputs: a regression spoils the copy, never the project.
	// "$D" in a text stands for the folder.
	class FScratchFiles : public FScratchProject
	{
	public:
		FScratchFiles()
		{
			fs::copy_file(FQuonRun::Scenario("maps/Empty.json"), Dir / "m.json");
			fs::create_hard_link(Dir / "m.json", Dir / "m-link.json");
			fs::copy_file(FQuonRun::Scenario("maps/BadActor.json"), Dir / "bad.json");
			fs::copy_file(FQuonRun::Scenario("scripts/exit.input"), Dir / "s.input");
			std::ofstream(Dir / "old.trace") << "{\"frame\":0}\n";
			std::ofstream(Dir / "old.input") << "0 down W\n";
		}

		std::string Expand(std::string Text) const
		{
			for (size_t At = Text.find("$D"); At != std::string::npos; At = Text.find("$D", At))
			{
				Text.replace(At, 2, Dir.string());
			}
			return Text;
		}

		void MakeFifo(const std::string& RelativePath) const
		{
			fs::remove(Dir / RelativePath);
			ASSERT_EQ(::mkfifo((Dir / RelativePath).c_str(), 0600), 0);
		}

		// Every entry under the folder and the bytes of each regular file: a
		// run that must change nothing leaves it equal, with no temporary file added.
		std::map<std::string, std::string> Snapshot() const
		{
			std::map<std::string, std::string> Files;
			for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Dir))
			{
				std::ostringstream Bytes;
				if (Entry.is_regular_file())
				{
					Bytes << std::ifstream(Entry.path(), std::ios::binary).rdbuf();
				}
				Files[Entry.path().string()] = Entry.is_regular_file() ? Bytes.str() : "(not a regular file)";
			}
			return Files;
		}

	};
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
	const FScratchProject Project;
	const std::string Ini = Project.Write("Config/DefaultInput.ini", "[/Script/Engine.InputSettings]\n"
																	 "+ActionMappings=(ActionName=\"Attack\",Key=Enter)\n"
																	 "+AxisMappings=(AxisName=\"Fly\",Key=Space,Scale=1.000000)\n");
	const FQuonRun Run = FQuonRun::WithArguments({"--headless", "--project", Project.Dir.string()});
	ExpectRefused(Run, Ini + ":3: unknown key name 'Space'");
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

// Every output is refused when it would land on an input or another output,
// every input that is no regular file is refused without blocking on it, and a
// run that fails, whether on its input or on a write, leaves every file it
// would have written exactly as it was.
TEST(BadInputScenarioTest, FilesAreWrittenWholeOrNotAtAllAndOnlyRegularFilesAreRead)
{
	FQuonRunSetup SummaryToFullDisk;
	SummaryToFullDisk.StdoutPath = "/dev/full";
	FQuonRunSetup SmallFileLimit;
	SmallFileLimit.FileSizeBlocks = 16;
	FQuonRunSetup NoDisplay;
	NoDisplay.bWithoutDisplay = true;
	// A row's own arguments follow its base's, and a repeated option's last value counts.
	const std::vector<std::string> Headless = {"--headless", "--project", "$D", "--map", "$D/m.json", "--frames", "30"};
	const std::vector<std::string> Windowed = {"--project", "$D", "--map", "$D/m.json"};
	const struct
	{
		std::vector<std::string> Base;
		std::vector<std::string> Arguments;
		int ExitCode; // -1: any failure, for a window that cannot open
		const char* Message;
		const char* FifoAt = nullptr;
		FQuonRunSetup Setup = {};
	} Cases[] = {
		{Headless, {"--trace", "$D/m-link.json"}, 2, "--trace '$D/m-link.json' is the same file as the map '$D/m.json'"},
		{Headless, {"--trace", "$D/quon.uproject"}, 2, "--trace '$D/quon.uproject' is the same file as the project file '$D/quon.uproject'"},
		{Headless, {"--trace", "$D/Content/../Config/DefaultEngine.ini"}, 2, "is the same file as the configuration file '$D/Config/DefaultEngine.ini'"},
		{Headless, {"--trace", "$D/Content/OrvaniCPP/Blueprints/Enemy.json"}, 2, "is the same file as the content file '$D/Content/OrvaniCPP/Blueprints/Enemy.json'"},
		{Headless, {"--input", "$D/s.input", "--trace", "$D/./s.input"}, 2, "--trace '$D/./s.input' is the same file as the input script '$D/s.input'"},
		{Headless, {"--map", "$D/bad.json", "--trace", "$D/old.trace"}, 2, "$D/bad.json: Actors[1]"},
		{Headless, {"--project", "$D/nowhere", "--trace", "$D/old.trace"}, 2, "project '$D/nowhere' not found"},
		{Headless, {"--trace", "/dev/full"}, 1, "/dev/full: writing the trace failed: No space left on device"},
		{Headless, {"--frames", "600", "--trace", "$D/old.trace"}, 1, "$D/old.trace: writing the trace failed: File too large", nullptr, SmallFileLimit},
		{Headless, {"--trace", "$D/old.trace"}, 1, "standard output: writing the summary failed: No space left on device", nullptr, SummaryToFullDisk},
		{Headless, {"--trace", "$D/old.trace"}, 2, "$D/m.json: cannot read the file: a FIFO, not a regular file", "m.json"},
		{Headless, {"--input", "$D/s.input"}, 2, "$D/s.input: cannot read the file: a FIFO, not a regular file", "s.input"},
		{Headless, {}, 2, "$D/Config/DefaultInput.ini: cannot read the file: a FIFO, not a regular file", "Config/DefaultInput.ini"},
		{Headless, {}, 2, "$D/Config/DefaultEngine.ini: cannot read the file: a FIFO, not a regular file", "Config/DefaultEngine.ini"},
		{Headless, {"--input", "$D/Content"}, 2, "$D/Content: cannot read the file: a folder, not a regular file"},
		{Windowed, {"--record", "$D/m.json"}, 2, "--record '$D/m.json' is the same file as the map '$D/m.json'"},
		{Windowed, {"--screenshot", "$D/Content/Maps/Arena.json", "--frames", "1"}, 2, "is the same file as the content file '$D/Content/Maps/Arena.json'"},
		{Windowed, {"--record", "$D/old.input", "--screenshot", "$D/./old.input", "--frames", "1"}, 2,
			"--record '$D/old.input' is the same file as --screenshot '$D/./old.input'"},
		{Windowed, {"--record", "$D/old.input"}, -1, "", nullptr, NoDisplay},
	};
	for (const auto& Case : Cases)
	{
		const FScratchFiles Scratch;
		if (Case.FifoAt)
		{
			Scratch.MakeFifo(Case.FifoAt);
		}
		std::vector<std::string> Arguments;
		for (const std::vector<std::string>* Part : {&Case.Base, &Case.Arguments})
		{
			for (const std::string& Argument : *Part)
			{
				Arguments.push_back(Scratch.Expand(Argument));
			}
		}
		SCOPED_TRACE(testing::PrintToString(Arguments));
		const std::map<std::string, std::string> Before = Scratch.Snapshot();
		FQuonRunSetup Setup = Case.Setup;
		Setup.TimeoutSeconds = 60;
		const FQuonRun Run = FQuonRun::WithArguments(Arguments, "", Setup);
		if (Case.ExitCode < 0)
		{
			EXPECT_NE(Run.ExitCode, 0);
		}
		else
		{
			EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Stderr;
		}
		EXPECT_NE(Run.Stderr.find(Scratch.Expand(Case.Message)), std::string::npos) << Run.Stderr;
		EXPECT_TRUE(Scratch.Snapshot() == Before);
	}
}

TEST(BadInputScenarioTest, AFinishedRunReplacesAnExistingTraceWholeAndKeepsItsPermissions)
{
	const FScratchFiles Scratch;
	const fs::path Trace = Scratch.Dir / "old.trace";
	fs::permissions(Trace, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
	std::map<std::string, std::string> Expected = Scratch.Snapshot();
	const FQuonRun Run = FQuonRun::WithArguments({"--headless", "--project", Scratch.Dir.string(), "--map", Scratch.Expand("$D/m.json"), "--frames", "3",
													 "--trace", Trace.string()},
		Trace.string());
	EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
	ASSERT_EQ(Run.Trace.size(), 3u);
	EXPECT_EQ(Run.Trace.back().at("frame"), 2);
	EXPECT_EQ(fs::status(Trace).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
	Expected[Trace.string()] = Run.TraceText;
	EXPECT_TRUE(Scratch.Snapshot() == Expected);
}
