#pragma once

#include "Launch/GameMapsSettings.h"
#include "Launch/GarbageCollectionSettings.h"
#include "Launch/ProjectDescriptor.h"

#include <memory>
#include <string>

class FContentLoader;
class FRunFiles;
class UClass;
class IEngineLoopHooks;
class UWorld;

// The engine's life: start-up (project, content, classes, modules,
// configuration), the world with its map and game mode, the frames, and
// shut-down. Every failing step returns false with the reason in OutError.
class FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();
	FEngineLoop(const FEngineLoop&) = delete;
	FEngineLoop& operator=(const FEngineLoop&) = delete;

	// ProjectPath is a project file or its folder; empty looks in the current
	// folder and the one above it.
	bool PreInit(const std::string& ProjectPath, std::string& OutError);
	// The files PreInit and Init would read for these arguments: the project
	// file, everything under its Config/ and Content/, and a map given as a file.
	// A project that cannot be found adds nothing (PreInit reports it).
	static void AddInputFiles(const std::string& ProjectPath, const std::string& MapName, FRunFiles& OutFiles);
	// MapName is a "/Game/" path or a file path; empty opens the configured default map.
	bool Init(const std::string& MapName, std::string& OutError);
	// One frame, then garbage collection when the configured interval of game
	// time has passed since the last (CollectGarbage collects at once).
	void Tick(float DeltaSeconds);
	// Frames until an exit is requested or MaxFrames have run; returns the frames run.
	int32 Run(int32 MaxFrames, float DeltaSeconds, IEngineLoopHooks* Hooks = nullptr);
	// Unloads the modules and tears the world down.
	void Exit();

	UWorld* GetWorld() const { return World; }
	FContentLoader* GetContentLoader() const { return ContentLoader.get(); }

private:
	bool ReadConfig(std::string& OutError);
	bool CheckContentErrors(std::string& OutError) const;
	// The configured map must be one, with the place of the setting named when it is not.
	bool CheckDefaultMap(std::string& OutError) const;
	UClass* FindGameModeClass(std::string& OutError) const;
	void ConditionalCollectGarbage(float DeltaSeconds);

	FProjectDescriptor Project;
	FGameMapsSettings MapsSettings;
	FGarbageCollectionSettings GarbageCollectionSettings;
	float TimeSinceLastCollection = 0.f;
	std::unique_ptr<FContentLoader> ContentLoader;
	UWorld* World = nullptr;
	bool bModulesLoaded = false;
};
