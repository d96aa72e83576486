// The type of the graph files as a Qt desktop (file dialogs, file managers)
// sees it once the MIME package is installed into a prefix of its own, searched
// before the system's types: the files the program writes are claimed, named
// ".csv" or without an extension, and ordinary tables in ".csv" files stay text/csv.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "formats/GraphFile.h"
#include "model/GraphLib.h"

namespace {

const QString kSource = NODWRIGHT_SOURCE_DIR "/desktop/";

std::string Read(const QString& path)
{
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The single type that the package declares.
QString DeclaredType()
{
  const std::string xml = Read(kSource + "nodwright.xml");
  const std::string tag = "<mime-type type=\"";
  const size_t at = xml.find(tag);
  if (at == std::string::npos)
    return {};
  const size_t from = at + tag.size();
  return QString::fromStdString(xml.substr(from, xml.find('"', from) - from));
}

std::string GraphWithTwoVertices()
{
  Graph g;
  g.AddVertex(120, 80);
  g.AddVertex(300, 200);
  g.AddEdge(*g.vertices.vertices[0], *g.vertices.vertices[1]);
  return GraphFileText(g);
}

class Mime : public ::testing::Test {
protected:
  // The package where a desktop looks for it, ahead of the system's types, set
  // before the first use of the database in this process. The cache is built as
  // the package's installation builds it; without the tool Qt reads the package.
  static void SetUpTestSuite()
  {
    data = new QTemporaryDir;
    ASSERT_TRUE(QDir(data->path()).mkpath("mime/packages"));
    ASSERT_TRUE(QFile::copy(kSource + "nodwright.xml", data->filePath("mime/packages/nodwright.xml")));
    const QString update = QStandardPaths::findExecutable("update-mime-database");
    if (!update.isEmpty()) {
      const ChildResult r = RunChild(update.toStdString(), {data->filePath("mime").toStdString()}, "/");
      ASSERT_EQ(r.status, 0) << r.err;
    }
    const QByteArray system = qEnvironmentVariableIsEmpty("XDG_DATA_DIRS") ? QByteArray("/usr/local/share:/usr/share")
                                                                           : qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data->path()) + ":" + system);
  }
  static void TearDownTestSuite()
  {
    delete data;
    data = nullptr;
  }

  QString Write(const QString& name, const std::string& content)
  {
    const QString path = files.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << content;
    return path;
  }

  static inline QTemporaryDir* data = nullptr;
  QTemporaryDir files;
  QMimeDatabase db;
};

}  // namespace

TEST_F(Mime, TheTypeIsKnownAsTextWithItsNameAndExtension)
{
  const QString name = DeclaredType();
  ASSERT_FALSE(name.isEmpty());
  const QMimeType type = db.mimeTypeForName(name);
  ASSERT_TRUE(type.isValid()) << name.toStdString();
  EXPECT_TRUE(type.inherits("text/plain"));  // any text editor opens it too
  EXPECT_EQ(type.comment(), "Nodwright graph");
  EXPECT_THAT(type.suffixes(), ::testing::Contains(QString("csv")));
  // Sharing the extension leaves the table type as the system describes it.
  const QMimeType table = db.mimeTypeForName("text/csv");
  EXPECT_EQ(table.comment().toStdString(), "CSV document");
  EXPECT_TRUE(table.inherits("text/plain"));
}

TEST_F(Mime, ContentDecidesBetweenAGraphAndATable)
{
  const QString graph = DeclaredType();
  const std::string text = GraphWithTwoVertices();
  struct Case {
    const char* file;
    std::string content;
    QString type;
  };
  const Case cases[] = {
      {"net.csv", text, graph},
      {"empty.csv", GraphFileText(Graph()), graph},
      {"net", text, graph},                          // no extension: the content alone
      {"marked.csv", "\xEF\xBB\xBF" + text, graph},  // a UTF-8 mark before the first line
      {"people.csv", "name,age\r\nAda,36\r\n", "text/csv"},
      {"colours.csv", "vertexpencolor,edgecolor\r\n1,2\r\n", "text/csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(db.mimeTypeForFile(Write(c.file, c.content)).name().toStdString(), c.type.toStdString());
  }
}

TEST_F(Mime, TheMenuEntryOpensThisType)
{
  // The entry lists the types it opens on one "MimeType=" line, each ended by ";".
  const std::string entry = Read(kSource + "nodwright.desktop");
  const size_t at = entry.find("\nMimeType=");
  ASSERT_NE(at, std::string::npos);
  const size_t from = at + 10;
  const QStringList types =
      QString::fromStdString(entry.substr(from, entry.find('\n', from) - from)).split(';', Qt::SkipEmptyParts);
  EXPECT_THAT(types, ::testing::Contains(DeclaredType()));
}
