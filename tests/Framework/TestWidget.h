#pragma once

#include "Blueprint/UserWidget.h"

// The simplest widget class that can be instantiated.
class UTestWidget : public UUserWidget
{
	DECLARE_CLASS(UTestWidget, UUserWidget, CLASS_None, CASTCLASS_None, "/Script/FrameworkTests")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestWidget)

public:
	explicit UTestWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : UUserWidget(ObjectInitializer) {}
};
