// Where the command line builds a family.
#pragma once

#include "app/GraphOutput.h"
#include "model/Site.h"

// Around the centre of a drawing area of the size, as the generator panel
// builds on a new window's view; nothing shows the graph, as no one would see
// the picture (the pictures written are drawn by their writers).
Site AreaSite(AreaSize area);
