// The GML writer, for the format table.
#pragma once

#include <string>

#include "formats/Formats.h"

class Graph;

std::string WriteGml(const Graph& g, const WriteOptions&);
std::string GmlLosses(const Graph& g);
