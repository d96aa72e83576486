#include "FileCommands.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "Document.h"
#include "GraphFile.h"
#include "Guard.h"
#include "SafeFile.h"
#include "SavePrompt.h"
#include "Title.h"

namespace {

QString Shown(const std::string& fileName)
{
  return QFile::decodeName(QByteArray::fromStdString(fileName));
}

std::string Local(const QString& fileName)
{
  return QFile::encodeName(fileName).toStdString();
}

}  // namespace

FileCommands::FileCommands(Document& doc, Dialogs& dialogs, QWidget* owner,
                           std::function<bool(const std::string&)> load)
    : openDialog(dialogs, owner, GraphFileDialog::Kind::Open), saveDialog(dialogs, owner, GraphFileDialog::Kind::Save),
      doc(doc), dialogs(dialogs),
      owner(owner), load(std::move(load))
{
}

bool FileCommands::MayLoseChanges()
{
  return ::MayLoseChanges(dialogs, owner, doc.IsModified(), doc.fileName(), doc.openedFrom(), [this] {
    // A save that fails shows why and keeps everything as it was.
    bool saved = false;
    RunGuarded(dialogs, owner, [&] { saved = Save(); });
    return saved;
  });
}

void FileCommands::New()
{
  if (MayLoseChanges())
    doc.Renew();
}

void FileCommands::Open()
{
  if (!MayLoseChanges())
    return;
  if (!doc.fileName().empty())
    openDialog.FileName = Shown(doc.fileName());
  if (openDialog.Execute() && !ShownElsewhere(openDialog.FileName))
    Load(openDialog.FileName);
}

void FileCommands::OpenFile(const QString& fileName)
{
  if (!ShownElsewhere(fileName) && MayLoseChanges())
    Load(fileName);
}

bool FileCommands::ShownElsewhere(const QString& fileName)
{
  if (!openElsewhere || !openElsewhere(fileName))
    return false;
  recent.Add(fileName);
  return true;
}

void FileCommands::Load(const QString& fileName)
{
  // Only a file of our own format becomes the document's: Save would replace
  // another tool's file with ours and lose what it held.
  const std::string local = Local(fileName);
  if (load(local))
    doc.MarkSaved(local);
  else
    doc.MarkOpened(local);
  openDialog.FileName = fileName;
  recent.Add(fileName);
  stamp = StampOf(fileName);
}

bool FileCommands::Save()
{
  if (doc.fileName().empty())
    return SaveAs();
  const QString file = Shown(doc.fileName());
  if (stamp.file == file) {
    const Stamp now = StampOf(file);
    if (now.time >= 0 && now != stamp &&
        !dialogs.Confirm(owner, "\"" + Shown(ShownName(doc.fileName())) +
                                    "\" has changed on disk since it was read. Replace it?"))
      return false;
  }
  return WriteTo(file);
}

bool FileCommands::SaveAs()
{
  // Without a file of its own, the name it came from with ".csv": never a
  // file of another format to write ours over.
  if (!doc.fileName().empty())
    saveDialog.FileName = Shown(doc.fileName());
  else if (!doc.openedFrom().empty())
    saveDialog.FileName = Shown(OwnFileNameFor(doc.openedFrom()));
  else if (!openDialog.FileName.isEmpty())
    saveDialog.FileName = Shown(OwnFileNameFor(Local(openDialog.FileName)));
  else
    saveDialog.FileName.clear();
  return saveDialog.Execute() && WriteTo(saveDialog.FileName);
}

bool FileCommands::WriteTo(const QString& fileName)
{
  const std::string written = GraphFileName(Local(fileName));
  // The new file takes this name alone: its other names keep the old text.
  const bool linked = HasOtherHardLinks(written);
  WriteGraphFile(doc.graph(), written);
  doc.MarkSaved(written);
  recent.Add(Shown(written));
  stamp = StampOf(Shown(written));
  if (linked)
    dialogs.ShowInformation(owner, "Saved \"" + Shown(ShownName(written)) +
                                       "\". Its other hard links keep the contents it had before.");
  return true;
}

FileCommands::Stamp FileCommands::StampOf(const QString& file)
{
  const QFileInfo info(file);
  if (!info.exists())
    return {file, -1, -1};
  return {file, info.lastModified().toMSecsSinceEpoch(), info.size()};
}

void FileCommands::OfferReload()
{
  // Only the file the document still shows: not one it has left since.
  const std::string& shown = doc.fileName().empty() ? doc.openedFrom() : doc.fileName();
  if (stamp.file.isEmpty() || Local(stamp.file) != shown)
    return;
  const Stamp now = StampOf(stamp.file);
  if (now == stamp || now.time < 0)
    return;
  stamp = now;  // asked once for this change
  const QString question = "\"" + Shown(ShownName(shown)) + "\" has changed on disk. Reload it?";
  if (dialogs.Confirm(owner, question) && MayLoseChanges())
    Load(stamp.file);
}
