// The command line's examples in the README run as written: each line of its
// block, in order, in a fresh folder that holds the files a reader would bring.
#include <sys/stat.h>

#include <map>
#include <sstream>

#include "CliFixture.h"

namespace {

namespace fs = std::filesystem;

// The shell lines of the block that follows the README's "### Command line".
std::vector<std::string> ExampleLines()
{
  std::istringstream readme(ReadAll(NODWRIGHT_SOURCE_DIR "/README.md"));
  std::vector<std::string> lines;
  std::string line;
  bool section = false, block = false;
  while (std::getline(readme, line)) {
    if (line.rfind("#", 0) == 0 && !block)
      section = line == "### Command line";
    else if (section && !block && line == "```sh")
      block = true;
    else if (block && line == "```")
      break;
    else if (block && !line.empty() && line[0] != '#')
      lines.push_back(line);
  }
  return lines;
}

// The words of a line up to its comment; quotes are left as they are.
std::vector<std::string> Words(const std::string& line)
{
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w && w[0] != '#';)
    words.push_back(w);
  return words;
}

// What a reader of the README brings: its files, made by the program itself.
struct Provided {
  std::string name;
  std::vector<std::string> generate;  // the arguments of generate, before -o
};

const Provided kProvided[] = {
    {"petersen.csv", {"famous", "petersen"}},
    {"talk/petersen.csv", {"famous", "petersen"}},
    {"karate.graphml", {"famous", "zachary"}},
    {"edges.txt", {"cycle", "12", "300"}},
    {"hairball.csv", {"gnp", "60", "0.2", "--seed", "3"}},
    {"graphs/first.csv", {"star", "6", "200"}},
    {"graphs/second.csv", {"grid", "3", "4", "300", "200", "--h", "--v"}},
};

// Every file and folder under root with its size and time of change.
std::map<std::string, std::pair<uintmax_t, int64_t>> Snapshot(const std::string& root)
{
  std::map<std::string, std::pair<uintmax_t, int64_t>> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    struct stat st {};
    if (::stat(e.path().c_str(), &st) == 0)
      files[e.path().string()] = {static_cast<uintmax_t>(st.st_size),
                                  int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
  }
  return files;
}

bool IsCommand(const std::string& w) { return w == "convert" || w == "generate" || w == "info" || w == "run"; }

}  // namespace

TEST_F(CliTest, EveryCommandLineExampleOfTheReadmeRuns)
{
  const std::vector<std::string> lines = ExampleLines();
  ASSERT_GE(lines.size(), 10u) << "the README's command line block was not found";
  for (const Provided& p : kProvided) {
    fs::create_directories(fs::path(dir.Path(p.name)).parent_path());
    std::vector<std::string> args{"generate"};
    args.insert(args.end(), p.generate.begin(), p.generate.end());
    args.insert(args.end(), {"-o", p.name});
    ASSERT_EQ(Run(args).status, 0) << p.name;
  }
  const std::string program = NodwrightProgram();
  const std::string bin = program.substr(0, program.rfind('/'));

  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const std::vector<std::string> w = Words(line);
    const bool ours = !w.empty() && w[0] == "nodwright";
    const std::string command = ours && w.size() > 1 ? w[1] : "";
    const bool window = ours && (command.empty() || (!IsCommand(command) && command[0] != '-'));
    // What the line reads and what it writes, where its words tell.
    std::string reads, writes;
    if (w.size() >= 3 && (command == "convert" || command == "info"))
      reads = w[2];
    if (w.size() >= 4 && command == "run" && w[2] != "--list")
      reads = w[3];
    if (window && w.size() == 2)
      reads = w[1];
    if (w.size() >= 4 && command == "convert")
      writes = w[3];
    for (size_t i = 2; (command == "generate" || command == "run") && i + 1 < w.size(); ++i)
      if (w[i] == "-o")
        writes = w[i + 1];
    if (!reads.empty() && !fs::exists(dir.Path(reads))) {
      ADD_FAILURE() << "reads " << reads << ", which no example before it writes and a reader does not bring";
      continue;
    }
    if (!writes.empty() && writes != reads)
      fs::remove(dir.Path(writes));

    const auto before = Snapshot(dir.Dir());
    const ChildResult r = RunChild("/bin/sh", {"-c", "PATH=" + ShellQuote(bin) + ":$PATH; " + line}, dir.Dir());
    EXPECT_TRUE(r.finished) << "still running";
    if (window) {
      // The tests have no display: the window is asked for, as the line means.
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_EQ(r.err, "nodwright: no display (DISPLAY is not set)\n");
      continue;
    }
    EXPECT_EQ(r.status, 0) << r.err;
    if (!writes.empty()) {
      ASSERT_TRUE(fs::exists(dir.Path(writes))) << "writes no " << writes;
      EXPECT_GT(fs::file_size(dir.Path(writes)), 0u) << writes;
    } else if (command == "info" || command == "--help" || command == "--version" ||
               (command == "run" && w.size() > 2 && w[2] == "--list")) {
      EXPECT_NE(r.out, "");
    } else {
      const bool wrote = Snapshot(dir.Dir()) != before;
      EXPECT_TRUE(wrote) << "writes nothing";
    }
  }
}
