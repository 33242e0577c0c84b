#pragma once

#include "EngineMinimal.h"

#include <string>
#include <vector>

// A pawn that binds a small set of inputs and logs every handler call, as
// "<Tag>:<Input>" for actions and "<Tag>:<Input>=<value>" for axes.
class ATestInputPawn : public APawn
{
	DECLARE_CLASS(ATestInputPawn, APawn, CLASS_None, CASTCLASS_None, "/Script/FrameworkTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestInputPawn)

public:
	explicit ATestInputPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// "Attack" pressed, "Jump" released; axes "MoveForward", then "Turn".
	void SetupPlayerInput(UInputComponent* PlayerInputComponent) override;

	void OnAttack() { Log(Tag + ":Attack"); }
	void OnJumpReleased() { Log(Tag + ":JumpReleased"); }
	void OnMoveForward(float Value) { Log(Tag + ":MoveForward=" + FormatValue(Value)); }
	void OnTurn(float Value) { Log(Tag + ":Turn=" + FormatValue(Value)); }

	// Calls of every test pawn, in call order.
	static std::vector<std::string>& CallLog();
	static std::string FormatValue(float Value);

	std::string Tag = "Pawn";
	int32 SetupCount = 0;
	UInputComponent* SetupComponent = nullptr;

private:
	static void Log(const std::string& Entry) { CallLog().push_back(Entry); }
};
