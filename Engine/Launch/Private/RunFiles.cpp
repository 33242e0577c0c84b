#include "Launch/RunFiles.h"

#include "Launch/OutputFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace
{
	namespace fs = std::filesystem;

	// A file that exists is its device and inode; one that does not yet is
	// its path, resolved as far as it leads through existing folders and links.
	struct FFileIdentity
	{
		bool bExists = false;
		dev_t Device = 0;
		ino_t Inode = 0;
		std::string ResolvedPath;

		explicit FFileIdentity(const std::string& Path)
		{
			struct stat Status = {};
			bExists = ::stat(Path.c_str(), &Status) == 0;
			Device = Status.st_dev;
			Inode = Status.st_ino;
			if (!bExists)
			{
				ResolvedPath = FOutputFile::ResolveTarget(Path);
			}
		}

		bool IsSameFileAs(const FFileIdentity& Other) const
		{
			return bExists == Other.bExists && (bExists ? Device == Other.Device && Inode == Other.Inode : ResolvedPath == Other.ResolvedPath);
		}
	};
}

void FRunFiles::AddInput(const std::string& Role, const std::string& Path)
{
	if (!Path.empty())
	{
		Inputs.push_back({Role, Path});
	}
}

void FRunFiles::AddInputFolder(const std::string& Role, const std::string& Folder)
{
	InputFolders.push_back({Role, Folder});
}

void FRunFiles::AddOutput(const std::string& Role, const std::string& Path)
{
	if (!Path.empty())
	{
		Outputs.push_back({Role, Path});
	}
}

bool FRunFiles::Check(std::string& OutError) const
{
	std::vector<FFileIdentity> OutputIdentities;
	const auto FindClash = [&](const FFileIdentity& Identity, const std::string& Role, const std::string& Path)
	{
		for (size_t Index = 0; Index < OutputIdentities.size(); ++Index)
		{
			if (OutputIdentities[Index].IsSameFileAs(Identity))
			{
				OutError = Outputs[Index].Role + " '" + Outputs[Index].Path + "' is the same file as " + Role + " '" + Path + "'";
				return true;
			}
		}
		return false;
	};
	for (const FEntry& Output : Outputs)
	{
		const FFileIdentity Identity(Output.Path);
		if (FindClash(Identity, Output.Role, Output.Path))
		{
			return false;
		}
		OutputIdentities.push_back(Identity);
	}
	for (const FEntry& Input : Inputs)
	{
		if (FindClash(FFileIdentity(Input.Path), Input.Role, Input.Path))
		{
			return false;
		}
	}
	const bool bAnyOutputExists = std::any_of(OutputIdentities.begin(), OutputIdentities.end(), [](const FFileIdentity& Identity) { return Identity.bExists; });
	if (!bAnyOutputExists)
	{
		return true;
	}
	// Content is read through links, so the walk follows them too, into each
	// folder once: links that lead back up would otherwise make it endless.
	const auto Options = fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
	std::set<std::pair<dev_t, ino_t>> FoldersWalked;
	const auto IsFirstVisit = [&FoldersWalked](const struct stat& Status) { return FoldersWalked.insert({Status.st_dev, Status.st_ino}).second; };
	for (const FEntry& Folder : InputFolders)
	{
		struct stat Status = {};
		if (::stat(Folder.Path.c_str(), &Status) != 0 || !IsFirstVisit(Status))
		{
			continue;
		}
		std::error_code Error;
		for (fs::recursive_directory_iterator It(Folder.Path, Options, Error), End; !Error && It != End; It.increment(Error))
		{
			if (::stat(It->path().c_str(), &Status) != 0)
			{
				continue;
			}
			if (S_ISDIR(Status.st_mode) && !IsFirstVisit(Status))
			{
				It.disable_recursion_pending();
			}
			else if (S_ISREG(Status.st_mode) && FindClash(FFileIdentity(It->path().string()), Folder.Role, It->path().string()))
			{
				return false;
			}
		}
	}
	return true;
}
