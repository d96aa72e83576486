// Recovery files: the unsaved work of each running instance, written now and
// then to the user's state folder, and what instances no longer running left
// there. Each instance holds a lock of its own while it runs, so that another
// never takes its file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Fd.h"
#include "model/Graph.h"

// $XDG_STATE_HOME/nodwright, else $HOME/.local/state/nodwright; empty when
// neither is set. getenv is the environment's lookup.
std::string RecoveryFolder(const std::function<const char*(const char*)>& getenv);

// What a recovery file says of the document it keeps.
struct RecoveryHeader {
  std::string fileName;    // the document's own file; empty for none
  std::string openedFrom;  // the file of another format it was opened from
  int64_t time = 0;        // when it was written, seconds since 1970
  // The document's file as the instance last read or wrote it (its time in
  // milliseconds since 1970, its size); -1 when unknown.
  int64_t fileTime = -1;
  int64_t fileSize = -1;
};

// The header's lines ("#" first, which the graph file's reader skips) and
// then the graph file's text: a recovery file opens as a graph file.
std::string RecoveryText(const RecoveryHeader& header, const std::string& graphText);
// The header at the top of a recovery file's text; nullopt when it has none.
std::optional<RecoveryHeader> ParseRecoveryHeader(const std::string& text);

// A recovery file of an instance no longer running, claimed by this one (its
// lock held) until the object goes: then it stays for a later start.
struct LeftWork {
  std::string file;
  std::string lockFile;
  RecoveryHeader header;
  Fd lock;
};

class RecoveryStore {
public:
  // A store in folder (made when missing) under a lock of this instance's own.
  // A folder that cannot be made or locked gives a store whose writes fail.
  explicit RecoveryStore(std::string folder);
  // Waits for a write under way; keeps the recovery file, drops the lock.
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // This instance's recovery file.
  const std::string& fileName() const { return file; }

  // The recovery files of instances no longer running, oldest first, each
  // claimed until its LeftWork goes.
  std::vector<LeftWork> Left() const;
  // The left file becomes this instance's recovery file. Throws with the message.
  void Adopt(LeftWork& work);
  // Removes the left file.
  void Discard(LeftWork& work);

  // Takes a copy of g on the caller's thread, so that the graph may change
  // while it is written, and writes it with the header on a thread of its
  // own, atomically; done runs on that thread with the failure's message,
  // or empty when written. A write still under way is waited for first.
  // Without the memory for the copy, throws and writes nothing.
  void Write(const Graph& g, RecoveryHeader header, std::function<void(const std::string& failure)> done);
  // Waits for a write under way, then removes this instance's recovery file.
  void Remove();

private:
  // The copy: flat arrays, kept from one write to the next, so that taking
  // it costs the window little more than copying the memory.
  struct Snapshot {
    RecoveryHeader header;
    Appearance appearance;
    std::vector<double> xy;      // x, y of each vertex
    std::string labels;          // the vertices' labels, then the edges'
    std::vector<uint32_t> ends;  // where each label ends in labels
    std::vector<int32_t> sources, targets;
    // What the elements carry, empty for a graph without it.
    std::vector<std::pair<uint32_t, VertexData>> vertexData;  // by vertex index
    std::vector<DataBox<EdgeData>> edgeData;
    Attributes attributes;
    std::vector<NamedStyle> namedStyles;

    void Take(const Graph& g);
    Graph ToGraph() const;
  };

  std::string folder;
  std::string file;
  std::string lockFile;
  Fd lock;
  std::thread writer;
  Snapshot snapshot;  // the writer's while it runs

  void Wait();
};
