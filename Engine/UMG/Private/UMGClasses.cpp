// Class object, registration records and construct function of the widget class.

#include "Blueprint/UserWidget.h"
#include "UMGClassConstructors.h"

IMPLEMENT_CLASS_GETTER(UUserWidget, "UserWidget")

static TClassCompiledInDefer<UUserWidget> AutoInitializeUUserWidget(TEXT("UUserWidget"), sizeof(UUserWidget), 0x2D5C81F3u);

UClass* Construct_UClass_UUserWidget()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		OuterClass = UUserWidget::StaticClass();
		if (!OuterClass->HasAnyClassFlags(CLASS_Constructed))
		{
			ForceObjectRegistration(OuterClass);
			OuterClass->ClassFlags = OuterClass->ClassFlags | CLASS_Native | CLASS_Constructed;
			static TCppClassTypeInfo<UUserWidget> TypeInfo;
			OuterClass->SetCppTypeInfo(&TypeInfo);
			OuterClass->LinkWithDummyArchive(false);
		}
	}
	check(OuterClass->GetClass());
	return OuterClass;
}

static FCompiledInDefer Z_CompiledInDefer_UUserWidget(Construct_UClass_UUserWidget, &UUserWidget::StaticClass, TEXT("UUserWidget"), TEXT("/Script/UMG"));
