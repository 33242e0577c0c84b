#pragma once

#include "CoreTypes.h"

struct FHudRect
{
	int32 Left = 0;
	int32 Top = 0;
	int32 Width = 0;
	int32 Height = 0;
};

// Where the head-up display puts each widget's panel, in window pixels from
// the top left: one panel per widget, stacked downwards in drawing order.
struct FHudLayout
{
	static constexpr int32 Margin = 24;
	static constexpr int32 PanelWidth = 380;
	static constexpr int32 PanelHeight = 84;
	static constexpr int32 Padding = 12;
	static constexpr int32 LabelWidth = 88;
	static constexpr int32 BarHeight = 22;
	static constexpr int32 FontPointSize = 20;

	static FHudRect Panel(int32 PanelIndex)
	{
		return FHudRect{ Margin, Margin + PanelIndex * (PanelHeight + Margin / 2), PanelWidth, PanelHeight };
	}
	// The whole bar; the energy fills it from the left.
	static FHudRect EnergyBar(int32 PanelIndex)
	{
		const FHudRect Box = Panel(PanelIndex);
		return FHudRect{ Box.Left + Padding + LabelWidth, Box.Top + Padding, Box.Width - 2 * Padding - LabelWidth, BarHeight };
	}
	static FHudRect TextLine(int32 PanelIndex, int32 Line, int32 Column)
	{
		const FHudRect Box = Panel(PanelIndex);
		const int32 ColumnWidth = (Box.Width - 2 * Padding) / 2;
		return FHudRect{ Box.Left + Padding + Column * ColumnWidth, Box.Top + Padding + Line * (BarHeight + Padding), ColumnWidth, BarHeight };
	}
};
