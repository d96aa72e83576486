// The command line's generate run as its own process, for comparison with the
// generator panel.
#pragma once

#include <QFile>
#include <QString>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"

inline std::string ReadAll(const QString& path)
{
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `nodwright generate FAMILY... -o family.csv --size WIDTHxHEIGHT` in
// folder; the file's text, or "" after failing the test.
inline std::string Generated(const QString& folder, const std::vector<std::string>& family, int width, int height)
{
  std::vector<std::string> args{"generate"};
  args.insert(args.end(), family.begin(), family.end());
  args.insert(args.end(), {"-o", "family.csv", "--size", std::to_string(width) + "x" + std::to_string(height)});
  const ChildResult r = RunChild(NodwrightProgram(), args, QFile::encodeName(folder).toStdString());
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.status, 0) << r.err;
  if (!r.finished || r.status != 0)
    return {};
  return ReadAll(folder + "/family.csv");
}
