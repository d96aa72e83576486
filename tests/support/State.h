// Deep copies of a graph and a full comparison of two graphs' states.
#pragma once

#include <gtest/gtest.h>

#include "model/GraphLib.h"

// An independent copy: vertices, edges, selection, clipboard, interaction
// state and the vertex size.
Graph CopyGraph(const Graph& g);

// Vertex list (positions bit for bit, labels), edge list (ends, labels,
// order), selection and its order, start and end vertex, highlighted edge
// and clipboard all alike.
testing::AssertionResult SameState(const Graph& a, const Graph& b);
