/*
 * Asks for the graph file's name, looping when saving until the user cancels, names a new file or
 * agrees to replace an existing one.
 */
#include "GraphFileDialog.h"

#include <QFile>
#include <QFileInfo>

#include "Dialogs.h"
#include "FormatActions.h"
#include "GraphFile.h"

GraphFileDialog::GraphFileDialog(Dialogs& dialogs, QWidget* owner, Kind kind)
    : dialogs(dialogs), owner(owner), kind(kind)
{
}

bool GraphFileDialog::Execute()
{
  for (;;) {
    // A copy, so that cancelling leaves FileName alone. After a refused replacement FileName
    // already holds the refused name with its extension, and the next round proposes that.
    QString name = FileName;
    if (kind == Kind::Open) {
      // Every format Open reads, our own first.
      if (!dialogs.OpenGraphFile(owner, name, OpenFilter()))
        return false;
      FileName = name;
      return true;
    }
    if (!dialogs.SaveGraphFile(owner, name, GraphFileFilters))
      return false;
    // Asked about the name that is written, with its extension.
    FileName = QFile::decodeName(QByteArray::fromStdString(GraphFileName(QFile::encodeName(name).toStdString())));
    if (!QFileInfo::exists(FileName) ||
        dialogs.Confirm(owner, QString("\"%1\" already exists. Replace it?").arg(QFileInfo(FileName).fileName())))
      return true;
  }
}

std::string GraphFileDialog::LocalFileName() const
{
  return QFile::encodeName(FileName).toStdString();
}
