/*
 * Turns igraph's error codes into exceptions, so that a TIgraph either holds a live graph or was
 * never constructed. Both TIgraph constructors run UseIgraph first, because Check sees a code only
 * when igraph's error handler returns.
 */
#include "IgraphPtr.h"

#include <string>

#include "Errors.h"

void UseIgraph()
{
  static const bool done = [] {
    igraph_set_attribute_table(&igraph_cattribute_table);
    igraph_set_error_handler(igraph_error_handler_ignore);
    igraph_set_warning_handler(igraph_warning_handler_ignore);
    return true;
  }();
  (void)done;
}

void Check(igraph_error_t e, const char* what)
{
  if (e == IGRAPH_SUCCESS)
    return;
  if (e == IGRAPH_ENOMEM)
    throw EOutOfMemory();
  throw Exception(std::string(what) + ": " + igraph_strerror(e));
}

TIgraph::TIgraph()
{
  UseIgraph();
  Check(igraph_empty(&g_, 0, IGRAPH_UNDIRECTED), "graph");
}

TIgraph::TIgraph(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges)
{
  UseIgraph();
  igraph_vector_int_t list;
  Check(igraph_vector_int_init(&list, static_cast<igraph_integer_t>(2 * edges.size())), "graph");
  for (size_t k = 0; k < edges.size(); ++k) {
    VECTOR(list)[2 * k] = edges[k].first;
    VECTOR(list)[2 * k + 1] = edges[k].second;
  }
  const igraph_error_t e = igraph_create(&g_, &list, n, IGRAPH_UNDIRECTED);
  // Freed before e is checked, because Check may throw and nothing else owns the list. The edges
  // (0,1), (1,2) were passed as 0, 1, 1, 2.
  igraph_vector_int_destroy(&list);
  Check(e, "graph");
}

TIgraphMatrix::TIgraphMatrix()
{
  Check(igraph_matrix_init(&m_, 0, 0), "matrix");
}
