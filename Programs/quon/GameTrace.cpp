#include "GameTrace.h"

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/PlatformMisc.h"
#include "quon/npcCharacter.h"
#include "quon/quonCharacter.h"

namespace
{
	const UObject* AnimInstanceOf(const ACharacter& Character)
	{
		const USkeletalMeshComponent* Mesh = Character.GetMesh();
		return Mesh ? Mesh->GetAnimInstance() : nullptr;
	}

	template <typename TCharacter>
	TArray<UObject*> LiveObjectsOf()
	{
		TArray<UObject*> Objects;
		GetObjectsOfClass(TCharacter::StaticClass(), Objects);
		return Objects;
	}
}

bool FGameTrace::Open(const std::string& InPath, std::string& OutError)
{
	Path = InPath;
	File.open(Path, std::ios::out | std::ios::trunc);
	if (!File)
	{
		OutError = Path + ": cannot write the trace file";
		return false;
	}
	return true;
}

void FGameTrace::WriteFrame(int32 Frame, float DeltaSeconds, const UWorld& World)
{
	Writer.Reset();
	Writer.BeginObject();
	Writer.Key("frame");
	Writer.Int(Frame);
	Writer.Key("time");
	Writer.Float(World.GetTimeSeconds());
	Writer.Key("dt");
	Writer.Float(DeltaSeconds);
	Writer.Key("paused");
	Writer.Bool(World.IsPaused());
	Writer.Key("exitRequested");
	Writer.Bool(IsEngineExitRequested());
	Writer.Key("players");
	Writer.BeginArray();
	for (UObject* Player : LiveObjectsOf<AquonCharacter>())
	{
		WritePlayer(*static_cast<AquonCharacter*>(Player));
	}
	Writer.EndArray();
	Writer.Key("enemies");
	Writer.BeginArray();
	for (UObject* Enemy : LiveObjectsOf<AnpcCharacter>())
	{
		WriteEnemy(*static_cast<AnpcCharacter*>(Enemy));
	}
	Writer.EndArray();
	Writer.EndObject();
	File << Writer.GetText() << '\n';
	File.flush();
}

void FGameTrace::WritePlayer(const AquonCharacter& Player)
{
	const UCharacterMovementComponent* Movement = Player.GetCharacterMovement();
	Writer.BeginObject();
	Writer.Key("name");
	Writer.String(Player.GetName().ToUtf8());
	Writer.Key("location");
	Writer.Vector(Player.GetActorLocation());
	Writer.Key("rotation");
	Writer.Rotator(Player.GetActorRotation());
	Writer.Key("velocity");
	Writer.Vector(Player.GetVelocity());
	Writer.Key("movementMode");
	if (Movement)
	{
		Writer.Int(Movement->MovementMode);
	}
	else
	{
		Writer.Null();
	}
	Writer.Key("energy");
	Writer.Float(Player.EnergyLevel);
	Writer.Key("score");
	Writer.Int(Player.CurrentScore);
	Writer.Key("attackIndex");
	Writer.Int(Player.AttackIndex);
	Writer.Key("timeSinceAttack");
	Writer.Float(Player.TimeSinceAttack);
	Writer.Key("timeSinceDeath");
	Writer.Float(Player.TimeSinceDeath);
	Writer.Key("dead");
	Writer.Bool(Player.bIsDead);
	Writer.Key("flying");
	Writer.Bool(Player.bIsFlying);
	WriteAnimation(AnimInstanceOf(Player));
	WriteReflectedRecord("hud", Player.HudWidget, {"Energy", "Score", "HighScore"});
	Writer.EndObject();
}

void FGameTrace::WriteEnemy(const AnpcCharacter& Enemy)
{
	Writer.BeginObject();
	Writer.Key("name");
	Writer.String(Enemy.GetName().ToUtf8());
	Writer.Key("location");
	Writer.Vector(Enemy.GetActorLocation());
	Writer.Key("rotation");
	Writer.Rotator(Enemy.GetActorRotation());
	Writer.Key("scale");
	Writer.Float(Enemy.GetActorScale3D().X);
	Writer.Key("aiState");
	Writer.Int(Enemy.AiState);
	Writer.Key("respawnTimer");
	Writer.Float(Enemy.RespawnTimer);
	Writer.Key("attackTimer");
	Writer.Float(Enemy.AttackTimer);
	Writer.Key("attackCooldown");
	Writer.Float(Enemy.AttackCooldown);
	WriteAnimation(AnimInstanceOf(Enemy));
	Writer.EndObject();
}

void FGameTrace::WriteAnimation(const UObject* AnimInstance)
{
	WriteReflectedRecord("anim", AnimInstance, {"Speed", "Attack", "Flying", "Falling", "Dead"});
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
		const UProperty* Property = Record->GetClass()->FindPropertyByName(FName(Name));
		Writer.Key(Name);
		if (const UFloatProperty* Float = Cast<UFloatProperty>(Property))
		{
			Writer.Float(Float->GetPropertyValue_InContainer(Record));
		}
		else if (const UIntProperty* Int = Cast<UIntProperty>(Property))
		{
			Writer.Int(Int->GetPropertyValue_InContainer(Record));
		}
		else if (const UBoolProperty* Bool = Cast<UBoolProperty>(Property))
		{
			Writer.Bool(Bool->GetPropertyValue_InContainer(Record));
		}
		else
		{
			Writer.Null();
		}
	}
	Writer.EndObject();
}
