// The graph file formats, in one table: the program's own graph file and those
// of other tools, each with its name, extensions, recognition by content,
// reader and writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Imported.h"

class Graph;

struct WriteOptions {
  bool standalone = false;  // TikZ: a complete LaTeX document
  // TikZ: the drawing's width in centimetres, everything in it to that scale;
  // none: its own size, made smaller where needed to fit 12 cm x 18 cm.
  std::optional<double> widthCm = std::nullopt;
  // TikZ: the grid's spacing in graph units. When every vertex lies on that
  // grid, the picture's units are grid steps and the vertices' coordinates
  // whole numbers of them; otherwise it is written in centimetres.
  std::optional<double> gridUnits = std::nullopt;
};

struct Format {
  std::string_view name;
  std::vector<std::string_view> extensions;       // lower case with the dot; the first is added when missing
  bool (*looksLike)(std::string_view head);       // the first bytes of a file; null: never guessed
  Imported (*read)(const std::string& filename);  // null: not read
  std::string (*write)(const Graph& g, const WriteOptions& o);  // null: not written
  // The same reader on text in memory (the clipboard's), named name in its
  // messages; null: read from files only.
  Imported (*readBytes)(const std::string& name, std::string_view bytes);
  // What the writer cannot keep of g, as Save says it ("the vertex styles"),
  // empty when it keeps everything; null for a format that Save never writes
  // back to a file opened from it.
  std::string (*loses)(const Graph& g);
  // Its own loading of a file into g, all or nothing, in place of read and
  // AddImported (the graph file's); null: read.
  GraphChange (*load)(Graph& g, const std::string& filename, Progress* progress);
  // Its own writing of a file in parts, never whole in memory (the graph
  // file's); null: write's text through the safe writer.
  void (*save)(const Graph& g, const std::string& filename);
};

// Every format, in the order in which content is tried.
const std::vector<const Format*>& Formats();

// The program's own: appearance, vertex, edge and data lines (GraphFile.h).
const Format& GraphFileFormat();
const Format& GraphMLFormat();
const Format& GmlFormat();
const Format& DotFormat();
const Format& EdgeListFormat();
const Format& PajekFormat();
const Format& AdjacencyListFormat();
const Format& TikzFormat();
// Not in the table, whose ".csv" is the graph file's: Open reads a .csv with
// it when the file holds no line of the graph file.
const Format& CsvEdgeListFormat();

// filename's extension with its dot, in lower case; empty without one.
std::string ExtensionOf(const std::string& filename);
// The format that filename's extension names (in any case), or null.
const Format* FormatByExtension(const std::string& filename);

// The readable format of the file: by extension, else by content (its first
// kHeadBytes); null when neither names one. A file that must be read to tell
// and is not a regular file is refused as the readers refuse it.
constexpr size_t kHeadBytes = 4096;
const Format* ReadableFormatOf(const std::string& filename);

// The format that Save writes back to a file opened from filename, named by
// its extension; null when Save writes the program's own graph file instead.
const Format* SaveBackFormat(const std::string& filename);

// filename with the format's first extension added when it has none of the format's.
std::string WithExtension(const std::string& filename, const Format& format);

// The width in centimetres that the TikZ writer gives g's drawing (none
// without vertices).
std::optional<double> TikzWidthOf(const Graph& g, const WriteOptions& o = {});
// Whether the TikZ writer gives g in grid units of spacing: g has a vertex and
// every vertex lies exactly on the grid.
bool TikzInGridUnits(const Graph& g, double spacing);

// What a file written in the format lacks of g, as an export says it ("GML
// cannot keep the named styles"); empty when the format keeps everything or
// says nothing of what it keeps.
std::string ExportNote(const Format& format, const Graph& g);

// Writes g in the format through the safe writer (the format's own save, if any).
void ExportGraph(const Graph& g, const std::string& filename, const Format& format, const WriteOptions& o = {});

// Shared by the readers.

// Refuses with EOutOfMemory a file too large for a reader to hold in memory:
// bytesPerByte is the reader's own memory for each byte of the file.
void CheckReadRoom(const std::string& filename, uint64_t bytesPerByte);
// The same for text of size bytes already in memory.
void CheckTextRoom(uint64_t size, uint64_t bytesPerByte);

// "Cannot read "NAME", line N: WHAT", without the line when it is not above zero.
[[noreturn]] void Malformed(const std::string& filename, const std::string& what, long line = 0);
