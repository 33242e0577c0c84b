/*
 * Hands out slots for live objects and reuses freed ones, giving each allocation a serial number
 * that tells a slot's successive occupants apart.
 */
#include "UObject/UObjectArray.h"

#include "UObject/Object.h"

FUObjectArray GUObjectArray;

int32 FUObjectArray::AllocateIndex(UObject* Object)
{
	int32 Index = INDEX_NONE;
	if (!FreeIndices.empty())
	{
		// The slot freed last is reused first: after 3 and then 7 are freed, the next object gets
		// 7.
		Index = FreeIndices.back();
		FreeIndices.pop_back();
	}
	else
	{
		Index = Num();
		Objects.emplace_back();
	}
	FUObjectItem& Item = Objects[static_cast<size_t>(Index)];
	Item.Object = Object;
	Item.Flags = EInternalObjectFlags::None;
	Item.SerialNumber = NextSerialNumber++;
	if (NextSerialNumber <= 0)
	{
		NextSerialNumber = 1;
	}
	++ObjectCount;
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	FUObjectItem* Item = IndexToObject(Index);
	check(Item && Item->Object);
	Item->Object = nullptr;
	Item->Flags = EInternalObjectFlags::None;
	// Every weak reference holds a non-zero serial number, so a free slot matches none.
	Item->SerialNumber = 0;
	FreeIndices.push_back(Index);
	--ObjectCount;
}
