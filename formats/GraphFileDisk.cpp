// The graph file on disk: written through the safe writer, read all or nothing.
#include "formats/GraphFile.h"

#include <new>

#include "base/SafeFile.h"
#include "base/TextFile.h"
#include "formats/Formats.h"

namespace {

// Lines of the graph file at the start: a graph file under any name, even ".txt".
bool LooksLikeGraphFile(std::string_view head)
{
  if (head.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return false;
  return IsGraphText(DecodeLines(head).lines);
}

std::string WriteGraphFileText(const Graph& g, const WriteOptions&) { return GraphFileText(g); }

}  // namespace

std::string GraphFileName(const std::string& filename)
{
  // Without a "." in the last path component the name gets ".csv"; a name
  // ending in "." counts as having an extension.
  std::string name = filename;
  const size_t slash = name.rfind('/');
  if (name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
    name += ".csv";
  return name;
}

void WriteGraphFile(const Graph& g, const std::string& filename)
{
  SafeFile file(GraphFileName(filename));
  PutGraphFileText(g, [&](std::string_view part) { file.Write(part); });
  file.Commit();
}

GraphChange ReadGraphFile(Graph& g, const std::string& filename, Progress* progress)
{
  // Reading the file's text is about a fifth of the work, and reports only its end.
  constexpr double kRead = 0.2;
  ProgressShare loading(progress, kRead, 1);
  TextLines text;
  try {
    text = ReadLines(filename);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
  Checkpoint(progress, kRead);
  if (!IsGraphText(text.lines))
    throw ENotGraphFile("\"" + filename + "\" is not a graph file");
  return LoadNamedLines(g, text.lines, filename, loading.get());
}

const Format& GraphFileFormat()
{
  // Loaded and saved by its own functions: all or nothing, and never whole in memory.
  static const Format f{"graph file", {".csv"}, LooksLikeGraphFile, nullptr,       WriteGraphFileText,
                        nullptr,      nullptr,  ReadGraphFile,      WriteGraphFile};
  return f;
}
