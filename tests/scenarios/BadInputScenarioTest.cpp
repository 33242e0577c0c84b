// Bad input of every kind ends the quon program before its first frame with
// exit code 2 and a message that names the culprit.

#include "QuonRun.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
	namespace fs = std::filesystem;

	// The message may stand anywhere in standard error. The empty trace and the empty standard
	// output show that no frame was run and no summary printed.
	void ExpectRefused(const FQuonRun& Run, const std::string& Message)
	{
		EXPECT_EQ(Run.ExitCode, 2);
		EXPECT_NE(Run.Stderr.find(Message), std::string::npos) << Run.Stderr;
		EXPECT_TRUE(Run.Trace.empty());
		EXPECT_EQ(Run.Stdout, "");
	}

	// What a row puts at a path of the scratch project in place of what was there.
	struct FSpecialFile
	{
		// The kinds other than Huge replace whatever stood at the path; Huge keeps the file and
		// lengthens it.
		enum EKind
		{
			Fifo,
			Socket,
			// The file grown past the most the program reads.
			Huge,
			// A symbolic link to LinkTo.
			Link,
			// A second name of the program's own file.
			HardLinkToProgram,
		};

		// Relative to the scratch folder. Null, the default, means that the row needs no special
		// file.
		const char* At = nullptr;
		// Fifo is the default, so a row that gives just a path gets a FIFO there.
		EKind Kind = Fifo;
		// Read for Link alone. A relative target counts from the link's own folder, so a link
		// given its own file name leads to itself and makes a loop.
		const char* LinkTo = nullptr;
	};

	void MakeSocket(const fs::path& Path)
	{
		sockaddr_un Address = {};
		Address.sun_family = AF_UNIX;
		// The address has a small fixed buffer, and strcpy also writes the closing NUL, so the
		// path must be strictly shorter than it.
		ASSERT_LT(Path.string().size(), sizeof(Address.sun_path));
		std::strcpy(Address.sun_path, Path.c_str());
		// bind creates the socket file, and closing the descriptor does not remove it. What stays
		// is a path that is a socket with no process behind it.
		const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
		EXPECT_EQ(::bind(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)), 0);
		::close(Socket);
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
			// A second name for the same file, which comparing path texts would not reveal.
			fs::create_hard_link(Dir / "m.json", Dir / "m-link.json");
			fs::copy_file(FQuonRun::Scenario("maps/BadActor.json"), Dir / "bad.json");
			fs::copy_file(FQuonRun::Scenario("scripts/exit.input"), Dir / "s.input");
			std::ofstream(Dir / "old.trace") << "{\"frame\":0}\n";
			std::ofstream(Dir / "old.input") << "0 down W\n";
		}

		std::string Expand(std::string Text) const
		{
			// The search goes on from where the folder's path was just inserted, so that path must
			// not itself contain "$D".
			for (size_t At = Text.find("$D"); At != std::string::npos; At = Text.find("$D", At))
			{
				Text.replace(At, 2, Dir.string());
			}
			return Text;
		}

		void MakeSpecialFile(const FSpecialFile& Special) const
		{
			const fs::path Path = Dir / Special.At;
			if (Special.Kind != FSpecialFile::Huge)
			{
				// Removing a path that does not exist is no error, so rows can also name new files
				// such as loop.trace.
				fs::remove(Path);
			}
			switch (Special.Kind)
			{
				// One byte over the limit, 64 * 1048576 + 1 = 67108865 bytes, so that the smallest
				// size that is too large is what gets tested.
				case FSpecialFile::Huge:
					// Sparse: the bytes past the file's own are zeros the disk never holds.
					fs::resize_file(Path, (size_t(64) << 20) + 1);
					break;
				case FSpecialFile::Fifo:
					ASSERT_EQ(::mkfifo(Path.c_str(), 0600), 0);
					break;
				case FSpecialFile::Socket:
					MakeSocket(Path);
					break;
				case FSpecialFile::Link:
					// The target is stored as it is given and need not exist, as when new.input
					// leads to a new.png that no one has written yet.
					fs::create_symlink(Special.LinkTo, Path);
					break;
				case FSpecialFile::HardLinkToProgram:
					// A hard link cannot cross file systems, so the scratch folder has to be on
					// the same one as the program.
					fs::create_hard_link(QUON_PROGRAM, Path);
					break;
			}
		}

		// Every entry under the folder, the bytes of each regular file and where
		// each link leads: a run that must change nothing leaves it equal, with
		// no temporary file added.
		std::map<std::string, std::string> Snapshot() const
		{
			std::map<std::string, std::string> Files;
			// The iterator lists a link to a folder but does not enter it, so links that lead back
			// up cannot make it run for ever.
			for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Dir))
			{
				std::ostringstream Bytes;
				// Asked first because the other questions follow links: a link to a file would
				// pass for the file, and a link to itself would be an error.
				if (Entry.is_symlink())
				{
					Bytes << "(link to " << fs::read_symlink(Entry.path()).string() << ")";
				}
				else if (Entry.is_regular_file())
				{
					Bytes << std::ifstream(Entry.path(), std::ios::binary).rdbuf();
				}
				else
				{
					// FIFOs are noted without opening them, since opening one for reading waits
					// for a writer. Folders and sockets land here too.
					Bytes << "(not a regular file)";
				}
				Files[Entry.path().string()] = Bytes.str();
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
	// Stronger than an empty trace: not even an empty trace file may be left behind.
	EXPECT_FALSE(Run.bTraceWritten);
}

