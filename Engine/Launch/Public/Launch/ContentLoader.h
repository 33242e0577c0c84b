#pragma once

#include "Containers/UnrealString.h"
#include "Math/Transform.h"

#include <string>
#include <vector>

class UPackage;
class UWorld;

// The project's content: "/Game/X/Y" is the JSON file <content>/X/Y.json.
// Blueprint assets become classes when the object system asks for their
// package; maps are opened into a world.
class FContentLoader
{
public:
	explicit FContentLoader(const std::string& InContentDir);

	// Whether Name is a "/Game/" path rather than a file path.
	static bool IsContentPath(const std::string& Name);
	// The asset file of a content path; false when the path is no "/Game/" path.
	bool GetAssetFile(const std::string& PackageName, std::string& OutFile) const;

	// The package loader of the object system: a Blueprint asset becomes its
	// package with the class "Y_C" in it. Null, after logging why, when the
	// asset is missing, malformed or not a Blueprint.
	UPackage* LoadPackage(const FString& PackageName);

	// The file of the map MapName: a "/Game/" path's asset file, or MapName
	// itself; false, with the reason, for a "/Game/" path that is no content path.
	bool GetMapFile(const std::string& MapName, std::string& OutFile, std::string& OutError) const;

	// Opens the map MapName (a "/Game/" path or a file path) into World. The
	// whole map is checked first: on an error nothing is spawned and
	// OutError names the file and the problem.
	bool LoadMap(UWorld& World, const std::string& MapName, FTransform& OutPlayerStart, std::string& OutError);
	// The same for a map's text, as though read from FileName, which the messages name.
	bool LoadMapFromText(UWorld& World, const std::string& Text, const std::string& FileName, FTransform& OutPlayerStart, std::string& OutError);

	// Makes the package PackageName from a Blueprint asset's text, as though
	// read from FileName; false, with OutError naming the file and the
	// problem, when the text is malformed or no Blueprint.
	bool LoadBlueprintFromText(const std::string& PackageName, const std::string& Text, const std::string& FileName, UPackage*& OutPackage,
		std::string& OutError);

	// Packages that failed to load so far, each of them logged.
	int32 GetErrorCount() const { return ErrorCount; }

private:
	bool LoadBlueprint(const std::string& PackageName, UPackage*& OutPackage, std::string& OutError);

	std::string ContentDir;
	// Packages being loaded: a Blueprint whose parents lead back to itself is an error.
	std::vector<std::string> PackagesLoading;
	int32 ErrorCount = 0;
};
