/*
 * Passes both constructors on to the base widget class.
 */
#include "quon/guiWidget.h"

UguiWidget::UguiWidget(const FObjectInitializer& ObjectInitializer)
	: UUserWidget(ObjectInitializer)
{
}

UguiWidget::UguiWidget(FVTableHelper& Helper)
	: UUserWidget(Helper)
{
}
