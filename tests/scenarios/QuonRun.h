#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// How the program's process is set up, beyond its arguments.
struct FQuonRunSetup
{
	// Standard output goes there (such as /dev/full) rather than into Stdout.
	std::string StdoutPath;
	// Standard output left closed, or a pipe whose reader has already gone, rather than a file.
	enum class EStdout
	{
		File,
		Closed,
		BrokenPipe,
	};
	EStdout Stdout = EStdout::File;
	// The most a file may grow to, in 512-byte blocks, with SIGXFSZ ignored so
	// that a write past it fails as on a full disk; 0 for no limit.
	int FileSizeBlocks = 0;
	// Given, the run has no X11 or Wayland display and SDL is told to use this
	// video driver, so that no window can open.
	std::string VideoDriverWithoutDisplay;
	// A run that takes longer is killed and reads as exit code 124, so that a hang fails the test.
	int TimeoutSeconds = 600;
};

// One run of the quon program: its exit code, its output and the frames of
// its trace, read back from the JSON Lines file.
struct FQuonRun
{
	int ExitCode = -1;
	std::string Stdout;
	std::string Stderr;
	std::vector<nlohmann::json> Trace;
	std::string TraceText;
	bool bTraceWritten = false;

	// Runs the program headless on the project (the repository's unless given) with
	// Arguments, writing a trace unless bTrace is false.
	static FQuonRun Headless(const std::vector<std::string>& Arguments, bool bTrace = true, const std::string& Project = ProjectDir());
	// Runs the program with exactly Arguments.
	static FQuonRun WithArguments(const std::vector<std::string>& Arguments, const std::string& TracePath = "", const FQuonRunSetup& Setup = {});

	static std::string Scenario(const std::string& RelativePath);
	static std::string ProjectDir();
};

// A copy of the repository's project (descriptor, configuration and content) in
// a scratch folder that goes with the object; a test replaces single files.
class FScratchProject
{
public:
	FScratchProject();
	~FScratchProject();
	FScratchProject(const FScratchProject&) = delete;
	FScratchProject& operator=(const FScratchProject&) = delete;

	// The file at RelativePath, written over the copy's; returns its path.
	std::string Write(const std::string& RelativePath, const std::string& Text) const;

	const std::filesystem::path Dir;
};
