#include "Open.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <new>

#include "Errors.h"
#include "Formats.h"
#include "Graph.h"
#include "GraphFile.h"
#include "RegularFile.h"
#include "TextFile.h"

namespace {

bool IsCsv(const std::string& filename)
{
  std::string ext = std::filesystem::path(filename).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".csv";
}

// The program's own graph file: by its extension, or lines of its kind at the
// start of the file (a graph file saved under another name, even ".txt").
bool IsOwnGraphFile(const std::string& filename)
{
  if (IsCsv(filename))
    return true;
  const std::string head = ReadHead(filename, kHeadBytes);
  if (head.find_first_not_of(" \t\r\n") == std::string::npos)
    return false;
  const TextLines lines = DecodeLines(std::string_view(head));
  return IsGraphText(lines.lines);
}

}  // namespace

Opened OpenGraphFile(Graph& g, const std::string& filename, Placement placement, ImportArea area,
                     Progress* progress)
{
  const Format* f = IsOwnGraphFile(filename) ? nullptr : ReadableFormatOf(filename);
  if (!f) {
    try {
      return {"", false, ReadGraphFile(g, filename, progress)};
    } catch (const ENotGraphFile&) {
      // A .csv of pairs, as spreadsheets and pandas write, when it holds no graph line.
      if (!IsCsv(filename) || !CsvEdgeListFormat().looksLike(ReadHead(filename, kHeadBytes)))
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

Opened OpenGraphText(Graph& g, const std::string& name, std::string_view bytes, Placement placement,
                     ImportArea area, Progress* progress)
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
