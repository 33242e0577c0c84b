#include "HeadlessSession.h"
#include "QuonCommandLine.h"

#include <cstdio>

int main(int Argc, char** Argv)
{
	FQuonCommandLine CommandLine;
	std::string Error;
	if (!CommandLine.Parse(Argc, Argv, Error))
	{
		std::fprintf(stderr, "quon: %s\n%s", Error.c_str(), FQuonCommandLine::GetUsage());
		return 2;
	}
	if (CommandLine.bHelp)
	{
		std::printf("%s", FQuonCommandLine::GetUsage());
		return 0;
	}
	if (!CommandLine.bHeadless)
	{
		std::fprintf(stderr, "quon: no window support built\n");
		return 2;
	}
	return FHeadlessSession::Run(CommandLine);
}
