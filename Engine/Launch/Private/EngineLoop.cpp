/*
 * Takes a game from its project file to shutdown, in the order PreInit, Init, Run or Tick, Exit.
 * PreInit loads the project, installs the content loader, builds the class default objects, loads
 * the modules and reads the configuration. Init uses those settings to choose the map and game
 * mode and fills a new world, which Run then ticks frame by frame. Tick needs the world that a
 * successful Init leaves. Exit releases modules, world and loader, and the destructor calls it, so
 * a start that failed half-way is released too.
 */
#include "Launch/EngineLoop.h"

#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerInput.h"
#include "Launch/ConfigFile.h"
#include "Launch/ContentLoader.h"
#include "Launch/EngineLoopHooks.h"
#include "Launch/InputSettingsReader.h"
#include "Launch/RunFiles.h"
#include "Log.h"
#include "Misc/PrimaryGameModule.h"
#include "Misc/QuotedValue.h"
#include "Modules/ModuleManager.h"
#include "TextUtils.h"

#include <algorithm>
#include <filesystem>

namespace
{
	namespace fs = std::filesystem;

	// A missing configuration file leaves the engine's defaults; a bad one is an error.
	bool ReadOptionalConfig(const fs::path& Path, FConfigFile& OutConfig, bool& bOutFound, std::string& OutError)
	{
		// bOutFound lets the caller skip the settings readers when there is no file, so the
		// defaults stay.
		bOutFound = !FTextUtils::IsMissing(Path.string());
		return !bOutFound || OutConfig.Read(Path.string(), OutError);
	}

	// A program that serves any game, or has no name of its own, takes the project's.
	void AdoptProjectName(const std::string& ProjectFile)
	{
		if (!GIsGameAgnosticExe && GInternalGameName[0] != 0)
		{
			return;
		}
		const std::u16string Name = FString(fs::path(ProjectFile).stem().string()).ToU16();
		const size_t Length = std::min<size_t>(Name.size(), 63);
		// Clearing the whole array first leaves zeros after a shorter name and nothing of the old
		// one. A name longer than 63 UTF-16 units is cut.
		std::fill(std::begin(GInternalGameName), std::end(GInternalGameName), u'\0');
		std::copy_n(Name.begin(), Length, GInternalGameName);
	}

	std::string WorldNameOf(const std::string& MapName)
	{
		// Both "/Game/Maps/Town" and "Maps/Town.json" give "Town".
		return fs::path(MapName).stem().string();
	}

	fs::path EngineConfigPath(const FProjectDescriptor& Project)
	{
		return fs::path(Project.GetProjectDir()) / "Config" / "DefaultEngine.ini";
	}

	// " (Setting at FILE:LINE)" after a message about a configured value; nothing for a default.
	std::string SetAt(const char* Setting, const std::string& Place)
	{
		return Place.empty() ? std::string() : std::string(" (") + Setting + " at " + Place + ")";
	}
}

FEngineLoop::FEngineLoop() = default;

FEngineLoop::~FEngineLoop()
{
	// Exit resets what it releases, so after an explicit call this one finds nothing left to do.
	Exit();
}

bool FEngineLoop::PreInit(const std::string& ProjectPath, std::string& OutError)
{
	std::string ProjectFile;
	if (!FProjectDescriptor::Locate(ProjectPath, ProjectFile, OutError) || !Project.Load(ProjectFile, OutError))
	{
		return false;
	}
	AdoptProjectName(ProjectFile);
	ContentLoader = std::make_unique<FContentLoader>((fs::path(Project.GetProjectDir()) / "Content").string());
	FContentLoader* Loader = ContentLoader.get();
	// The callback holds a plain pointer to the loader, so it must be removed before the loader is
	// destroyed; Exit keeps that order.
	SetPackageLoader([Loader](const FString& PackageName) { return Loader->LoadPackage(PackageName); });
	// Class default objects are built here, and some of them look for content
	// in their constructors: the loader must already be in place.
	ProcessNewlyLoadedUObjects();
	// A constructor that asks for broken content just gets null; the loader's error count is what
	// makes the start fail.
	if (!CheckContentErrors(OutError))
	{
		return false;
	}
	UE_LOG(LogInit, Log, "Running engine for game: %s", FString(GInternalGameName).ToUtf8().c_str());
	// Set before the modules load, so that Exit also unloads those already loaded when a later one
	// fails.
	bModulesLoaded = true;
	return Project.LoadModules(OutError) && ReadConfig(OutError);
}

