#pragma once

#include <string>

// A project folder of the tests' own in a fresh temporary directory, removed
// again when the object goes.
class FTestProject
{
public:
	FTestProject();
	~FTestProject();
	FTestProject(const FTestProject&) = delete;
	FTestProject& operator=(const FTestProject&) = delete;

	// Writes Text to the file at RelativePath (folders made as needed); returns its full path.
	std::string Write(const std::string& RelativePath, const std::string& Text) const;
	std::string PathOf(const std::string& RelativePath) const;
	const std::string& GetDir() const { return Dir; }
	std::string GetContentDir() const { return PathOf("Content"); }

	// A project that PreInit accepts: the project file listing the tests'
	// module, the two configuration files and a map with one actor.
	void WriteMinimalProject() const;

private:
	std::string Dir;
};
