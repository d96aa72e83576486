// The graph model of Nodwright.
#pragma once

#include "Appearance.h"
#include "Edges.h"
#include "Graph.h"
#include "Geometry.h"
#include "Vertex.h"
#include "Vertices.h"
