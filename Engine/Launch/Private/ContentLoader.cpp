/*
 * Turns content files into packages with Blueprint classes, or into actors in a world. LoadPackage
 * first looks for a package in memory, then goes through LoadBlueprint and LoadBlueprintFromText,
 * where the asset is parsed in full before anything is created. Maps take the similar path from
 * LoadMap to LoadMapFromText. Loads can nest, because parsing one Blueprint may need another;
 * PackagesLoading holds the chain in progress to catch loops and limit its depth. LoadPackage logs
 * and counts errors, while the other loads return the message to their caller.
 */
#include "Launch/ContentLoader.h"

#include "BlueprintAsset.h"
#include "JsonFile.h"
#include "Log.h"
#include "MapAsset.h"
#include "Misc/QuotedValue.h"
#include "TextUtils.h"
#include "UObject/Package.h"

#include <algorithm>
#include <filesystem>

namespace
{
	const std::string ContentRoot = "/Game/";

	// The part of a package name after "/Game/", checked segment by segment
	// before it becomes a file path: an empty segment (an absolute part, "//"),
	// "." or ".." would lead out of the content folder, a dot anywhere
	// makes an object path, no package name, and a NUL byte would end the
	// file's name early where the file system reads it.
	bool IsRelativePackagePath(std::string_view Relative)
	{
		size_t Start = 0;
		while (true)
		{
			// After the last slash find returns npos, which min turns into the end, so the last
			// segment is checked like the others.
			const size_t Slash = std::min(Relative.find('/', Start), Relative.size());
			const std::string_view Segment = Relative.substr(Start, Slash - Start);
			// The length 2 is given because the view would otherwise stop at the NUL and look for
			// the dot alone.
			if (Segment.empty() || Segment.find_first_of(std::string_view(".\0", 2)) != std::string_view::npos)
			{
				return false;
			}
			if (Slash == Relative.size())
			{
				return true;
			}
			// For "X/" this sets Start to the end, and the next round refuses the empty segment.
			Start = Slash + 1;
		}
	}

	// The asset's "Type" must be the one the caller expects.
	bool CheckAssetType(const nlohmann::json& Root, const char* Expected, std::string& OutError)
	{
		std::string Type;
		if (!Root.is_object())
		{
			OutError = "the asset must be an object, not " + FJsonFile::DescribeType(Root);
			return false;
		}
		if (!FJsonFile::ReadString(Root, "Type", true, "", Type, OutError))
		{
			return false;
		}
		if (Type != Expected)
		{
			OutError = "is a \"" + ShortenValue(Type) + "\" asset, not a \"" + Expected + "\"";
			return false;
		}
		return true;
	}
}

FContentLoader::FContentLoader(const std::string& InContentDir) : ContentDir(InContentDir)
{
}

bool FContentLoader::IsContentPath(const std::string& Name)
{
	// Searching backwards from position 0 tests the start of the name only.
	return Name.rfind(ContentRoot, 0) == 0;
}

bool FContentLoader::GetAssetFile(const std::string& PackageName, std::string& OutFile) const
{
	if (!IsContentPath(PackageName))
	{
		return false;
	}
	const std::string Relative = PackageName.substr(ContentRoot.size());
	if (!IsRelativePackagePath(Relative))
	{
		return false;
	}
	// "/Game/X/HUD" becomes X/HUD.json in the content folder. On failure OutFile keeps its old
	// value.
	OutFile = (std::filesystem::path(ContentDir) / (Relative + ".json")).string();
	return true;
}

UPackage* FContentLoader::LoadPackage(const FString& PackageName)
{
	const std::string Name = PackageName.ToUtf8();
	// A package already made is reused, so asking twice for a Blueprint does not build its class
	// twice.
	if (UPackage* Existing = FindPackage(nullptr, *PackageName))
	{
		return Existing;
	}
	// A missing asset is simply not found, as the class finder expects (the
	// game then plays with the default pawn); a broken one is a content error.
	std::string File;
	// A name that is no content path does not stop here; LoadBlueprint refuses it, and it counts
	// as an error.
	if (GetAssetFile(Name, File) && FTextUtils::IsMissing(File))
	{
		UE_LOG(LogContent, Warning, "%s: no such asset", ShortenValue(File).c_str());
		return nullptr;
	}
	UPackage* Package = nullptr;
	std::string Error;
	if (!LoadBlueprint(Name, Package, Error))
	{
		// The caller gets only null, so the count is what lets startup notice the failure later.
		++ErrorCount;
		UE_LOG(LogContent, Error, "%s", Error.c_str());
		return nullptr;
	}
	return Package;
}