// Uses the two arguments and no loaded state, so it can run before PreInit. A project that cannot
// be located is passed over without a message here, since PreInit makes the same search and
// reports it.
void FEngineLoop::AddInputFiles(const std::string& ProjectPath, const std::string& MapName, FRunFiles& OutFiles)
{
	std::string ProjectFile;
	std::string Unused;
	if (FProjectDescriptor::Locate(ProjectPath, ProjectFile, Unused))
	{
		// Made absolute first, because a bare "Demo.uproject" has an empty parent path.
		const fs::path ProjectDir = fs::absolute(fs::path(ProjectFile)).parent_path();
		OutFiles.AddInput("the project file", ProjectFile);
		OutFiles.AddInputFolder("the configuration file", (ProjectDir / "Config").string());
		OutFiles.AddInputFolder("the content file", (ProjectDir / "Content").string());
	}
	// A content map already lies in the content folder; only a map given as a file needs its own
	// entry.
	if (!FContentLoader::IsContentPath(MapName))
	{
		OutFiles.AddInput("the map", MapName);
	}
}

bool FEngineLoop::ReadConfig(std::string& OutError)
{
	const fs::path ConfigDir = fs::path(Project.GetProjectDir()) / "Config";
	FConfigFile EngineConfig;
	FConfigFile InputConfig;
	bool bFound = false;
	// ReadOptionalConfig sets bFound before the right-hand side reads it, so this order must stay.
	// The second file then uses the same flag again.
	if (!ReadOptionalConfig(EngineConfigPath(Project), EngineConfig, bFound, OutError) ||
		(bFound && (!MapsSettings.Read(EngineConfig, OutError) || !GarbageCollectionSettings.Read(EngineConfig, OutError))))
	{
		return false;
	}
	if (!ReadOptionalConfig(ConfigDir / "DefaultInput.ini", InputConfig, bFound, OutError))
	{
		return false;
	}
	// Without an input file this succeeds and leaves the input settings as they are.
	return !bFound || FInputSettingsReader::Read(InputConfig, *UInputSettings::Get(), OutError);
}

bool FEngineLoop::CheckContentErrors(std::string& OutError) const
{
	// The count covers everything since the loader was made, so an error in any earlier load also
	// fails this check.
	if (ContentLoader->GetErrorCount() > 0)
	{
		OutError = "content failed to load (" + std::to_string(ContentLoader->GetErrorCount()) + " error(s) logged above)";
		return false;
	}
	return true;
}

bool FEngineLoop::CheckDefaultMap(std::string& OutError) const
{
	// Only content: the outputs are checked before the configuration is read,
	// against the content folder, and would never meet a map file elsewhere.
	std::string File;
	if (!ContentLoader->GetAssetFile(MapsSettings.GameDefaultMap, File))
	{
		OutError = MapsSettings.GameDefaultMapPlace + ": GameDefaultMap " + QuoteValue(MapsSettings.GameDefaultMap) + " is not a content path (/Game/...)";
		return false;
	}
	// Tested here, where the message can still say which setting names the missing map.
	if (FTextUtils::IsMissing(File))
	{
		OutError = MapsSettings.GameDefaultMapPlace + ": GameDefaultMap " + QuoteValue(MapsSettings.GameDefaultMap) + " names no map: " + ShortenValue(File) + " does not exist";
		return false;
	}
	return true;
}

