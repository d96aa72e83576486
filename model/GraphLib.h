// The graph model of Nodwright.
#pragma once

#include "model/Appearance.h"
#include "model/EdgeList.h"
#include "model/Graph.h"
#include "geometry/Geometry.h"
#include "model/Vertex.h"
#include "model/VertexList.h"
