#pragma once

#include "JsonLineWriter.h"
#include "Launch/OutputFile.h"

#include <initializer_list>
#include <string>

class ACharacter;
class AquonCharacter;
class AnpcCharacter;
class UObject;
class UWorld;

// The JSON Lines trace of a run: after each frame, one object with the
// frame's time and every player's and enemy's state, in the world's order.
class FGameTrace
{
public:
	FGameTrace();

	bool Open(const std::string& Path, std::string& OutError);
	bool IsOpen() const { return File.IsOpen(); }
	// A failed write shows here, at the end: the trace replaces its file only
	// when every line of it was written, and is dropped otherwise.
	void WriteFrame(int32 Frame, float DeltaSeconds, const UWorld& World);
	bool Close(std::string& OutError);

private:
	// One object per live character of the class, in the world's order: the
	// name and placement every character has, then what WriteState adds.
	template <typename TCharacter>
	void WriteCharacters(const char* Key, void (FGameTrace::*WriteState)(const TCharacter&));
	void WritePlayerState(const AquonCharacter& Player);
	void WriteEnemyState(const AnpcCharacter& Enemy);
	// The animation record of the character's mesh, read by property name, or null.
	void WriteAnimation(const ACharacter& Character);
	// The named reflected properties of Record as an object, or null without a record.
	void WriteReflectedRecord(const char* Key, const UObject* Record, std::initializer_list<const char*> PropertyNames);

	FOutputFile File;
	FJsonLineWriter Writer;
};
