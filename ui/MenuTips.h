// What each of the window's commands does, shown when its menu item is hovered.
#pragma once

class QWidget;

// Gives every action of window that has a description its tooltip, and makes
// every menu of window show its items' tooltips.
void GiveTips(QWidget& window);
