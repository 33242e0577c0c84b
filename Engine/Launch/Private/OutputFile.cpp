#include "Launch/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace
{
	namespace fs = std::filesystem;

	// mkostemp(3) fills in the Xs.
	constexpr std::string_view TemporarySuffix = ".XXXXXX";
	// More links in a row than open(2) follows are a loop.
	constexpr int32 MaxLinksFollowed = 40;

	// The standard output or error that is the file, or -1. Given as an output
	// (/dev/stdout, or the file it is redirected to), it is written through
	// that descriptor, in order with what else goes there: replacing the file
	// would lose that, and a log appended to would lose all it held.
	int FindStandardDescriptor(const struct stat& Status)
	{
		for (const int Descriptor : {STDOUT_FILENO, STDERR_FILENO})
		{
			struct stat Standard = {};
			if (::fstat(Descriptor, &Standard) == 0 && Standard.st_dev == Status.st_dev && Standard.st_ino == Status.st_ino)
			{
				return Descriptor;
			}
		}
		return -1;
	}

	// The permissions a newly created file gets from open(2).
	mode_t NewFilePermissions()
	{
		const mode_t Mask = ::umask(0);
		::umask(Mask);
		return 0666 & ~Mask;
	}

	// A FIFO without a reader is an error rather than a wait; once open, writes block as usual.
	int OpenStraightThrough(const std::string& Path)
	{
		const int Descriptor = ::open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
		if (Descriptor >= 0)
		{
			::fcntl(Descriptor, F_SETFL, ::fcntl(Descriptor, F_GETFL) & ~O_NONBLOCK);
		}
		return Descriptor;
	}

	// Why a target that was there could not be opened. open(2) says "No such
	// device or address" both of a FIFO that nothing reads and of a socket.
	std::string DescribeOpenFailure(int Errno, const struct stat* Existing)
	{
		if (Errno == ENXIO && Existing && S_ISFIFO(Existing->st_mode))
		{
			return "a FIFO that nothing reads";
		}
		if (Errno == ENXIO && Existing && S_ISSOCK(Existing->st_mode))
		{
			return "a socket, not a file";
		}
		return std::strerror(Errno);
	}

	// A new file beside Target, to take its place on commit; -1, with errno
	// set, when none can be made. OutTemporaryPath names the file as soon as
	// it exists, so that a failure after that removes it.
	int OpenTemporaryBeside(const std::string& Target, mode_t Permissions, std::string& OutTemporaryPath)
	{
		const fs::path TargetFile(Target);
		// The temporary name, dot and suffix added, must fit where the target's does.
		const std::string Name = TargetFile.filename().string().substr(0, NAME_MAX - 1 - TemporarySuffix.size());
		const std::string TemporaryName = std::string(".").append(Name).append(TemporarySuffix);
		std::string Template = (TargetFile.parent_path() / TemporaryName).string();
		const int Descriptor = ::mkostemp(Template.data(), O_CLOEXEC);
		if (Descriptor < 0)
		{
			return -1;
		}
		OutTemporaryPath = Template;
		if (::fchmod(Descriptor, Permissions) != 0)
		{
			const int Errno = errno;
			::close(Descriptor);
			errno = Errno;
			return -1;
		}
		return Descriptor;
	}

	// The descriptor writing Target goes through, given what Target is now
	// (null when it does not exist); -1, with errno set, when there is none.
	// OutTemporaryPath is set when the bytes go to a temporary file instead.
	int OpenForWriting(const std::string& Target, const struct stat* Existing, std::string& OutTemporaryPath)
	{
		if (Existing && !S_ISREG(Existing->st_mode))
		{
			return OpenStraightThrough(Target);
		}
		const int StandardDescriptor = Existing ? FindStandardDescriptor(*Existing) : -1;
		if (StandardDescriptor >= 0)
		{
			return ::fcntl(StandardDescriptor, F_DUPFD_CLOEXEC, 0);
		}
		// The new file keeps the permissions of the one it replaces.
		return OpenTemporaryBeside(Target, Existing ? Existing->st_mode & 07777 : NewFilePermissions(), OutTemporaryPath);
	}
}

