/*
 * Writes one line of JSON per frame with the frame's timing and the state of players and enemies.
 * WriteFrame builds the line in the shared Writer; WriteCharacters walks the objects of one class,
 * writes their common fields and hands each character to a member function for the rest. Animation
 * and HUD values are read by property name through reflection, the other fields directly. Open
 * comes before the frames and Close after them, since Close commits the file.
 */
#include "GameTrace.h"

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/PlatformMisc.h"
#include "quon/npcCharacter.h"
#include "quon/quonCharacter.h"
#include "UObject/ReflectedFields.h"

FGameTrace::FGameTrace() : File("the trace")
{
}

bool FGameTrace::Open(const std::string& Path, std::string& OutError)
{
	return File.Open(Path, OutError);
}

bool FGameTrace::Close(std::string& OutError)
{
	return File.Commit(OutError);
}

// The member pointer lets one loop serve both character classes. WriteState runs inside the
// character's open object, so it must add only keys with their values and leave nothing open.
template <typename TCharacter>
void FGameTrace::WriteCharacters(const char* Key, void (FGameTrace::*WriteState)(const TCharacter&))
{
	Writer.Key(Key).BeginArray();
	ForEachObjectOfClass(TCharacter::StaticClass(), [this, WriteState](const UObject* Object)
	{
		const TCharacter& Character = *static_cast<const TCharacter*>(Object);
		Writer.BeginObject();
		Writer.Key("name").String(Character.GetName().ToUtf8());
		Writer.Key("location").Vector(Character.GetActorLocation());
		Writer.Key("rotation").Rotator(Character.GetActorRotation());
		(this->*WriteState)(Character);
		Writer.EndObject();
	});
	Writer.EndArray();
}

void FGameTrace::WriteFrame(int32 Frame, float DeltaSeconds, const UWorld& World)
{
	// The writer keeps its text between frames; without the reset each line would repeat the
	// earlier ones.
	Writer.Reset();
	Writer.BeginObject();
	Writer.Key("frame").Int(Frame);
	Writer.Key("time").Float(World.GetTimeSeconds());
	Writer.Key("dt").Float(DeltaSeconds);
	Writer.Key("paused").Bool(World.IsPaused());
	Writer.Key("exitRequested").Bool(IsEngineExitRequested());
	WriteCharacters<AquonCharacter>("players", &FGameTrace::WritePlayerState);
	WriteCharacters<AnpcCharacter>("enemies", &FGameTrace::WriteEnemyState);
	Writer.EndObject();
	File.Write(Writer.GetText());
	// The writer adds no line end, and JSON Lines needs one after each object.
	File.Write("\n");
}

void FGameTrace::WritePlayerState(const AquonCharacter& Player)
{
	Writer.Key("velocity").Vector(Player.GetVelocity());
	// With the key already written, each branch must write exactly one value, or the next key
	// would be taken for it.
	Writer.Key("movementMode");
	if (const UCharacterMovementComponent* Movement = Player.GetCharacterMovement())
	{
		Writer.Int(Movement->MovementMode);
	}
	else
	{
		Writer.Null();
	}
	Writer.Key("energy").Float(Player.EnergyLevel);
	Writer.Key("score").Int(Player.CurrentScore);
	Writer.Key("attackIndex").Int(Player.AttackIndex);
	Writer.Key("timeSinceAttack").Float(Player.TimeSinceAttack);
	Writer.Key("timeSinceDeath").Float(Player.TimeSinceDeath);
	Writer.Key("dead").Bool(Player.bIsDead);
	Writer.Key("flying").Bool(Player.bIsFlying);
	WriteAnimation(Player);
	WriteReflectedRecord("hud", Player.HudWidget, {"Energy", "Score", "HighScore"});
}

void FGameTrace::WriteEnemyState(const AnpcCharacter& Enemy)
{
	// Only X is traced, so a change of scale on Y or Z alone does not show.
	Writer.Key("scale").Float(Enemy.GetActorScale3D().X);
	Writer.Key("aiState").Int(Enemy.AiState);
	Writer.Key("respawnTimer").Float(Enemy.RespawnTimer);
	Writer.Key("attackTimer").Float(Enemy.AttackTimer);
	Writer.Key("attackCooldown").Float(Enemy.AttackCooldown);
	WriteAnimation(Enemy);
}

void FGameTrace::WriteAnimation(const ACharacter& Character)
{
	const USkeletalMeshComponent* Mesh = Character.GetMesh();
	WriteReflectedRecord("anim", Mesh ? Mesh->GetAnimInstance() : nullptr, {"Speed", "Attack", "Flying", "Falling", "Dead"});
}

void FGameTrace::WriteReflectedRecord(const char* Key, const UObject* Record, std::initializer_list<const char*> PropertyNames)
{
	Writer.Key(Key);
	if (!Record)
	{
		Writer.Null();
		return;
	}
	Writer.BeginObject();
	for (const char* Name : PropertyNames)
	{
		Writer.Key(Name);
		// The value's type picks the writer call. A value that is no float, int32 or bool becomes
		// null, so the record keeps the same keys in every frame.
		const FReflectedValue Value = FReflectedFields::Read(*Record, FName(Name));
		if (const float* Float = std::get_if<float>(&Value))
		{
			Writer.Float(*Float);
		}
		else if (const int32* Int = std::get_if<int32>(&Value))
		{
			Writer.Int(*Int);
		}
		else if (const bool* Bool = std::get_if<bool>(&Value))
		{
			Writer.Bool(*Bool);
		}
		else
		{
			Writer.Null();
		}
	}
	Writer.EndObject();
}