TEST(BadInputScenarioTest, ABadMapNamesFileAndProblem)
{
	const std::string Map = FQuonRun::Scenario("maps/BadActor.json");
	// Actor indices count from 0, so this is the second actor of the map.
	ExpectRefused(FQuonRun::Headless({"--map", Map}), Map + ": Actors[1].Properties.IsEnemy must be true or false, not a string");
	// "/Game" stands for the project's Content folder. The expected text starts at "/Content"
	// because the path before it depends on where the project lies.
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
	// 16777217 is one more than the greatest frame count, 2^24. A leading dash alone does not make
	// a value an option: "-5" is refused as a number, while "-h" and "--frames" are refused as
	// options standing where a value is missing. The last rows give options that need another mode
	// without naming it.
	const struct
	{
		std::vector<std::string> Arguments;
		const char* Message;
	} Cases[] = {
		{{"--headless", "--frames", "ten"}, "--frames 'ten' is not a whole number from 0"},
		{{"--headless", "--frames", "-5"}, "--frames '-5' is not a whole number from 0"},
		{{"--headless", "--frames", "16777217"}, "--frames '16777217' is not a whole number from 0 to 16777216"},
		{{"--headless", "--dt", "0"}, "--dt '0' is not a positive number of seconds"},
		{{"--headless", "--map"}, "--map needs a value"},
		{{"--headless", "--trace", "--frames", "10"}, "--trace needs a value, not the option '--frames'"},
		{{"--headless", "--input", "-h"}, "--input needs a value, not the option '-h'"},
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
	// Searching backwards from position 0 can match at the start alone, so this asks whether the
	// text begins with the usage line.
	EXPECT_EQ(Run.Stdout.rfind("usage: quon", 0), 0u);
	EXPECT_NE(Run.Stdout.find("--trace FILE"), std::string::npos);

	FQuonRunSetup HelpToFullDisk;
	// /dev/full can be opened, but writing to it fails for lack of space. That is a failed output
	// and not bad input, hence exit code 1 instead of 2.
	HelpToFullDisk.StdoutPath = "/dev/full";
	const FQuonRun Failed = FQuonRun::WithArguments({"--help"}, "", HelpToFullDisk);
	EXPECT_EQ(Failed.ExitCode, 1);
	EXPECT_NE(Failed.Stderr.find("standard output: writing the options failed: No space left on device"), std::string::npos) << Failed.Stderr;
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
	// Low enough for a trace of 600 frames to hit the limit while it is being written, which makes
	// the write fail partway through.
	SmallFileLimit.FileSizeBlocks = 16;
	FQuonRunSetup NoX11Display;
	NoX11Display.VideoDriverWithoutDisplay = "x11";
	FQuonRunSetup UnknownVideoDriver;
	UnknownVideoDriver.VideoDriverWithoutDisplay = "no-such-driver";
	FQuonRunSetup SummaryToClosedStdout;
	// Two ways for standard output to be unusable from the start: here the descriptor is closed,
	// below it is a pipe with no reader.
	SummaryToClosedStdout.Stdout = FQuonRunSetup::EStdout::Closed;
	FQuonRunSetup SummaryToBrokenPipe;
	SummaryToBrokenPipe.Stdout = FQuonRunSetup::EStdout::BrokenPipe;
	// A row's own arguments follow its base's, and a repeated option's last value counts.
	const std::vector<std::string> Headless = {"--headless", "--project", "$D", "--map", "$D/m.json", "--frames", "30"};
	const std::vector<std::string> Windowed = {"--project", "$D", "--map", "$D/m.json"};
	// Exit code 2 stands for a run refused before it starts, 1 for one whose writing failed. Rows
	// that aim at old.trace or old.input check that the earlier file survives. Where the summary
	// cannot be written, the trace must not be replaced either, although the frames were all run.
	const struct
	{
		std::vector<std::string> Base;
		std::vector<std::string> Arguments;
		int ExitCode;
		const char* Message;
		FSpecialFile Special = {};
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
		{Headless, {"--frames", "600", "--trace", "$D/old.trace"}, 1, "$D/old.trace: writing the trace failed: File too large", {}, SmallFileLimit},
		{Headless, {"--trace", "$D/old.trace"}, 1, "standard output: writing the summary failed: No space left on device", {}, SummaryToFullDisk},
		{Headless, {"--trace", "$D/old.trace"}, 2, "$D/m.json: cannot read the file: a FIFO, not a regular file", {"m.json"}},
		{Headless, {"--input", "$D/s.input"}, 2, "$D/s.input: cannot read the file: a FIFO, not a regular file", {"s.input"}},
		{Headless, {}, 2, "$D/Config/DefaultInput.ini: cannot read the file: a FIFO, not a regular file", {"Config/DefaultInput.ini"}},
		{Headless, {}, 2, "$D/Config/DefaultEngine.ini: cannot read the file: a FIFO, not a regular file", {"Config/DefaultEngine.ini"}},
		{Headless, {"--input", "$D/Content"}, 2, "$D/Content: cannot read the file: a folder, not a regular file"},
		{Headless, {"--trace", "$D/old.trace"}, 2, "$D/quon.uproject: cannot read the file: a FIFO, not a regular file", {"quon.uproject"}},
		{Headless, {"--input", "$D/s.input"}, 2, "$D/s.input: cannot read the file: a socket, not a regular file", {"s.input", FSpecialFile::Socket}},
		{Headless, {"--trace", "$D/old.trace"}, 2, "$D/m.json: cannot read the file: larger than 64 MiB", {"m.json", FSpecialFile::Huge}},
		{Headless, {"--trace", "$D/old.trace"}, 2, "$D/Content/OrvaniCPP/Blueprints/OrvaniCharacter.json: cannot read the file: Too many levels of symbolic links",
			{"Content/OrvaniCPP/Blueprints/OrvaniCharacter.json", FSpecialFile::Link, "OrvaniCharacter.json"}},
		// A configuration or project file that cannot be looked up is there, not missing: its settings are not silently dropped.
		{Headless, {}, 2, "$D/Config/DefaultInput.ini: cannot read the file: Too many levels of symbolic links",
			{"Config/DefaultInput.ini", FSpecialFile::Link, "DefaultInput.ini"}},
		{Headless, {}, 2, "$D/quon.uproject: cannot read the file: Too many levels of symbolic links", {"quon.uproject", FSpecialFile::Link, "quon.uproject"}},
		{Headless, {"--trace", "$D/loop.trace"}, 2, "$D/loop.trace: cannot open for writing the trace: Too many levels of symbolic links",
			{"loop.trace", FSpecialFile::Link, "loop.trace"}},
		{Headless, {"--trace", "$D/out.fifo"}, 2, "$D/out.fifo: cannot open for writing the trace: a FIFO that nothing reads", {"out.fifo"}},
		{Headless, {"--trace", "$D/out.sock"}, 2, "$D/out.sock: cannot open for writing the trace: a socket, not a file", {"out.sock", FSpecialFile::Socket}},
		{Headless, {"--trace", "$D/quon"}, 2, "--trace '$D/quon' is the same file as the program", {"quon", FSpecialFile::HardLinkToProgram}},
		{Headless, {"--trace", "$D/old.trace"}, 1, "standard output: writing the summary failed: Bad file descriptor", {}, SummaryToClosedStdout},
		{Headless, {"--trace", "$D/old.trace"}, 1, "standard output: writing the summary failed: Broken pipe", {}, SummaryToBrokenPipe},
		{Windowed, {"--record", "$D/m.json"}, 2, "--record '$D/m.json' is the same file as the map '$D/m.json'"},
		{Windowed, {"--screenshot", "$D/Content/Maps/Arena.json", "--frames", "1"}, 2, "is the same file as the content file '$D/Content/Maps/Arena.json'"},
		{Windowed, {"--record", "$D/old.input", "--screenshot", "$D/./old.input", "--frames", "1"}, 2,
			"--record '$D/old.input' is the same file as --screenshot '$D/./old.input'"},
		{Windowed, {"--record", "$D/new.input", "--screenshot", "$D/new.png", "--frames", "1"}, 2, "--record '$D/new.input' is the same file as --screenshot '$D/new.png'",
			{"new.input", FSpecialFile::Link, "new.png"}},
		{Windowed, {"--record", "$D/old.input"}, 2, "no display to show the window on (SDL's \"x11\" video driver", {}, NoX11Display},
		{Windowed, {"--record", "$D/old.input"}, 2, "SDL_VIDEODRIVER 'no-such-driver' names no video driver of SDL (it has ", {}, UnknownVideoDriver},
		// The screenshot renders off screen, with or without a display.
		{Windowed, {"--record", "$D/old.input", "--screenshot", "/dev/full", "--frames", "1"}, 1, "/dev/full: writing the screenshot failed: No space left on device"},
	};
	for (const auto& Case : Cases)
	{
		// A fresh copy for each row, so that one row's special file or damage cannot reach the
		// next.
		const FScratchFiles Scratch;
		if (Case.Special.At)
		{
			Scratch.MakeSpecialFile(Case.Special);
		}
		std::vector<std::string> Arguments;
		// The base goes first so that a row can override it: with "--map $D/bad.json" after the
		// base's "--map $D/m.json", the bad map is the one loaded.
		for (const std::vector<std::string>* Part : {&Case.Base, &Case.Arguments})
		{
			for (const std::string& Argument : *Part)
			{
				Arguments.push_back(Scratch.Expand(Argument));
			}
		}
		// Names the row by its expanded arguments in the output of a failed check.
		SCOPED_TRACE(testing::PrintToString(Arguments));
		// Taken after the special file is in place, so that the comparison below sees nothing but
		// what the run itself changed.
		const std::map<std::string, std::string> Before = Scratch.Snapshot();
		FQuonRunSetup Setup = Case.Setup;
		// A run that blocks, say on a FIFO that nothing writes to, ends as a failed row instead of
		// holding up the test for good.
		Setup.TimeoutSeconds = 60;
		const FQuonRun Run = FQuonRun::WithArguments(Arguments, "", Setup);
		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Stderr;
		EXPECT_NE(Run.Stderr.find(Scratch.Expand(Case.Message)), std::string::npos) << Run.Stderr;
		// Compared inside EXPECT_TRUE because EXPECT_EQ would print both maps on failure, and one
		// file in them may be over 64 MiB.
		EXPECT_TRUE(Scratch.Snapshot() == Before);
	}
}

// A finished run puts its whole trace where the path leads, keeping the
// permissions of the file it replaces and any link on the way, however the
// content's links wind.
TEST(BadInputScenarioTest, AFinishedRunPutsItsTraceWholeWhereThePathLeads)
{
	// As long as a file name may be: with a NAME_MAX of 255 that is 249 letters and the 6
	// characters of ".trace". A temporary name made by adding to this one would be too long to
	// create.
	const std::string LongestName = std::string(NAME_MAX - std::strlen(".trace"), 'a') + ".trace";
	const struct
	{
		// Empty when the given path is the written one, as for the longest name, which is built at
		// run time.
		const char* Given;
		// The file that must hold the trace in the end. It differs from Given where that is a
		// link, as new-link.trace leads to new.trace.
		std::string Written;
		std::vector<FSpecialFile> Specials = {};
	} Cases[] = {
		{"old.trace", "old.trace"},
		{"", LongestName},
		{"new-link.trace", "new.trace", {{"new-link.trace", FSpecialFile::Link, "new.trace"}}},
		// Two links back up make some 2^40 paths through the content.
		{"old.trace", "old.trace", {{"Content/Maps/up", FSpecialFile::Link, ".."}, {"Content/OrvaniCPP/up", FSpecialFile::Link, ".."}}},
	};
	for (const auto& Case : Cases)
	{
		const FScratchFiles Scratch;
		const fs::path Given = Scratch.Dir / (*Case.Given ? Case.Given : Case.Written.c_str());
		const fs::path Written = Scratch.Dir / Case.Written;
		SCOPED_TRACE(Given.string());
		for (const FSpecialFile& Special : Case.Specials)
		{
			Scratch.MakeSpecialFile(Special);
		}
		// Mode 0640, set explicitly so that the check after the run does not depend on what a new
		// file would get by default.
		const fs::perms Permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
		std::error_code Missing;
		// Two of the written files do not exist yet. The error goes into Missing instead of being
		// thrown, and the permissions are checked later just for files that were there.
		fs::permissions(Written, Permissions, Missing);
		// The state before the run, which the one expected change is added to further down.
		std::map<std::string, std::string> Expected = Scratch.Snapshot();
		FQuonRunSetup Setup;
		Setup.TimeoutSeconds = 60;
		const FQuonRun Run = FQuonRun::WithArguments({"--headless", "--project", Scratch.Dir.string(), "--map", Scratch.Expand("$D/m.json"), "--frames", "3",
														 "--trace", Given.string()},
			Written.string(), Setup);
		EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
		// Fatal, because back() on an empty trace would be undefined. Frames count from 0, so the
		// last of three is frame 2.
		ASSERT_EQ(Run.Trace.size(), 3u);
		EXPECT_EQ(Run.Trace.back().at("frame"), 2);
		if (!Missing)
		{
			EXPECT_EQ(fs::status(Written).permissions(), Permissions);
		}
		// The written file is the single entry allowed to differ. So a link on the way must still
		// be a link, and no temporary file may remain.
		Expected[Written.string()] = Run.TraceText;
		EXPECT_TRUE(Scratch.Snapshot() == Expected);
	}
}

// Content that leads out of the content folder, back into a class still being
// built or too deep; numbers the world cannot hold; NUL bytes in names; huge
// values; configured classes and maps that are wrong: each is refused before
// the first frame, named with its file (and line), briefly, and every input
// stays as it was.
TEST(BadInputScenarioTest, ContentNumbersNamesAndConfigurationAreCheckedWhereTheyStand)
{
	using namespace std::string_literals;
	const std::vector<std::string> Headless = {"--headless", "--project", "$D", "--map", "$D/m.json", "--frames", "30"};
	// Without --map the project's GameDefaultMap decides, which is what the rows using this base
	// put to the test.
	const std::vector<std::string> DefaultMap = {"--headless", "--project", "$D", "--frames", "30"};
	// The inside of a map object without its braces, so that rows can add actors to it or close it
	// as it is.
	const std::string Start = R"("Type": "Map", "PlayerStart": {"Location": [0, 0, 100]})";
	const std::string Enemy = "/Game/OrvaniCPP/Blueprints/Enemy.Enemy_C";
	const std::string EngineIni = "Config/DefaultEngine.ini";
	const std::string MapsSection = "[/Script/EngineSettings.GameMapsSettings]\n";
	// Huge names are 5 << 20 = 5242880 bytes long, and the messages must show their first 100
	// characters and that size. The rows for out-of-range numbers use values that parse well but
	// lie beyond what the world accepts, such as 1e39 against a bound of 1048576.
	const struct
	{
		std::vector<std::string> Base;
		std::vector<std::string> Arguments;
		std::vector<std::pair<std::string, std::string>> Files; // relative path, text ("$D" expanded)
		std::string Message;
		// In the row with 10000 of them the map asks for BP9999. BP9999 down to BP9936 are the 64
		// that are allowed, so BP9935 is the first one too many and the one the message names.
		int ChainLength = 0; // Content/Chain/BP0 .. BP<N-1>, each the parent of the next
	} Cases[] = {
		{Headless, {}, {{"Content/OrvaniCPP/Blueprints/OrvaniCharacter.json", R"({"Type": "Blueprint", "ParentClass": "/Script/quon.quonGameMode"})"}},
			"$D/Content/OrvaniCPP/Blueprints/OrvaniCharacter.json: parent class '/Script/quon.quonGameMode' is still being built"},
		{Headless, {"--map", "$D/deep.json"}, {{"deep.json", "{" + Start + R"(, "Actors": [{"Class": "/Game/Chain/BP9999.BP9999_C", "Location": [0, 0, 100]}]})"}},
			"Content/Chain/BP9935.json: Blueprints stand more than 64 deep on each other here", 10000},
		{Headless, {"--map", "$D/far.json"}, {{"far.json", R"({"Type": "Map", "PlayerStart": {"Location": [0, 0, 1e39]}})"}},
			"$D/far.json: PlayerStart.Location '1e+39' is out of range (at most 1048576 either way)"},
		{Headless, {"--map", "$D/turn.json"}, {{"turn.json", "{" + Start + R"(, "Actors": [{"Class": ")" + Enemy + R"(", "Location": [0, 0, 100], "Rotation": [0, 1e39, 0]}]})"}},
			"$D/turn.json: Actors[0].Rotation '1e+39' is out of range (at most 1048576 either way)"},
		{Headless, {"--dt", "1e30"}, {}, "--dt '1e30' is longer than the longest frame (1 second)"},
		{Headless, {"--input", "$D/axis.input"}, {{"axis.input", "0 down W\n5 axis MouseX 1e38\n"}}, "$D/axis.input:2: axis value '1e38' is out of range"},
		{Headless, {"--input", "$D/dt.input"}, {{"dt.input", "0 dt 5\n"}}, "$D/dt.input:1: frame time '5' is longer than the longest frame (1 second)"},
		{Headless, {}, {{"Config/DefaultInput.ini", "[/Script/Engine.InputSettings]\n+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=3e38)\n"}},
			"$D/Config/DefaultInput.ini:2: Scale '3e38' is out of range (at most 1048576 either way)"},
		{Headless, {"--map", "/Game/$D/Evil"}, {{"Evil.json", "{" + Start + "}"}}, "'/Game/$D/Evil' is not a content path"},
		{Headless, {"--map", "$D/evil-class.json"},
			{{"Evil.json", R"({"Type": "Blueprint", "ParentClass": "/Script/quon.npcCharacter"})"},
				{"evil-class.json", "{" + Start + R"(, "Actors": [{"Class": "/Game/$D/Evil.Evil_C", "Location": [0, 0, 100]}]})"}},
			"$D/evil-class.json: Actors[0]: class '/Game/$D/Evil.Evil_C' not found"},
		{Headless, {"--map", "$D/nul.json"},
			{{"nul.json", "{" + Start + ",\n\"Actors\": [{\"Class\": \"" + Enemy + "\", \"Location\": [0, 0, 100],\n\"Properties\": {\"IsEnemy\\u0000junk\": true}}]}"}},
			"$D/nul.json:3: a NUL character (\\u0000) in a string"},
		{Headless, {}, {{"Content/OrvaniCPP/Blueprints/OrvaniCharacter.json", "{\"Type\": \"Blueprint\", \"ParentClass\": \"/Script/quon.quonCharacter\",\n"
																		"\"Properties\": {\"UIClass\": \"/Game/OrvaniCPP/Blueprints/HUD.HUD_C\"},\n\"Properties\": {}}"}},
			"$D/Content/OrvaniCPP/Blueprints/OrvaniCharacter.json:3: the key 'Properties' is given twice in one object"},
		{Headless, {}, {{"Content/OrvaniCPP/Blueprints/OrvaniCharacter.json", R"({"Type": "Blueprint", "ParentClass": "/Script/quon.quonCharacter", "Components": {"CharMoveComp": {"MaxWalkSpeed": -1}}})"}},
			"$D/Content/OrvaniCPP/Blueprints/OrvaniCharacter.json: Components.CharMoveComp.MaxWalkSpeed '-1' is below its least value, 0"},
		{Headless, {"--input", "$D/nul.input"}, {{"nul.input", "0 down W\0junk\n"s}}, "$D/nul.input:1: a NUL byte in the line"},
		{Headless, {"--map", "$D/huge.json"}, {{"huge.json", "{" + Start + R"(, "Actors": [{"Class": ")" + std::string(5 << 20, 'x') + R"(", "Location": [0, 0, 0]}]})"}},
			"$D/huge.json: Actors[0]: class '" + std::string(100, 'x') + "...' (5242880 bytes) not found"},
		{Headless, {},
			{{"Content/OrvaniCPP/Blueprints/OrvaniCharacter.json",
				R"({"Type": "Blueprint", "ParentClass": "/Script/quon.quonCharacter", "Components": {")" + std::string(5 << 20, 'x') + R"(": {}}})"}},
			"$D/Content/OrvaniCPP/Blueprints/OrvaniCharacter.json: Components." + std::string(100, 'x') + "... (5242880 bytes): class quonCharacter has no component"},
		{Headless, {}, {{EngineIni, MapsSection + "GlobalDefaultGameMode=/Script/quon.NoMode\n"}},
			"game mode class '/Script/quon.NoMode' not found (GlobalDefaultGameMode at $D/Config/DefaultEngine.ini:2)"},
		{Headless, {}, {{EngineIni, MapsSection + "GameDefaultMap=/Game/Maps/Arena\nGlobalDefaultGameMode=/Script/quon.quonCharacter\n"}},
			"game mode class '/Script/quon.quonCharacter' does not derive from GameModeBase (GlobalDefaultGameMode at $D/Config/DefaultEngine.ini:3)"},
		{DefaultMap, {}, {{EngineIni, MapsSection + "GlobalDefaultGameMode=/Script/quon.quonGameMode\nGameDefaultMap=/Game/Maps/Nowhere\n"}},
			"$D/Config/DefaultEngine.ini:3: GameDefaultMap '/Game/Maps/Nowhere' names no map: $D/Content/Maps/Nowhere.json does not exist"},
		// A map file outside the content would be an input that the outputs are never checked against.
		{DefaultMap, {"--trace", "$D/m.json"}, {{EngineIni, MapsSection + "GlobalDefaultGameMode=/Script/quon.quonGameMode\nGameDefaultMap=$D/m.json\n"}},
			"$D/Config/DefaultEngine.ini:3: GameDefaultMap '$D/m.json' is not a content path (/Game/...)"},
	};
	for (const auto& Case : Cases)
	{
		const FScratchFiles Scratch;
		for (const auto& [Path, Text] : Case.Files)
		{
			// Expanding the text lets a class or map name carry the scratch folder's own path:
			// behind "/Game/" it leads to an Evil.json that does exist, so the refusal must come
			// from the name. Binary mode and a std::string keep a NUL byte in the text as it is.
			std::ofstream(Scratch.Dir / Path, std::ios::binary) << Scratch.Expand(Text);
		}
		if (Case.ChainLength > 0)
		{
			// Opening a file for writing does not create its folder, so the chain's folder has to
			// exist before the loop.
			fs::create_directories(Scratch.Dir / "Content/Chain");
		}
		for (int Index = 0; Index < Case.ChainLength; ++Index)
		{
			// BP0 derives from a native class and ends the chain; BP1 names
			// "/Game/Chain/BP0.BP0_C" as its parent, and so on upwards.
			const std::string Parent = Index == 0 ? "/Script/quon.npcCharacter" : "/Game/Chain/BP" + std::to_string(Index - 1) + ".BP" + std::to_string(Index - 1) + "_C";
			std::ofstream(Scratch.Dir / ("Content/Chain/BP" + std::to_string(Index) + ".json")) << R"({"Type": "Blueprint", "ParentClass": ")" << Parent << "\"}";
		}
		std::vector<std::string> Arguments;
		for (const std::vector<std::string>* Part : {&Case.Base, &Case.Arguments})
		{
			for (const std::string& Argument : *Part)
			{
				Arguments.push_back(Scratch.Expand(Argument));
			}
		}
		SCOPED_TRACE(Case.Message);
		// Taken once the row's own files are written, since those count as inputs that the run
		// must leave alone.
		const std::map<std::string, std::string> Before = Scratch.Snapshot();
		FQuonRunSetup Setup;
		Setup.TimeoutSeconds = 60;
		const FQuonRun Run = FQuonRun::WithArguments(Arguments, "", Setup);
		// Cut to 4096 bytes, so that a message which did repeat a huge value would not flood the
		// test's output.
		EXPECT_EQ(Run.ExitCode, 2) << Run.Stderr.substr(0, 4096);
		EXPECT_NE(Run.Stderr.find(Scratch.Expand(Case.Message)), std::string::npos) << Run.Stderr.substr(0, 4096);
		// Even the deepest chain is told in a few dozen lines, and a huge value never whole.
		EXPECT_LT(Run.Stderr.size(), 64u * 1024u);
		EXPECT_EQ(Run.Stdout, "");
		// Also shows that the row naming m.json as both its default map and its trace did not
		// overwrite that file.
		EXPECT_TRUE(Scratch.Snapshot() == Before);
	}
}

