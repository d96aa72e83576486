// Small builders and views for tests.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/GraphLib.h"

// A graph with vertices at the given points, labelled V0, V1, ...
Graph Points(const std::vector<std::pair<double, double>>& pts);

// The edge list as (source, target, label) triples in list order.
std::vector<std::tuple<int32_t, int32_t, std::string>> EdgesOf(const Graph& g);
