#pragma once

#include "CoreTypes.h"

#include <cstdio>
#include <string>
#include <string_view>

// A file the program writes, written whole or not at all: the bytes go to a
// temporary file beside the target, which takes the target's place only on
// Commit. Until then, and after any failure, the target keeps what it had and
// the temporary file is removed. A device or a FIFO (/dev/null, a pipe to
// another program) cannot be replaced, so it is written straight through.
class FOutputFile
{
public:
	// What the file holds, for messages: "the trace", "the screenshot".
	explicit FOutputFile(std::string InWhat);
	~FOutputFile();
	FOutputFile(const FOutputFile&) = delete;
	FOutputFile& operator=(const FOutputFile&) = delete;

	// False, with "PATH: cannot open for writing WHAT: reason", when no file can be made there.
	bool Open(const std::string& InPath, std::string& OutError);
	bool IsOpen() const { return Stream != nullptr; }
	// The file writing Path replaces: the end of its symbolic links, which
	// need not exist yet; a loop of links ends on a link.
	static std::string ResolveTarget(const std::string& Path);
	const std::string& GetPath() const { return Path; }

	// False once any write has failed; the failure is reported by Commit.
	bool Write(std::string_view Bytes);

	// Flushes and closes the file and puts it in the target's place; false,
	// with "PATH: writing WHAT failed: reason", when that or any write failed,
	// and then the target is as it was.
	bool Commit(std::string& OutError);
	// Drops what was written; the target is as it was.
	void Discard();

private:
	bool Fail(const std::string& Message, int32 Errno, std::string& OutError);
	bool Fail(const std::string& Message, const std::string& Reason, std::string& OutError);

	std::string What;
	std::string Path;
	// Where Commit moves the temporary file: the target, its symbolic links followed.
	std::string TargetPath;
	// Empty when the target is written straight through.
	std::string TemporaryPath;
	std::FILE* Stream = nullptr;
	int32 WriteErrno = 0;
};
