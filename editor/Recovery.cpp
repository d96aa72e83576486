/*
 * Keeps an instance's unsaved graph in a file of its own and finds the files that ended instances
 * left. Write copies the graph into snapshot on the caller's thread; the writer thread turns the
 * copy back into a Graph, renders it as text under a "#" header and writes it. The snapshot
 * belongs to that thread while it runs, so Write calls Wait before touching it, as do the methods
 * that replace or remove the file. Between processes ownership rests on flock: Left offers a file
 * only once it holds its lock, and Adopt or Discard then settles it.
 */
#include "editor/Recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <system_error>

#include "base/Errors.h"
#include "base/SafeFile.h"
#include "formats/GraphFile.h"

namespace {

constexpr std::string_view kMark = "#nodwright recovery";
constexpr std::string_view kPrefix = "recovery-";

// A file name as one line of ASCII: backslashes, control characters and bytes
// beyond ASCII as "\xHH", so that neither a line end nor bytes that are not
// UTF-8 reach the graph file's reader.
std::string Escaped(std::string_view s)
{
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : s) {
    // A plain char may be negative from 0x80 up, and b >> 4 would then index before kHex. The
    // UTF-8 bytes C3 A9 come out as "\xc3\xa9".
    const auto b = static_cast<unsigned char>(c);
    // The backslash is escaped too, so that a name which really contains "\x41" comes back
    // unchanged instead of as "A".
    if (b == '\\' || b < 0x20 || b >= 0x7f) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// Accepts lowercase digits only, the form Escaped writes; -1 marks anything else.
int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

std::string Unescaped(std::string_view s)
{
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // An escape needs four characters from i on. "\x5c" gives 5 * 16 + 12 = 92, the backslash; a
    // cut or malformed escape is copied as it stands.
    const int high = i + 3 < s.size() && s[i] == '\\' && s[i + 1] == 'x' ? HexDigit(s[i + 2]) : -1;
    const int low = high >= 0 ? HexDigit(s[i + 3]) : -1;
    if (low >= 0) {
      out += static_cast<char>(high * 16 + low);
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// A file that cannot be opened reads as empty text, which ParseRecoveryHeader then rejects.
std::string ReadAll(const std::string& name)
{
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens and locks a lock file, made when missing; an empty Fd when another holds it.
Fd TakeLock(const std::string& name)
{
  // Close-on-exec keeps a program started from this one from inheriting the descriptor, and with
  // it the lock, after this instance has ended.
  Fd fd(::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  // LOCK_NB fails at once instead of waiting for the holder. The system drops a flock when its
  // process ends, however it ends, so no stale lock blocks a later start.
  if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
    fd.reset();
  return fd;
}

// The process id alone can come round again while an old file is still there; the random tag keeps
// the names apart.
std::string InstanceName()
{
  std::random_device random;
  char tag[16];
  std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
  return std::string(kPrefix) + std::to_string(::getpid()) + "-" + tag;
}

}  // namespace

std::string RecoveryFolder(const std::function<const char*(const char*)>& getenv)
{
  const char* state = getenv("XDG_STATE_HOME");
  // A variable set to an empty string counts as unset.
  if (state && *state)
    return std::string(state) + "/nodwright";
  const char* home = getenv("HOME");
  if (home && *home)
    return std::string(home) + "/.local/state/nodwright";
  return {};
}

std::string RecoveryText(const RecoveryHeader& header, const std::string& graphText)
{
  std::string text(kMark);
  text += "\r\n#file=" + Escaped(header.fileName) + "\r\n#from=" + Escaped(header.openedFrom) +
          "\r\n#time=" + std::to_string(header.time) + "\r\n#filetime=" + std::to_string(header.fileTime) +
          "\r\n#filesize=" + std::to_string(header.fileSize) + "\r\n";
  return text + graphText;
}

std::optional<RecoveryHeader> ParseRecoveryHeader(const std::string& text)
{
  std::string_view rest = text;
  // Cuts the next line off rest, without its "\n" or "\r\n". At the end of the text it returns an
  // empty line, which also ends the loop below.
  const auto next = [&rest] {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    return line;
  };
  if (next() != kMark)
    return std::nullopt;
  RecoveryHeader h;
  for (std::string_view line = next(); !line.empty() && line[0] == '#'; line = next()) {
    // The first "=" divides key from value, so "#file=a=b.csv" keeps "a=b.csv" whole. Lines
    // without one and unknown keys are passed over.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      continue;
    const std::string_view key = line.substr(1, eq - 1), value = line.substr(eq + 1);
    if (key == "file")
      h.fileName = Unescaped(value);
    else if (key == "from")
      h.openedFrom = Unescaped(value);
    else if (key == "time")
      h.time = std::strtoll(std::string(value).c_str(), nullptr, 10);
    else if (key == "filetime")
      h.fileTime = std::strtoll(std::string(value).c_str(), nullptr, 10);
    else if (key == "filesize")
      h.fileSize = std::strtoll(std::string(value).c_str(), nullptr, 10);
  }
  return h;
}

RecoveryStore::RecoveryStore(std::string folderName) : folder(std::move(folderName))
{
  const std::string name = InstanceName();
  file = folder + "/" + name + ".csv";
  lockFile = folder + "/" + name + ".lock";
  // The error is not reported here: without the folder TakeLock fails too, and Write passes the
  // failure to done.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  lock = TakeLock(lockFile);
}

RecoveryStore::~RecoveryStore()
{
  Wait();
  // Without the lock, the lock file is not this instance's to remove.
  if (lock.get() >= 0)
    ::unlink(lockFile.c_str());
}

std::vector<LeftWork> RecoveryStore::Left() const
{
  std::vector<LeftWork> left;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string path = entry.path().string();
    if (!name.starts_with(kPrefix) || entry.path().extension() != ".csv" || path == file)
      continue;
    LeftWork work;
    work.file = path;
    work.lockFile = std::filesystem::path(path).replace_extension(".lock").string();
    // The lock is taken before the file is read, so its instance can no longer be writing it. A
    // file claimed by an earlier Left whose LeftWork still lives is skipped as well, since flock
    // conflicts between separate opens even within one process.
    work.lock = TakeLock(work.lockFile);
    if (work.lock.get() < 0)
      continue;  // its instance still runs, or another start has claimed it
    const std::optional<RecoveryHeader> header = ParseRecoveryHeader(ReadAll(path));
    if (!header)
      continue;
    work.header = *header;
    left.push_back(std::move(work));
  }
  std::sort(left.begin(), left.end(),
            [](const LeftWork& a, const LeftWork& b) { return a.header.time < b.header.time; });
  return left;
}

// A write under way must end first, or it could replace the adopted file. The rename overwrites
// this instance's own recovery file; if it fails, work keeps its lock and its file.
void RecoveryStore::Adopt(LeftWork& work)
{
  Wait();
  if (std::rename(work.file.c_str(), file.c_str()) != 0)
    throw Exception(CreateFileMessage(file, std::generic_category().message(errno)));
  ::unlink(work.lockFile.c_str());
  work.lock.reset();
}

// The files go while the lock is still held, so that no other instance can claim the work in
// between.
void RecoveryStore::Discard(LeftWork& work)
{
  ::unlink(work.file.c_str());
  ::unlink(work.lockFile.c_str());
  work.lock.reset();
}

void RecoveryStore::Snapshot::Take(const Graph& g)
{
  appearance = g.appearance;
  const auto& vs = g.vertices.vertices;
  const size_t n = vs.size(), m = g.edges.labels.size();
  xy.resize(2 * n);
  // One end per label, vertices first: labels "a" and "bc" with an edge label "d" give "abcd" and
  // the ends 1, 3, 4.
  ends.resize(n + m);
  size_t length = 0;
  for (size_t i = 0; i < n; ++i)
    length += vs[i]->label.size();
  for (const Label& label : g.edges.labels)
    length += label.size();
  // The ends are 32-bit offsets, so a longer text could not be indexed.
  if (length > UINT32_MAX)
    throw EOutOfMemory();
  labels.resize(length);
  char* p = labels.data();
  for (size_t i = 0; i < n; ++i) {
    const Vertex& v = *vs[i];
    xy[2 * i] = v.x;
    xy[2 * i + 1] = v.y;
    Label::Buffer b;
    const std::string_view text = v.label.View(b);
    p = std::copy(text.begin(), text.end(), p);
    ends[i] = static_cast<uint32_t>(p - labels.data());
  }
  for (size_t k = 0; k < m; ++k) {
    Label::Buffer b;
    const std::string_view text = g.edges.labels[k].View(b);
    p = std::copy(text.begin(), text.end(), p);
    ends[n + k] = static_cast<uint32_t>(p - labels.data());
  }
  sources = g.edges.sources;
  targets = g.edges.targets;
  vertexData.clear();
  for (size_t i = 0; i < n; ++i)
    if (const VertexData* d = vs[i]->Data())
      vertexData.emplace_back(static_cast<uint32_t>(i), *d);
  edgeData = g.edges.data;
  attributes = g.attributes;
  namedStyles = g.namedStyles;
}

Graph RecoveryStore::Snapshot::ToGraph() const
{
  Graph g;
  g.appearance = appearance;
  const size_t n = xy.size() / 2;
  // A label starts where the one before it ends. Edge k is label n + k, after those of the n
  // vertices.
  const auto label = [this](size_t k) {
    const uint32_t from = k == 0 ? 0 : ends[k - 1];
    return std::string_view(labels).substr(from, ends[k] - from);
  };
  g.vertices.vertices.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    auto v = std::make_shared<Vertex>(xy[2 * i], xy[2 * i + 1]);
    v->label = label(i);
    g.vertices.vertices.push_back(std::move(v));
  }
  g.edges.labels.reserve(sources.size());
  for (size_t k = 0; k < sources.size(); ++k)
    g.edges.labels.emplace_back(label(n + k));
  g.edges.sources = sources;
  g.edges.targets = targets;
  for (const auto& [i, d] : vertexData)
    g.vertices.vertices[i]->EditData() = d;
  g.edges.data = edgeData;
  g.attributes = attributes;
  g.namedStyles = namedStyles;
  return g;
}

void RecoveryStore::Write(const Graph& g, RecoveryHeader header, std::function<void(const std::string& failure)> done)
{
  // Besides guarding the snapshot, this joins the old thread: assigning to a std::thread that is
  // still joinable ends the program.
  Wait();
  snapshot.header = std::move(header);
  snapshot.Take(g);
  writer = std::thread([this, done = std::move(done)] {
    std::string failure;
    try {
      if (lock.get() < 0)
        throw Exception(CreateFileMessage(file, "The folder cannot be locked"));
      WriteText(file, RecoveryText(snapshot.header, GraphFileText(snapshot.ToGraph())));
    } catch (const std::exception& e) {
      failure = e.what();
    }
    // Runs on the writer thread, so done must not call back into a method that waits: the thread
    // would be joining itself.
    done(failure);
  });
}

void RecoveryStore::Remove()
{
  Wait();
  ::unlink(file.c_str());
}

void RecoveryStore::Wait()
{
  if (writer.joinable())
    writer.join();
}
