#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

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

	// Runs the program headless on the repository's project with Arguments,
	// writing a trace unless bTrace is false.
	static FQuonRun Headless(const std::vector<std::string>& Arguments, bool bTrace = true);
	// Runs the program with exactly Arguments.
	static FQuonRun WithArguments(const std::vector<std::string>& Arguments, const std::string& TracePath = "");

	static std::string Scenario(const std::string& RelativePath);
	static std::string ProjectDir();
};