// Standard output given as the trace goes through it, in order with the
// summary, even when it is redirected to a file: replacing that file would
// lose the summary, and a log appended to would lose all it held.
TEST(BadInputScenarioTest, ATraceToStandardOutputGoesThroughItsFile)
{
	const FQuonRun Run = FQuonRun::WithArguments(
		{"--headless", "--project", FQuonRun::ProjectDir(), "--map", FQuonRun::Scenario("maps/Empty.json"), "--frames", "2", "--trace", "/dev/stdout"});
	EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
	std::istringstream Text(Run.Stdout);
	// Two frames and then the summary. A line that is missing stays empty and fails its check
	// below.
	std::vector<std::string> Lines(3);
	for (std::string& Line : Lines)
	{
		std::getline(Text, Line);
	}
	EXPECT_EQ(Lines[0].rfind("{\"frame\":0,", 0), 0u) << Run.Stdout;
	EXPECT_EQ(Lines[1].rfind("{\"frame\":1,", 0), 0u) << Run.Stdout;
	// The summary has to come after the last frame, so the two writers of standard output must not
	// overtake each other.
	EXPECT_EQ(Lines[2].rfind("frames=2 ", 0), 0u) << Run.Stdout;
}

// Some editors start a UTF-8 file with a byte order mark: the configuration,
// the content, the map and the input script read the same with one as without.
TEST(BadInputScenarioTest, AByteOrderMarkIsNoPartOfTheFile)
{
	const FScratchProject Project;
	// Returns the path of the marked copy, so that a call can stand directly in the argument list
	// of a run.
	const auto WriteMarked = [&Project](const std::string& RelativePath, const std::string& From)
	{
		std::ostringstream Text;
		// Reads the source to its end before anything is written. For the project's own files
		// source and target are the same, and opening the target first would empty it.
		Text << std::ifstream(From, std::ios::binary).rdbuf();
		return Project.Write(RelativePath, "\xEF\xBB\xBF" + Text.str());
	};
	// One file for each loader: the input settings, the engine settings and a Blueprint. The map
	// and the script follow below.
	for (const std::string File : {"Config/DefaultInput.ini", "Config/DefaultEngine.ini", "Content/OrvaniCPP/Blueprints/Enemy.json"})
	{
		WriteMarked(File, (Project.Dir / File).string());
	}
	const std::string Map = FQuonRun::Scenario("maps/Duel.json");
	const std::string Script = FQuonRun::Scenario("scripts/kill.input");
	// The reference run, on files without the mark.
	const FQuonRun Plain = FQuonRun::Headless({"--map", Map, "--input", Script, "--frames", "120"});
	const FQuonRun Marked =
		FQuonRun::Headless({"--map", WriteMarked("Duel.json", Map), "--input", WriteMarked("kill.input", Script), "--frames", "120"}, true, Project.Dir.string());
	// Makes sure that the script really does something in the reference run. If both runs ignored
	// it, their outputs would be equal as well and prove nothing.
	EXPECT_NE(Plain.Stdout.find(" kills=1"), std::string::npos) << Plain.Stdout;
	EXPECT_EQ(Marked.ExitCode, 0) << Marked.Stderr;
	EXPECT_EQ(Marked.Stdout, Plain.Stdout);
	// The whole trace text is compared, so a difference in a single frame is enough to fail.
	EXPECT_EQ(Marked.TraceText, Plain.TraceText);
}
