#include "TestWidget.h"

#include "TestClassRegistration.h"

IMPLEMENT_TEST_CLASS(UTestWidget, "TestWidget")

UTestWidget::UTestWidget(FVTableHelper& Helper) : UUserWidget(Helper)
{
}
