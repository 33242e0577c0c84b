#pragma once

#include <string>
#include <vector>

// The files one run reads and the files it writes, checked before any of them
// is opened: an output that is one of the inputs, or another output, would
// destroy it. Files are compared as the file system knows them (device and
// inode, links followed), not by how their paths are spelled.
class FRunFiles
{
public:
	// Role names the file in messages: "the map", "--trace". An empty path is no file.
	void AddInput(const std::string& Role, const std::string& Path);
	// Every file under Folder, however deep, is an input of the role ("the content file").
	void AddInputFolder(const std::string& Role, const std::string& Folder);
	void AddOutput(const std::string& Role, const std::string& Path);

	// False, with "--trace 'A' is the same file as the map 'B'", when an output
	// is an input or another output.
	bool Check(std::string& OutError) const;

private:
	struct FEntry
	{
		std::string Role;
		std::string Path;
	};

	std::vector<FEntry> Inputs;
	std::vector<FEntry> InputFolders;
	std::vector<FEntry> Outputs;
};
