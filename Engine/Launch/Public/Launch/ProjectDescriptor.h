#pragma once

#include "Name.h"

#include <string>
#include <vector>

// The project file "<game>.uproject": its format version, the engine it was
// made for and the modules the engine loads for it at start-up.
class FProjectDescriptor
{
public:
	struct FModuleDescriptor
	{
		FName Name;
		std::string Type;
		std::string LoadingPhase;
	};

	// The project file: Given (a project file or the folder holding it), or
	// with nothing given the one in the current folder or the folder above.
	static bool Locate(const std::string& Given, std::string& OutFilePath, std::string& OutError);

	bool Load(const std::string& FilePath, std::string& OutError);
	// Loads the listed modules, phase by phase, through the module manager; a
	// module that does not load is an error.
	bool LoadModules(std::string& OutError) const;

	// The folder holding the project file, where Config/ and Content/ lie.
	const std::string& GetProjectDir() const { return ProjectDir; }
	const std::vector<FModuleDescriptor>& GetModules() const { return Modules; }
	const std::string& GetEngineAssociation() const { return EngineAssociation; }

	static constexpr int32 SupportedFileVersion = 3;

private:
	std::string FilePath;
	std::string ProjectDir;
	std::string EngineAssociation;
	std::vector<FModuleDescriptor> Modules; // in file order
};
