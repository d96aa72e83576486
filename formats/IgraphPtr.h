// Owners of igraph's handles, and igraph's process-wide settings made once.
#pragma once

#include <igraph.h>

#include <cstdint>
#include <utility>
#include <vector>

// Sets, once for the process, the C attribute handler (labels and positions)
// and error handlers that return the error instead of aborting.
void UseIgraph();

// Raises EOutOfMemory for IGRAPH_ENOMEM and an Exception naming what for any
// other failure.
void Check(igraph_error_t e, const char* what);

class TIgraph {
public:
  TIgraph();  // empty, undirected
  TIgraph(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges);
  ~TIgraph() { igraph_destroy(&g_); }
  TIgraph(const TIgraph&) = delete;
  TIgraph& operator=(const TIgraph&) = delete;
  igraph_t* get() { return &g_; }

private:
  igraph_t g_;
};

class TIgraphMatrix {
public:
  TIgraphMatrix();
  ~TIgraphMatrix() { igraph_matrix_destroy(&m_); }
  TIgraphMatrix(const TIgraphMatrix&) = delete;
  TIgraphMatrix& operator=(const TIgraphMatrix&) = delete;
  igraph_matrix_t* get() { return &m_; }

private:
  igraph_matrix_t m_;
};
