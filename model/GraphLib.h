// The graph model of Nodwright.
#pragma once

#include "Appearance.h"
#include "EdgeList.h"
#include "Graph.h"
#include "Geometry.h"
#include "Vertex.h"
#include "VertexList.h"
