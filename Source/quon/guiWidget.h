#pragma once

#include "Blueprint/UserWidget.h"

// The head-up display's data: the player writes it, the widget Blueprint
// draws it. The high score lives only here, for the widget's life.
class UguiWidget : public UUserWidget
{
	DECLARE_CLASS_WITH_VTABLE_HELPER_CTOR(UguiWidget, UUserWidget, CLASS_Intrinsic, CASTCLASS_None, "/Script/quon")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UguiWidget)

public:
	explicit UguiWidget(const FObjectInitializer& ObjectInitializer);

	float Energy;
	int32 Score;
	int32 HighScore;
};
