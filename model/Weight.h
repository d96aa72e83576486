// An edge's weight: its attribute "weight" when that is a number.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class Graph;

std::optional<double> EdgeWeight(const Graph& g, int32_t k);
// Whether some edge has a weight.
bool HasWeights(const Graph& g);
// The weight of every edge by index: its weight where it has one, else 1.
std::vector<double> EdgeWeights(const Graph& g);
