/*
 * Finds formats in one shared table and does the work around their own readers and writers. A
 * lookup goes through the table in order and gives the first match, by extension and, for reading,
 * then by the file's first bytes. An export takes a format's save before its write. The readers
 * call the room checks before they load a text, and Malformed when they meet bad input.
 */
#include "formats/Formats.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/Errors.h"
#include "base/RegularFile.h"
#include "base/SafeFile.h"
#include "base/SysInfo.h"

namespace {

std::string Lower(std::string s)
{
  // tolower is undefined for negative values, which a plain char gives for bytes above 127; hence
  // unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::string ExtensionOf(const std::string& filename)
{
  return Lower(std::filesystem::path(filename).extension().string());
}

const std::vector<const Format*>& Formats()
{
  static const std::vector<const Format*> list = {&GraphFileFormat(), &GraphMLFormat(),      &GmlFormat(),
                                                  &DotFormat(),       &TikzFormat(),         &PajekFormat(),
                                                  &EdgeListFormat(),  &AdjacencyListFormat()};
  return list;
}

const Format* FormatByExtension(const std::string& filename)
{
  const std::string ext = ExtensionOf(filename);
  if (ext.empty())
    return nullptr;
  for (const Format* f : Formats())
    if (std::find(f->extensions.begin(), f->extensions.end(), ext) != f->extensions.end())
      return f;
  return nullptr;
}

const Format* ReadableFormatOf(const std::string& filename)
{
  // A known extension decides without opening the file; one whose format has no reader falls
  // through to the content.
  if (const Format* f = FormatByExtension(filename); f && f->read)
    return f;
  const std::string head = ReadHead(filename, kHeadBytes);
  for (const Format* f : Formats())
    if (f->read && f->looksLike && f->looksLike(head))
      return f;
  return nullptr;
}

const Format* SaveBackFormat(const std::string& filename)
{
  const Format* f = FormatByExtension(filename);
  return f && f->read && f->write && f->loses ? f : nullptr;
}

std::string WithExtension(const std::string& filename, const Format& format)
{
  const std::string ext = ExtensionOf(filename);
  // The name is only added to: for an edge list "g.el" stays, while "g.gml" becomes "g.gml.txt".
  if (std::find(format.extensions.begin(), format.extensions.end(), ext) != format.extensions.end())
    return filename;
  return filename + std::string(format.extensions.front());
}

std::string ExportNote(const Format& format, const Graph& g)
{
  const std::string lost = format.loses ? format.loses(g) : "";
  return lost.empty() ? "" : std::string(format.name) + " cannot keep " + lost;
}

void ExportGraph(const Graph& g, const std::string& filename, const Format& format, const WriteOptions& o)
{
  // A format with its own save gets no options.
  if (format.save)
    return format.save(g, filename);
  WriteText(filename, format.write(g, o));
}

void CheckReadRoom(const std::string& filename, uint64_t bytesPerByte)
{
  std::error_code ec;
  const auto size = std::filesystem::file_size(filename, ec);
  if (ec)
    return;  // the reader says why it cannot read it
  CheckTextRoom(size, bytesPerByte);
}

void CheckTextRoom(uint64_t size, uint64_t bytesPerByte)
{
  // Dividing avoids the overflow that size * bytesPerByte could have; bytesPerByte must not be
  // zero. With 800 MB available and 8 bytes per byte, a text above 100 MB is refused.
  if (size > AvailableMemory() / bytesPerByte)
    throw EOutOfMemory();
}

void Malformed(const std::string& filename, const std::string& what, long line)
{
  throw NumberFormatError(CannotRead(filename, line) + ": " + what);
}
