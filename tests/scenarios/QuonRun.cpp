/*
 * Runs the quon program as a child process through one shell command and collects what it leaves
 * behind. Headless puts its standard arguments in front and hands over to WithArguments, which
 * builds the command, waits for it, then reads output and trace into the result before its scratch
 * folder is deleted. FScratchProject uses the same kind of folder to hold a project copy that
 * tests can alter.
 */
#include "QuonRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	namespace fs = std::filesystem;

	std::string Quoted(const std::string& Argument)
	{
		std::string Result = "'";
		for (const char Character : Argument)
		{
			// A single quote cannot be escaped inside single quotes, so it closes the string, adds
			// an escaped quote and reopens it: it's becomes 'it'\''s'.
			Result += Character == '\'' ? std::string("'\\''") : std::string(1, Character);
		}
		return Result + "'";
	}

	std::string ReadText(const fs::path& Path)
	{
		// A file that does not exist reads as an empty string.
		std::ifstream File(Path, std::ios::binary);
		std::ostringstream Text;
		Text << File.rdbuf();
		return Text.str();
	}

	// A scratch folder: for one run's output files, or for a copy of the project.
	fs::path MakeRunDir()
	{
		// mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and it
		// creates the folder under a unique name.
		std::string Template = (fs::temp_directory_path() / "quon-scenario-XXXXXX").string();
		return fs::path(::mkdtemp(Template.data()));
	}
}

std::string FQuonRun::Scenario(const std::string& RelativePath)
{
	return (fs::path(QUON_SCENARIO_DIR) / RelativePath).string();
}

std::string FQuonRun::ProjectDir()
{
	return QUON_PROJECT_DIR;
}

FQuonRun FQuonRun::Headless(const std::vector<std::string>& Arguments, bool bTrace, const std::string& Project)
{
	std::vector<std::string> All = {"--headless", "--project", Project};
	All.insert(All.end(), Arguments.begin(), Arguments.end());
	const fs::path RunDir = MakeRunDir();
	const std::string TracePath = bTrace ? (RunDir / "trace.jsonl").string() : std::string();
	if (bTrace)
	{
		All.push_back("--trace");
		All.push_back(TracePath);
	}
	// The trace is parsed inside this call, so its folder can go right afterwards.
	FQuonRun Run = WithArguments(All, TracePath);
	fs::remove_all(RunDir);
	return Run;
}

FQuonRun FQuonRun::WithArguments(const std::vector<std::string>& Arguments, const std::string& TracePath, const FQuonRunSetup& Setup)
{
	const fs::path RunDir = MakeRunDir();
	std::string Command;
	if (Setup.FileSizeBlocks > 0)
	{
		// Both the limit and the ignored signal survive exec, so setting them in the shell is
		// enough to reach the program.
		Command += "ulimit -f " + std::to_string(Setup.FileSizeBlocks) + " && trap '' XFSZ && ";
	}
	// exec replaces the shell, so no extra process stands between std::system and the command's
	// exit status.
	Command += "exec ";
	if (!Setup.VideoDriverWithoutDisplay.empty())
	{
		Command += "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=" + Quoted(Setup.VideoDriverWithoutDisplay) + " ";
	}
	Command += "timeout -k 5 " + std::to_string(Setup.TimeoutSeconds) + " " + Quoted(QUON_PROGRAM);
	for (const std::string& Argument : Arguments)
	{
		Command.append(" ").append(Quoted(Argument));
	}
	// With a path given, no stdout file appears in the run folder and Run.Stdout stays empty.
	const std::string StdoutPath = Setup.StdoutPath.empty() ? (RunDir / "stdout").string() : Setup.StdoutPath;
	switch (Setup.Stdout)
	{
		case FQuonRunSetup::EStdout::File:
			Command += " >" + Quoted(StdoutPath);
			break;
		case FQuonRunSetup::EStdout::Closed:
			Command += " >&-";
			break;
		case FQuonRunSetup::EStdout::BrokenPipe:
		{
			// Opened for writing while descriptor 3 reads it, the FIFO has no
			// reader once 3 is closed, before the program starts: no race with a reader's exit.
			const std::string Pipe = Quoted((RunDir / "pipe").string());
			// Goes in front of the command because the descriptors must be open before exec.
			// Opening 3 for both directions first keeps the write-only open of 4 from blocking for
			// lack of a reader.
			Command = "mkfifo " + Pipe + " && exec 3<>" + Pipe + " 4>" + Pipe + " 3<&- && " + Command + " >&4 4>&-";
			break;
		}
	}
	Command += " 2>" + Quoted((RunDir / "stderr").string());
	const int Status = std::system(Command.c_str());

	FQuonRun Run;
	// A process ended by a signal has no exit code and reads as -1.
	Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	Run.Stdout = ReadText(RunDir / "stdout");
	Run.Stderr = ReadText(RunDir / "stderr");
	Run.bTraceWritten = !TracePath.empty() && fs::exists(TracePath);
	if (Run.bTraceWritten)
	{
		Run.TraceText = ReadText(TracePath);
		std::istringstream Lines(Run.TraceText);
		std::string Line;
		while (std::getline(Lines, Line))
		{
			// One line is one frame, so a frame's index in Trace is its line's position in the
			// file.
			Run.Trace.push_back(nlohmann::json::parse(Line));
		}
	}
	fs::remove_all(RunDir);
	return Run;
}

// Copies the project whole, so whatever a test writes stays out of the repository.
FScratchProject::FScratchProject() : Dir(MakeRunDir())
{
	const fs::path Source(FQuonRun::ProjectDir());
	fs::copy_file(Source / "quon.uproject", Dir / "quon.uproject");
	fs::copy(Source / "Config", Dir / "Config", fs::copy_options::recursive);
	fs::copy(Source / "Content", Dir / "Content", fs::copy_options::recursive);
}

FScratchProject::~FScratchProject()
{
	fs::remove_all(Dir);
}

std::string FScratchProject::Write(const std::string& RelativePath, const std::string& Text) const
{
	// No folders are created here, so the parent must already exist in the copy. The temporary
	// stream closes at the end of its statement, so the text is on file before the path is
	// returned.
	const fs::path Path = Dir / RelativePath;
	std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
	return Path.string();
}
