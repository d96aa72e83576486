// Writing a graph in the format that an output file's extension names, as the
// window's Save and exports write it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Graph;
struct Format;

enum class PictureKind { None, Pdf, Svg, Jpeg };

// What an output file is written as: a format of the table that has a writer,
// or a picture.
struct OutputFormat {
  const Format* file = nullptr;  // null for a picture
  PictureKind picture = PictureKind::None;
};

// The format that the extension names, in any case: a written format of the
// table (".csv" the graph file, ".graphml", ".gml", ".dot", ".tex" TikZ, ".txt"
// edge list, and their other extensions), or ".pdf", ".svg" or ".jpg";
// nothing for another extension or none.
std::optional<OutputFormat> FormatOf(const std::string& filename);

// The drawing area the pictures are made on, in pixels.
struct AreaSize {
  int32_t width = 1920;
  int32_t height = 1080;
};

// Refuses with EOutOfMemory a picture of the area that the memory the system
// reports as available cannot hold, as a family too large is refused.
void CheckPictureRoom(const Graph& g, AreaSize area);

// How the pictures and the TikZ are drawn.
struct PictureOptions {
  bool vertexLabels = false;  // switched on first (off: as the file has them)
  bool edgeLabels = false;
  // The pictures placed as the window places the graph at 100 %, not fitted.
  bool actualSize = false;
  bool standalone = false;          // the TikZ as a whole LaTeX document
  std::optional<double> tikzWidth;  // the TikZ drawing's width in centimetres
  std::optional<double> tikzGrid;   // the TikZ in steps of this grid, when every vertex is on it
};

// Graph units around the drawing in a fitted picture.
constexpr double kPictureMargin = 20.0;

// Writes g to filename. Pictures are drawn on a drawing area of the given size
// as the window draws it, without selection (cleared in g), start and end vertex
// or highlighted edge; the whole drawing (DrawingBox) with kPictureMargin around
// it, at 100 % and centred when it fits, else made smaller until it does,
// unless actualSize. The PDF is titled with filename, as the window titles it
// with the chosen path, and the drawing is fitted below the title.
void WriteGraph(Graph& g, const std::string& filename, OutputFormat format, AreaSize area,
                const PictureOptions& options);
