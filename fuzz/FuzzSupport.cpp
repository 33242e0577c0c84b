/*
 * Starts the engine once over the project's content and judges each parser's answer. StartEngine
 * creates the loader that the package hook and GetContentLoader share, so it has to run before
 * either is used.
 */
#include "FuzzSupport.h"

#include "CoreUObject.h"
#include "Launch/ContentLoader.h"
#include "Log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
	std::unique_ptr<FContentLoader> ContentLoader;
}

void FFuzzSupport::StartEngine()
{
	// Content errors are logged as well as returned; millions of them would
	// only slow the fuzzer down.
	FLog::SetConsoleVerbosity(ELogVerbosity::Fatal);
	ContentLoader = std::make_unique<FContentLoader>(QUON_PROJECT_DIR "/Content");
	FContentLoader* Loader = ContentLoader.get();
	// The lambda keeps a plain pointer, so ContentLoader must stay alive while packages can still
	// be loaded.
	SetPackageLoader([Loader](const FString& PackageName) { return Loader->LoadPackage(PackageName); });
	ProcessNewlyLoadedUObjects();
}

FContentLoader& FFuzzSupport::GetContentLoader()
{
	return *ContentLoader;
}

void FFuzzSupport::CheckOutcome(bool bAccepted, const std::string& Error, const std::string& FileName)
{
	if (bAccepted)
	{
		return;
	}
	// rfind from position 0 is a starts-with test. For "Fuzz.json", 9 characters, a message needs
	// at least 12, so the name plus a bare ": " is refused.
	if (Error.rfind(FileName, 0) != 0 || Error.size() <= FileName.size() + 2)
	{
		std::fprintf(stderr, "rejected without a message naming %s: \"%s\"\n", FileName.c_str(), Error.c_str());
		std::abort();
	}
}
