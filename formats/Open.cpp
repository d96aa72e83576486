#include "formats/Open.h"

#include <new>

#include "base/Errors.h"
#include "base/RegularFile.h"
#include "base/TextFile.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "model/Graph.h"

namespace {

bool HasGraphFileExtension(const std::string& filename) { return FormatByExtension(filename) == &GraphFileFormat(); }

// The program's own graph file: by its extension, or by lines of its kind at
// the start of the file, before any other format's extension.
bool IsOwnGraphFile(const std::string& filename)
{
  return HasGraphFileExtension(filename) || GraphFileFormat().looksLike(ReadHead(filename, kHeadBytes));
}

}  // namespace

Opened OpenGraphFile(Graph& g, const std::string& filename, Placement placement, ImportArea area, Progress* progress)
{
  const Format* f = IsOwnGraphFile(filename) ? nullptr : ReadableFormatOf(filename);
  if (!f) {
    try {
      return {"", false, GraphFileFormat().load(g, filename, progress)};
    } catch (const ENotGraphFile&) {
      // A .csv of pairs, as spreadsheets and pandas write, when it holds no graph line.
      if (!HasGraphFileExtension(filename) || !CsvEdgeListFormat().looksLike(ReadHead(filename, kHeadBytes)))
        throw;
      f = &CsvEdgeListFormat();
    }
  }
  // The readers report nothing on their way: reading is one phase, seen at its end.
  constexpr double kRead = 0.4;
  Imported r = f->read(filename);
  Checkpoint(progress, kRead);
  Opened opened{OpenedLine(r), r.loops > 0 || r.parallel > 0 || r.directed, {}};
  ProgressShare adding(progress, kRead, 1);
  opened.added = AddImported(g, std::move(r), placement, area, adding.get());
  return opened;
}

Opened OpenGraphText(Graph& g, const std::string& name, std::string_view bytes, Placement placement, ImportArea area,
                     Progress* progress)
{
  const std::string_view head = bytes.substr(0, kHeadBytes);
  if (head.find_first_not_of(" \t\r\n") != std::string_view::npos) {
    // Our own text is known by its lines, as a file is.
    TextLines lines;
    try {
      lines = DecodeLines(bytes);
    } catch (const std::bad_alloc&) {
      throw EOutOfMemory();
    }
    if (IsGraphText(lines.lines))
      return {"", false, LoadNamedLines(g, lines.lines, name, progress)};
    for (const Format* f : Formats())
      if (f->readBytes && f->looksLike && f->looksLike(head)) {
        Imported r = f->readBytes(name, bytes);
        Opened opened{OpenedLine(r), r.loops > 0 || r.parallel > 0 || r.directed, {}};
        opened.added = AddImported(g, std::move(r), placement, area, progress);
        return opened;
      }
  }
  Malformed(name, "not a graph in a format the program reads");
}
