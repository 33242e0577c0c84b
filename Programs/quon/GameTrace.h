#pragma once

#include "JsonLineWriter.h"

#include <fstream>
#include <initializer_list>
#include <string>

class AquonCharacter;
class AnpcCharacter;
class UObject;
class UWorld;

// The JSON Lines trace of a run: after each frame, one object with the
// frame's time and every player's and enemy's state, in the world's order.
class FGameTrace
{
public:
	bool Open(const std::string& Path, std::string& OutError);
	bool IsOpen() const { return File.is_open(); }
	void WriteFrame(int32 Frame, float DeltaSeconds, const UWorld& World);

private:
	void WritePlayer(const AquonCharacter& Player);
	void WriteEnemy(const AnpcCharacter& Enemy);
	// The animation record of a character's mesh, read by property name, or null.
	void WriteAnimation(const UObject* AnimInstance);
	// The named reflected properties of Record as an object, or null without a record.
	void WriteReflectedRecord(const char* Key, const UObject* Record, std::initializer_list<const char*> PropertyNames);

	std::ofstream File;
	std::string Path;
	FJsonLineWriter Writer;
};
