// The graph model of Nodwright.
#pragma once

#include "Config.h"
#include "Edges.h"
#include "Graph.h"
#include "Geometry.h"
#include "Vertex.h"
#include "Vertices.h"