UClass* FEngineLoop::FindGameModeClass(std::string& OutError) const
{
	const std::string& Path = MapsSettings.GlobalDefaultGameMode;
	const std::string Place = SetAt("GlobalDefaultGameMode", MapsSettings.GlobalDefaultGameModePlace);
	// A class already in memory is used as it is; loading is tried only when none is found.
	UClass* GameModeClass = Cast<UClass>(StaticFindObject(UClass::StaticClass(), FString(Path)));
	if (!GameModeClass)
	{
		GameModeClass = StaticLoadClass(UObject::StaticClass(), FString(Path));
	}
	if (!GameModeClass)
	{
		OutError = "game mode class " + QuoteValue(Path) + " not found" + Place;
		return nullptr;
	}
	// AGameModeBase itself passes, because a class counts as a child of itself.
	if (!GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
	{
		OutError = "game mode class " + QuoteValue(Path) + " does not derive from GameModeBase" + Place;
		return nullptr;
	}
	return GameModeClass;
}

bool FEngineLoop::Init(const std::string& MapName, std::string& OutError)
{
	const std::string Map = MapName.empty() ? MapsSettings.GameDefaultMap : MapName;
	if (Map.empty())
	{
		OutError = "no map given and no GameDefaultMap in Config/DefaultEngine.ini (" + EngineConfigPath(Project).string() + ")";
		return false;
	}
	// Only the configured map must be content; a map given by the caller may also be a plain file
	// path.
	if (MapName.empty() && !CheckDefaultMap(OutError))
	{
		return false;
	}
	// Resolved before the world exists, so a bad game mode leaves no world to take down.
	UClass* GameModeClass = FindGameModeClass(OutError);
	if (!GameModeClass)
	{
		return false;
	}
	World = UWorld::CreateWorld(FName(WorldNameOf(Map).c_str()));
	FTransform PlayerStart;
	// Content requested while the map's actors are built can fail without making LoadMap fail, so
	// the error count is checked again.
	if (!ContentLoader->LoadMap(*World, Map, PlayerStart, OutError) || !CheckContentErrors(OutError))
	{
		World->DestroyWorld();
		// Cleared so that Exit does not destroy the same world a second time.
		World = nullptr;
		return false;
	}
	// The map comes first because it supplies the player start, and play begins only once the
	// map's actors and the game mode are both there.
	World->SpawnGameMode(GameModeClass, PlayerStart);
	World->BeginPlay();
	return true;
}

void FEngineLoop::Tick(float DeltaSeconds)
{
	World->Tick(DeltaSeconds);
	// Collecting after the world's tick keeps this collection from removing objects while that
	// tick is using them.
	ConditionalCollectGarbage(DeltaSeconds);
}

void FEngineLoop::ConditionalCollectGarbage(float DeltaSeconds)
{
	// Until it runs, objects pending kill stay in memory, but weak references
	// no longer resolve to them and input no longer reaches them.
	TimeSinceLastCollection += DeltaSeconds;
	// The timer restarts at zero and drops any excess: with an interval of 1 second and frames of
	// 0.3, collection comes on every fourth frame, at 1.2. One very long frame causes a single
	// collection.
	if (TimeSinceLastCollection >= GarbageCollectionSettings.TimeBetweenPurgingPendingKillObjects)
	{
		CollectGarbage();
		TimeSinceLastCollection = 0.f;
	}
}

int32 FEngineLoop::Run(int32 MaxFrames, float DeltaSeconds, IEngineLoopHooks* Hooks)
{
	int32 Frame = 0;
	// An exit request is seen between frames, so the frame that makes it still finishes, including
	// its AfterFrame hook.
	for (; Frame < MaxFrames && !IsEngineExitRequested(); ++Frame)
	{
		if (Hooks)
		{
			Hooks->BeforeFrame(Frame, DeltaSeconds);
		}
		Tick(DeltaSeconds);
		if (Hooks)
		{
			Hooks->AfterFrame(Frame, DeltaSeconds);
		}
	}
	// The number of frames completed: MaxFrames, or fewer after an exit request, and 0 when
	// MaxFrames is not positive.
	return Frame;
}

void FEngineLoop::Exit()
{
	// Modules go first, while the world and the content loader still exist for their shutdown
	// code.
	if (bModulesLoaded)
	{
		FModuleManager::Instance().UnloadModulesAtShutdown();
		bModulesLoaded = false;
	}
	if (World)
	{
		World->DestroyWorld();
		World = nullptr;
		// Destroying the world leaves its objects to the collector, and no later tick will run it,
		// so it is run here.
		CollectGarbage();
	}
	if (ContentLoader)
	{
		// Removed before the reset, or the callback would keep a pointer to a destroyed loader.
		SetPackageLoader(nullptr);
		ContentLoader.reset();
	}
}

// The module's link anchor, named by every program's list of module anchors.
void EmptyLinkFunctionForStaticInitializationLaunch()
{
}
