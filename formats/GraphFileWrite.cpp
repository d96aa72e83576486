// Writing the graph file: appearance, vertex and edge lines, CR LF after each,
// with numbers written with a point as decimal separator whatever the locale.
#include "formats/GraphFile.h"

#include <cstring>

#include "base/Convert.h"
#include "base/TextFile.h"
#include "formats/GraphFileData.h"
#include "formats/GraphFileKeys.h"

namespace {

// Each line is written at a pointer into a text that has room for the
// longest form the line can take.

char* Put(char* p, std::string_view s)
{
  // Labels are short: two overlapping fixed-size copies beat a call to memcpy.
  const size_t n = s.size();
  const char* q = s.data();
  if (n >= 8 && n <= 16) {
    std::memcpy(p, q, 8);
    std::memcpy(p + n - 8, q + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(p, q, 4);
    std::memcpy(p + n - 4, q + n - 4, 4);
  } else if (n < 4) {
    for (size_t i = 0; i < n; ++i)
      p[i] = q[i];
  } else {
    std::memcpy(p, q, n);
  }
  return p + n;
}

constexpr size_t kConfigRoom = 32 + kIntTextMax;

char* PutConfig(char* p, const Appearance& c, const AppearanceKey& key)
{
  p = Put(p, key.name);
  *p++ = '=';
  return FormatInt(p, c.*key.field);
}

size_t VertexRoom(const Vertex& v) { return v.label.size() + 2 + 2 * kFloatTextMax; }

// "label,x,y", with label in place of the vertex's own.
char* PutVertex(char* p, const Vertex& v, std::string_view label)
{
  p = Put(p, label);
  *p++ = ',';
  p = FormatFloat(p, v.x);
  *p++ = ',';
  return FormatFloat(p, v.y);
}

char* PutVertex(char* p, const Vertex& v)
{
  Label::Buffer b;
  return PutVertex(p, v, v.label.View(b));
}

constexpr size_t kIndexTextMax = 11;  // "-2147483648"

size_t EdgeRoom(const EdgeList& edges, size_t i) { return 2 + edges.labels[i].size() + 2 + 2 * kIndexTextMax; }

char* PutEdge(char* p, const EdgeList& edges, size_t i, std::string_view label)
{
  p = Put(p, "E:");
  p = Put(p, label);
  *p++ = ',';
  p = FormatInt(p, edges.sources[i]);
  *p++ = ',';
  return FormatInt(p, edges.targets[i]);
}

char* PutEdge(char* p, const EdgeList& edges, size_t i)
{
  Label::Buffer b;
  return PutEdge(p, edges, i, edges.labels[i].View(b));
}

// One line as a string, written by put into room characters.
template <class PutLine>
std::string LineOf(size_t room, PutLine&& put)
{
  std::string line(room, '\0');
  line.resize(static_cast<size_t>(put(line.data()) - line.data()));
  return line;
}

}  // namespace

std::string VertexFields(const Vertex& v)
{
  return LineOf(VertexRoom(v), [&](char* p) { return PutVertex(p, v); });
}

std::vector<std::string> AppearanceLines(const Appearance& a)
{
  std::vector<std::string> list;
  for (const AppearanceKey& key : kAppearanceKeys)
    list.push_back(LineOf(kConfigRoom, [&](char* p) { return PutConfig(p, a, key); }));
  return list;
}

std::vector<std::string> VertexListLines(const VertexList& vertices)
{
  std::vector<std::string> list;
  for (const VertexPtr& v : vertices.vertices)
    list.push_back(LineOf(2 + VertexRoom(*v), [&](char* p) { return PutVertex(Put(p, "V:"), *v); }));
  return list;
}

std::vector<std::string> EdgeListLines(const EdgeList& edges)
{
  std::vector<std::string> list;
  for (size_t i = 0; i < edges.labels.size(); ++i)
    list.push_back(LineOf(EdgeRoom(edges, i), [&](char* p) { return PutEdge(p, edges, i); }));
  return list;
}

void PutGraphFileText(const Graph& g, const std::function<void(std::string_view)>& flush)
{
  std::vector<char> chunk(size_t{1} << 16);
  size_t used = 0;
  const auto room = [&](size_t n) {
    if (chunk.size() - used < n) {
      flush(std::string_view(chunk.data(), used));
      used = 0;
      if (chunk.size() < n)
        chunk.resize(n);
    }
    return chunk.data() + used;
  };
  const auto done = [&](char* p) {
    p = Put(p, "\r\n");
    used = static_cast<size_t>(p - chunk.data());
  };
  for (const AppearanceKey& key : kAppearanceKeys)
    done(PutConfig(room(kConfigRoom + 2), g.appearance, key));
  const auto line = [&](std::string_view text) { done(Put(room(text.size() + 2), text)); };
  // A label that is not UTF-8 goes on the line repaired, and as its bytes on
  // a data line after it: any other byte would make the reader take the
  // whole file for another encoding. The label is made text once per line.
  const auto element = [&](char kind, size_t i, const Label& l, const auto& put) {
    Label::Buffer b;
    const std::string_view label = l.View(b);
    if (IsUtf8(label)) {
      done(put(room(label.size() + 2 * kFloatTextMax + 32), label));
      return;
    }
    const std::string safe = RepairedUtf8(label);
    done(put(room(safe.size() + 2 * kFloatTextMax + 32), safe));
    line(*LabelLine(kind + std::to_string(i), label));
  };
  const auto& vs = g.vertices.vertices;
  for (size_t i = 0; i < vs.size(); ++i) {
    const Vertex& v = *vs[i];
    element('V', i, v.label, [&](char* p, std::string_view l) { return PutVertex(Put(p, "V:"), v, l); });
  }
  for (size_t i = 0; i < g.edges.labels.size(); ++i)
    element('E', i, g.edges.labels[i], [&](char* p, std::string_view l) { return PutEdge(p, g.edges, i, l); });
  WriteDataLines(g, line);
  flush(std::string_view(chunk.data(), used));
}

std::string GraphFileText(const Graph& g)
{
  std::string text;
  PutGraphFileText(g, [&](std::string_view part) { text += part; });
  return text;
}
