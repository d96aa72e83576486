// Graph files of the document tests: written with n vertices in a row, and
// their vertices counted back.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include "formats/GraphFile.h"

// Writes folder/name with n vertices and returns its path.
inline QString WriteRow(const QDir& folder, const QString& name, int n)
{
  Graph file;
  for (int i = 0; i < n; ++i)
    file.AddVertex(100 + 150 * i, 100);
  const QString path = folder.filePath(name);
  WriteGraphFile(file, QFile::encodeName(path).toStdString());
  return path;
}

inline int VerticesIn(const QString& path)
{
  Graph g;
  ReadGraphFile(g, QFile::encodeName(path).toStdString());
  return g.vertices.size();
}
