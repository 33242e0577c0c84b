/*
 * Finds a project file, reads and validates its JSON, and loads the modules it lists. Locate
 * yields the path that Load takes, and LoadModules works from the modules Load stored, so they run
 * in that order. ReadModule accepts only the phases in LoadingPhases, the same list LoadModules
 * walks, so a module that passed the checks has its turn in one of them.
 */
#include "Launch/ProjectDescriptor.h"

#include "JsonFile.h"
#include "Misc/PrimaryGameModule.h"
#include "Misc/QuotedValue.h"
#include "Modules/ModuleManager.h"
#include "TextUtils.h"

#include <algorithm>
#include <filesystem>

namespace
{
	namespace fs = std::filesystem;

	// The order in which the engine loads the phases this program knows.
	const std::vector<std::string> LoadingPhases = {"PreDefault", "Default", "PostDefault"};

	// A game-specific program looks for its own project; one that serves any
	// game takes the first project file it finds.
	bool FindProjectInFolder(const fs::path& Folder, fs::path& OutFile)
	{
		std::error_code Error;
		const std::string GameName = FString(GInternalGameName).ToUtf8();
		if (!GIsGameAgnosticExe && !GameName.empty())
		{
			// OutFile is set even when the result is false. A game named Shooter in /work gives
			// /work/Shooter.uproject, and other project files there are ignored.
			OutFile = Folder / (GameName + ".uproject");
			// Whatever has the name is the project file; reading it refuses a FIFO or a folder.
			return !FTextUtils::IsMissing(OutFile.string());
		}
		std::vector<fs::path> Candidates;
		// A folder that cannot be opened sets Error and gives an empty walk, which ends as "not
		// found" below.
		for (const fs::directory_entry& Entry : fs::directory_iterator(Folder, Error))
		{
			if (Entry.is_regular_file(Error) && Entry.path().extension() == ".uproject")
			{
				Candidates.push_back(Entry.path());
			}
		}
		// Directory order is unspecified, so sorting makes the choice repeatable: of B.uproject
		// and A.uproject, A is taken.
		std::sort(Candidates.begin(), Candidates.end());
		if (Candidates.empty())
		{
			return false;
		}
		OutFile = Candidates.front();
		return true;
	}

	// Tests the same condition as FindProjectInFolder, so that the message names what was really
	// searched for; change the two together.
	std::string ProjectFileDescription()
	{
		const std::string GameName = FString(GInternalGameName).ToUtf8();
		return !GIsGameAgnosticExe && !GameName.empty() ? GameName + ".uproject" : "project file";
	}

	bool ReadModule(const nlohmann::json& Module, size_t Index, FProjectDescriptor::FModuleDescriptor& OutModule, std::string& OutError)
	{
		const std::string Place = "Modules[" + std::to_string(Index) + "]";
		std::string Name;
		// The defaults for the two optional fields go in before the reads, which overwrite them
		// when the fields are present.
		OutModule.Type = "Runtime";
		OutModule.LoadingPhase = "Default";
		if (!Module.is_object())
		{
			OutError = Place + " must be an object, not " + FJsonFile::DescribeType(Module);
			return false;
		}
		if (!FJsonFile::ReadString(Module, "Name", true, Place, Name, OutError) || !FJsonFile::ReadString(Module, "Type", false, Place, OutModule.Type, OutError)
			|| !FJsonFile::ReadString(Module, "LoadingPhase", false, Place, OutModule.LoadingPhase, OutError))
		{
			return false;
		}
		if (Name.empty())
		{
			OutError = Place + ".Name is empty";
			return false;
		}
		// A game program loads runtime modules only; anything else cannot be served.
		if (OutModule.Type != "Runtime")
		{
			OutError = Place + ": module type " + QuoteValue(OutModule.Type) + " is not supported (Runtime expected)";
			return false;
		}
		// The match is exact, case included, so "default" is refused. Without this check
		// LoadModules would pass over such a module silently.
		if (std::find(LoadingPhases.begin(), LoadingPhases.end(), OutModule.LoadingPhase) == LoadingPhases.end())
		{
			OutError = Place + ": unknown loading phase " + QuoteValue(OutModule.LoadingPhase);
			return false;
		}
		OutModule.Name = FName(Name.c_str());
		return true;
	}
}