bool FContentLoader::LoadBlueprint(const std::string& PackageName, UPackage*& OutPackage, std::string& OutError)
{
	std::string File;
	if (!GetAssetFile(PackageName, File))
	{
		OutError = QuoteValue(PackageName) + " is not a content path (/Game/...)";
		return false;
	}
	std::string Text;
	return FTextUtils::ReadFile(File, Text, OutError) && LoadBlueprintFromText(PackageName, Text, File, OutPackage, OutError);
}

bool FContentLoader::LoadBlueprintFromText(const std::string& PackageName, const std::string& Text, const std::string& FileName, UPackage*& OutPackage,
	std::string& OutError)
{
	// A package is created only after its parse, so FindPackage cannot see one still in progress.
	// If A derives from B and B from A, the second request for A is caught here.
	if (std::find(PackagesLoading.begin(), PackagesLoading.end(), PackageName) != PackagesLoading.end())
	{
		OutError = FileName + ": the parent classes of " + PackageName + " lead back to itself";
		return false;
	}
	// With 64 packages in progress, a 65th is refused, which bounds the recursion.
	if (static_cast<int32>(PackagesLoading.size()) >= FBlueprintAsset::MaxDepth)
	{
		OutError = FileName + ": Blueprints stand more than " + std::to_string(FBlueprintAsset::MaxDepth)
			+ " deep on each other here, as parents or as the classes their values name";
		return false;
	}
	nlohmann::json Root;
	if (!FJsonFile::Parse(Text, FileName, Root, OutError))
	{
		return false;
	}
	FBlueprintAsset Asset;
	// Nested loads happen during the parse, so the name is listed just that long. The result is
	// kept in bParsed so that the name is removed after a failure too.
	PackagesLoading.push_back(PackageName);
	const bool bParsed = CheckAssetType(Root, "Blueprint", OutError) && Asset.Parse(Root, OutError);
	PackagesLoading.pop_back();
	if (!bParsed)
	{
		OutError = FileName + ": " + OutError;
		return false;
	}
	OutPackage = Asset.Create(PackageName);
	return true;
}

bool FContentLoader::GetMapFile(const std::string& MapName, std::string& OutFile, std::string& OutError) const
{
	// A name outside "/Game/" is used as a file path, unchanged.
	OutFile = MapName;
	if (IsContentPath(MapName) && !GetAssetFile(MapName, OutFile))
	{
		OutError = QuoteValue(MapName) + " is not a content path";
		return false;
	}
	return true;
}

bool FContentLoader::LoadMap(UWorld& World, const std::string& MapName, FTransform& OutPlayerStart, std::string& OutError)
{
	std::string File;
	std::string Text;
	return GetMapFile(MapName, File, OutError) && FTextUtils::ReadFile(File, Text, OutError) && LoadMapFromText(World, Text, File, OutPlayerStart, OutError);
}

bool FContentLoader::LoadMapFromText(UWorld& World, const std::string& Text, const std::string& FileName, FTransform& OutPlayerStart, std::string& OutError)
{
	nlohmann::json Root;
	FMapAsset Map;
	if (!FJsonFile::Parse(Text, FileName, Root, OutError))
	{
		return false;
	}
	if (!CheckAssetType(Root, "Map", OutError) || !Map.Parse(Root, OutError))
	{
		OutError = FileName + ": " + OutError;
		return false;
	}
	// The whole map has passed its checks by now, so a bad map file spawns no actors.
	Map.SpawnActors(World);
	OutPlayerStart = Map.GetPlayerStart();
	return true;
}
