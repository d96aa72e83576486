// The graph model of Nodwright.
#pragma once

#include "geometry/Geometry.h"
#include "model/Appearance.h"
#include "model/EdgeList.h"
#include "model/Graph.h"
#include "model/Vertex.h"
#include "model/VertexList.h"