bool FProjectDescriptor::Locate(const std::string& Given, std::string& OutFilePath, std::string& OutError)
{
	std::error_code Error;
	fs::path Found;
	if (!Given.empty())
	{
		// An existing path that is not a folder is taken as given, whatever its extension; judging
		// its contents is left to Load.
		if (fs::exists(Given, Error) && !fs::is_directory(Given, Error))
		{
			OutFilePath = Given;
			return true;
		}
		if (!fs::is_directory(Given, Error))
		{
			OutError = "project " + QuoteValue(Given) + " not found";
			return false;
		}
		if (!FindProjectInFolder(Given, Found))
		{
			OutError = "no " + ProjectFileDescription() + " in " + QuoteValue(Given);
			return false;
		}
		OutFilePath = Found.string();
		return true;
	}
	const fs::path Current = fs::current_path(Error);
	// The current folder wins over its parent, which is searched only when the first holds no
	// project.
	if (FindProjectInFolder(Current, Found) || FindProjectInFolder(Current.parent_path(), Found))
	{
		OutFilePath = Found.string();
		return true;
	}
	OutError = "no " + ProjectFileDescription() + " in the current folder or the one above it; give the project folder";
	return false;
}

bool FProjectDescriptor::Load(const std::string& InFilePath, std::string& OutError)
{
	nlohmann::json Root;
	if (!FJsonFile::Read(InFilePath, Root, OutError))
	{
		return false;
	}
	std::string Reason;
	// Puts the file name before the message and returns false, so each check below can report and
	// leave in one statement.
	const auto Fail = [&](const std::string& Message)
	{
		OutError = InFilePath + ": " + Message;
		return false;
	};
	if (!Root.is_object())
	{
		return Fail("the project must be an object, not " + FJsonFile::DescribeType(Root));
	}
	const auto Version = Root.find("FileVersion");
	// The order matters: the value is read only once the field is known to be there and an
	// integer, as get would throw on a string. A version written as "3" or 3.0 is refused by its
	// type alone.
	if (Version == Root.end() || !Version->is_number_integer() || Version->get<int64>() != SupportedFileVersion)
	{
		return Fail("FileVersion must be " + std::to_string(SupportedFileVersion) + (Version == Root.end() ? std::string() : ", not " + Version->dump()));
	}
	std::string Association;
	if (!FJsonFile::ReadString(Root, "EngineAssociation", false, "", Association, Reason))
	{
		return Fail(Reason);
	}
	// Modules gather in a local list and the members are assigned after the last check, so a file
	// that fails a check leaves the descriptor as it was.
	std::vector<FModuleDescriptor> NewModules;
	const auto ModuleList = Root.find("Modules");
	if (ModuleList != Root.end())
	{
		if (!ModuleList->is_array())
		{
			return Fail("Modules must be an array, not " + FJsonFile::DescribeType(*ModuleList));
		}
		for (size_t Index = 0; Index < ModuleList->size(); ++Index)
		{
			FModuleDescriptor Module;
			if (!ReadModule((*ModuleList)[Index], Index, Module, Reason))
			{
				return Fail(Reason);
			}
			NewModules.push_back(Module);
		}
	}
	FilePath = InFilePath;
	// Made absolute first because a bare "Shooter.uproject" has an empty parent path; loaded from
	// /work it gives /work.
	ProjectDir = fs::absolute(fs::path(InFilePath)).parent_path().string();
	EngineAssociation = Association;
	Modules = NewModules;
	return true;
}

bool FProjectDescriptor::LoadModules(std::string& OutError) const
{
	// Phases are the outer loop, so phase order beats file order, which only decides within a
	// phase: A (Default), B (PreDefault), C (Default) load as B, A, C. The first failure stops the
	// run, and modules loaded before it are not unloaded here.
	for (const std::string& Phase : LoadingPhases)
	{
		for (const FModuleDescriptor& Module : Modules)
		{
			if (Module.LoadingPhase == Phase && !FModuleManager::Instance().LoadModule(Module.Name))
			{
				OutError = FilePath + ": module " + QuoteValue(Module.Name.ToUtf8()) + " could not be loaded";
				return false;
			}
		}
	}
	return true;
}
