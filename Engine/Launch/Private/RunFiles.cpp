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

		// Of a file already looked up: a walk over a whole folder asks each file once.
		explicit FFileIdentity(const struct stat& Status)
			: bExists(true)
			, Device(Status.st_dev)
			, Inode(Status.st_ino)
		{
		}

		bool IsSameFileAs(const FFileIdentity& Other) const
		{
			return bExists == Other.bExists && (bExists ? Device == Other.Device && Inode == Other.Inode : ResolvedPath == Other.ResolvedPath);
		}
	};

	std::string Describe(const std::string& Role, const std::string& Path)
	{
		return Role + " '" + Path + "'";
	}

	// The outputs taken so far, each with how messages name it.
	class FOutputsTaken
	{
	public:
		// False, with the clash said, when the file is an output already taken.
		bool CheckNotTaken(const FFileIdentity& Identity, const std::string& Role, const std::string& Path, std::string& OutError) const
		{
			for (size_t Index = 0; Index < Identities.size(); ++Index)
			{
				if (Identities[Index].IsSameFileAs(Identity))
				{
					OutError = Descriptions[Index] + " is the same file as " + Describe(Role, Path);
					return false;
				}
			}
			return true;
		}

		void Take(const FFileIdentity& Identity, const std::string& Role, const std::string& Path)
		{
			Identities.push_back(Identity);
			Descriptions.push_back(Describe(Role, Path));
		}

		bool AnyExists() const
		{
			return std::any_of(Identities.begin(), Identities.end(), [](const FFileIdentity& Identity) { return Identity.bExists; });
		}

	private:
		std::vector<FFileIdentity> Identities;
		std::vector<std::string> Descriptions;
	};

	// Content is read through links, so the walk follows them too, into each
	// folder once: links that lead back up would otherwise make it endless.
	class FFolderWalk
	{
	public:
		// False, with the clash said, when a regular file under Folder is an output.
		bool CheckFolder(const std::string& Folder, const std::string& Role, const FOutputsTaken& Outputs, std::string& OutError)
		{
			struct stat Status = {};
			if (::stat(Folder.c_str(), &Status) != 0 || !IsFirstVisit(Status))
			{
				return true;
			}
			const auto Options = fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
			std::error_code Error;
			for (fs::recursive_directory_iterator It(Folder, Options, Error), End; !Error && It != End; It.increment(Error))
			{
				if (::stat(It->path().c_str(), &Status) != 0)
				{
					continue;
				}
				if (S_ISDIR(Status.st_mode) && !IsFirstVisit(Status))
				{
					It.disable_recursion_pending();
				}
				else if (S_ISREG(Status.st_mode) && !Outputs.CheckNotTaken(FFileIdentity(Status), Role, It->path().string(), OutError))
				{
					return false;
				}
			}
			return true;
		}

	private:
		bool IsFirstVisit(const struct stat& Status) { return FoldersWalked.insert({Status.st_dev, Status.st_ino}).second; }

		std::set<std::pair<dev_t, ino_t>> FoldersWalked;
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
	FOutputsTaken Taken;
	for (const FEntry& Output : Outputs)
	{
		const FFileIdentity Identity(Output.Path);
		if (!Taken.CheckNotTaken(Identity, Output.Role, Output.Path, OutError))
		{
			return false;
		}
		Taken.Take(Identity, Output.Role, Output.Path);
	}
	for (const FEntry& Input : Inputs)
	{
		if (!Taken.CheckNotTaken(FFileIdentity(Input.Path), Input.Role, Input.Path, OutError))
		{
			return false;
		}
	}
	// A folder's files can only clash with an output that exists already.
	if (!Taken.AnyExists())
	{
		return true;
	}
	FFolderWalk Walk;
	for (const FEntry& Folder : InputFolders)
	{
		if (!Walk.CheckFolder(Folder.Path, Folder.Role, Taken, OutError))
		{
			return false;
		}
	}
	return true;
}
