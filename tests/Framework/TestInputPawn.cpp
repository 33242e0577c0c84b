/*
 * Registers the test pawn class and binds its four handlers, whose calls end up as text in one log
 * shared by all test pawns.
 */
#include "TestInputPawn.h"

#include "EngineClassConstructors.h"
#include "UObject/NativeClassRegistration.h"
#include "Components/InputComponent.h"

#include <cstdio>

IMPLEMENT_NATIVE_CLASS(ATestInputPawn, "TestInputPawn", 0x7E570001u, Construct_UClass_APawn, CLASS_None, nullptr)

ATestInputPawn::ATestInputPawn(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
}

void ATestInputPawn::SetupPlayerInput(UInputComponent* PlayerInputComponent)
{
	// Lets tests notice a second setup, which would double the bindings.
	++SetupCount;
	SetupComponent = PlayerInputComponent;
	BindWeakObjectAction(*PlayerInputComponent, FName("Attack"), IE_Pressed, this, &ATestInputPawn::OnAttack);
	BindWeakObjectAction(*PlayerInputComponent, FName("Jump"), IE_Released, this, &ATestInputPawn::OnJumpReleased);
	// Tests find Turn at index 1 of AxisBindings, so keep this order.
	BindWeakObjectAxis(*PlayerInputComponent, FName("MoveForward"), this, &ATestInputPawn::OnMoveForward);
	BindWeakObjectAxis(*PlayerInputComponent, FName("Turn"), this, &ATestInputPawn::OnTurn);
}

std::vector<std::string>& ATestInputPawn::CallLog()
{
	static std::vector<std::string> Calls;
	return Calls;
}

std::string ATestInputPawn::FormatValue(float Value)
{
	char Text[32];
	// Drops trailing zeros, so 1.f is logged as "1" and 2.5f as "2.5".
	std::snprintf(Text, sizeof(Text), "%g", Value);
	return Text;
}