std::string FOutputFile::ResolveTarget(const std::string& Path)
{
	// A link to a file not made yet leads to where that file will be. One that
	// leads to a file is left to the resolution below, which knows that
	// /dev/stdout leads to a pipe, not to a file named "pipe:[...]".
	fs::path Target = Path;
	std::error_code Error;
	for (int32 Followed = 0; Followed < MaxLinksFollowed && fs::is_symlink(Target, Error) && !fs::exists(Target, Error); ++Followed)
	{
		const fs::path Next = fs::read_symlink(Target, Error);
		if (Error)
		{
			break;
		}
		Target = Target.parent_path() / Next;
	}
	std::error_code Unresolved;
	const fs::path Resolved = fs::weakly_canonical(fs::absolute(Target, Unresolved), Unresolved);
	return Unresolved ? Target.string() : Resolved.string();
}

FOutputFile::FOutputFile(std::string InWhat) : What(std::move(InWhat))
{
}

FOutputFile::~FOutputFile()
{
	Discard();
}

bool FOutputFile::Open(const std::string& InPath, std::string& OutError)
{
	Discard();
	Path = InPath;
	WriteErrno = 0;
	// Replacing the file a symbolic link points at keeps the link.
	TargetPath = ResolveTarget(InPath);
	struct stat Status = {};
	const bool bExists = ::stat(TargetPath.c_str(), &Status) == 0;
	if (!bExists && ::lstat(TargetPath.c_str(), &Status) == 0 && S_ISLNK(Status.st_mode))
	{
		return Fail("cannot open for writing " + What, ELOOP, OutError);
	}
	if (bExists && S_ISDIR(Status.st_mode))
	{
		return Fail("cannot open for writing " + What, EISDIR, OutError);
	}
	const int Descriptor = OpenForWriting(TargetPath, bExists ? &Status : nullptr, TemporaryPath);
	if (Descriptor < 0)
	{
		const int32 Errno = errno;
		return Fail("cannot open for writing " + What, DescribeOpenFailure(Errno, bExists ? &Status : nullptr), OutError);
	}
	Stream = ::fdopen(Descriptor, "wb");
	if (!Stream)
	{
		const int32 Errno = errno;
		::close(Descriptor);
		return Fail("cannot open for writing " + What, Errno, OutError);
	}
	// What reads a pipe or a terminal sees each line as it is written, in order with standard output.
	if (TemporaryPath.empty())
	{
		std::setvbuf(Stream, nullptr, _IOLBF, 0);
	}
	return true;
}

bool FOutputFile::Write(std::string_view Bytes)
{
	if (!Stream)
	{
		return false;
	}
	errno = 0;
	// A line-buffered stream reports a failed flush only by its error flag.
	if (WriteErrno == 0 && (std::fwrite(Bytes.data(), 1, Bytes.size(), Stream) != Bytes.size() || std::ferror(Stream)))
	{
		WriteErrno = errno != 0 ? errno : EIO;
	}
	return WriteErrno == 0;
}

bool FOutputFile::Commit(std::string& OutError)
{
	if (!Stream)
	{
		return Fail("writing " + What + " failed", EBADF, OutError);
	}
	errno = 0;
	if (WriteErrno == 0 && (std::fflush(Stream) != 0 || std::ferror(Stream)))
	{
		WriteErrno = errno != 0 ? errno : EIO;
	}
	// The bytes reach the disk before the name moves onto them, so that a crash leaves the old file or the new one.
	if (WriteErrno == 0 && !TemporaryPath.empty() && ::fsync(::fileno(Stream)) != 0)
	{
		WriteErrno = errno;
	}
	if (std::fclose(Stream) != 0 && WriteErrno == 0)
	{
		WriteErrno = errno;
	}
	Stream = nullptr;
	if (WriteErrno != 0)
	{
		return Fail("writing " + What + " failed", WriteErrno, OutError);
	}
	if (!TemporaryPath.empty() && ::rename(TemporaryPath.c_str(), TargetPath.c_str()) != 0)
	{
		const int32 Errno = errno;
		return Fail("cannot replace it with " + What, Errno, OutError);
	}
	TemporaryPath.clear();
	return true;
}

void FOutputFile::Discard()
{
	if (Stream)
	{
		std::fclose(Stream);
		Stream = nullptr;
	}
	if (!TemporaryPath.empty())
	{
		::unlink(TemporaryPath.c_str());
		TemporaryPath.clear();
	}
}

bool FOutputFile::Fail(const std::string& Message, int32 Errno, std::string& OutError)
{
	return Fail(Message, std::string(std::strerror(Errno)), OutError);
}

bool FOutputFile::Fail(const std::string& Message, const std::string& Reason, std::string& OutError)
{
	OutError = Path + ": " + Message + ": " + Reason;
	Discard();
	return false;
}
