#include "ui/FileCommands.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "base/SafeFile.h"
#include "editor/Document.h"
#include "editor/Title.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "ui/FormatActions.h"
#include "ui/Guard.h"
#include "ui/SavePrompt.h"

namespace {

QString Shown(const std::string& fileName) { return QFile::decodeName(QByteArray::fromStdString(fileName)); }

std::string Local(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

}  // namespace

FileDialog::Options OpenGraphOptions() { return {OpenFilter()}; }

FileDialog::Options SaveGraphOptions() { return {GraphFileFilters, "csv", true}; }

FileCommands::FileCommands(Document& doc, Dialogs& dialogs, QWidget* owner,
                           std::function<bool(const std::string&)> load)
    : openDialog(dialogs, owner, FileDialog::Open, OpenGraphOptions()),
      saveDialog(dialogs, owner, FileDialog::Save, SaveGraphOptions()), doc(doc), dialogs(dialogs), owner(owner),
      load(std::move(load))
{}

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
  // Only a file of our own format becomes the document's: Save writes
  // another tool's file back only in its own format, and only when that keeps
  // all the graph holds.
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
    return SaveBack();
  const QString file = Shown(doc.fileName());
  return MayReplace(doc.fileName()) && WriteTo(file);
}

bool FileCommands::MayReplace(const std::string& fileName)
{
  const QString file = Shown(fileName);
  if (stamp.file != file)
    return true;
  const Stamp now = StampOf(file);
  return now.time < 0 || now == stamp ||
         dialogs.Confirm(owner,
                         "\"" + Shown(ShownName(fileName)) + "\" has changed on disk since it was read. Replace it?");
}

bool FileCommands::SaveBack()
{
  // A file of another format is written in its format when that keeps all
  // the graph holds; else the user is asked, and our own format proposed.
  const std::string from = doc.openedFrom();
  const Format* format = SaveBackFormat(from);
  if (!format)
    return SaveAs();
  const std::string lost = format->loses(doc.graph());
  if (!lost.empty()) {
    const std::string question = std::string(format->name) + " cannot keep " + lost + ". Save \"" + ShownName(from) +
                                 "\" as a graph file instead?";
    return dialogs.Confirm(owner, Shown(question)) && SaveAs();
  }
  if (!MayReplace(from))
    return false;
  return Written(from, [&] {
    ExportGraph(doc.graph(), from, *format);
    doc.MarkOpened(from);
  });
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
  return Written(written, [&] {
    WriteGraphFile(doc.graph(), written);
    doc.MarkSaved(written);
  });
}

bool FileCommands::Written(const std::string& written, const std::function<void()>& write)
{
  // The new file takes this name alone: its other names keep the old text.
  const bool linked = HasOtherHardLinks(written);
  write();
  recent.Add(Shown(written));
  stamp = StampOf(Shown(written));
  if (onWritten)
    onWritten(written);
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
