// Sizes and paints the owner-drawn entries of the program's popup menus. The
// menu's owner window hands every WM_MEASUREITEM and WM_DRAWITEM to these;
// anything that is not a menu entry is left alone.
#pragma once

#include "Platform.h"

void MeasureMenuItem(MEASUREITEMSTRUCT* measure);
void DrawMenuItem(const DRAWITEMSTRUCT* draw);
