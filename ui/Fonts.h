// The user-interface face: Tahoma where it is installed, the default sans otherwise.
#pragma once

#include <QFont>

// A font of the interface face, pixelHeight pixels high.
QFont UiFont(int pixelHeight, bool bold = false);
