#include "TestInputPawn.h"

#include "TestClassRegistration.h"
#include "WeakMethodDelegate.h"

#include <cstdio>

IMPLEMENT_TEST_CLASS(ATestInputPawn, "TestInputPawn")

ATestInputPawn::ATestInputPawn(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
}

ATestInputPawn::ATestInputPawn(FVTableHelper& Helper) : APawn(Helper)
{
}

void ATestInputPawn::SetupPlayerInput(UInputComponent* PlayerInputComponent)
{
	++SetupCount;
	SetupComponent = PlayerInputComponent;
	BindWeakAction(*PlayerInputComponent, FName("Attack"), IE_Pressed, this, &ATestInputPawn::OnAttack);
	BindWeakAction(*PlayerInputComponent, FName("Jump"), IE_Released, this, &ATestInputPawn::OnJumpReleased);
	BindWeakAxis(*PlayerInputComponent, FName("MoveForward"), this, &ATestInputPawn::OnMoveForward);
	BindWeakAxis(*PlayerInputComponent, FName("Turn"), this, &ATestInputPawn::OnTurn);
}

std::vector<std::string>& ATestInputPawn::CallLog()
{
	static std::vector<std::string> Calls;
	return Calls;
}

std::string ATestInputPawn::FormatValue(float Value)
{
	char Text[32];
	std::snprintf(Text, sizeof(Text), "%g", Value);
	return Text;
}
