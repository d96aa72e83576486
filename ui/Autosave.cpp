/*
 * Turns document changes into delayed recovery writes: Changed starts a single-shot timer, and its
 * timeout runs WriteNow, which hands the graph and a header to the store. Failures come back
 * through a callback and end in the status line. The kept flag joins the paths: set by a write or
 * a recovery, it makes Changed remove the file once the document is unmodified. Offer takes over
 * at most one piece of left work.
 */
#include "ui/Autosave.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <cstdlib>
#include <ctime>

#include "editor/Document.h"
#include "editor/Title.h"
#include "ui/Dialogs.h"
#include "ui/FileCommands.h"
#include "ui/StatusLine.h"

namespace {

QString Shown(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }

int IntervalSeconds() { return QSettings().value("autosave/interval", 30).toInt(); }

}  // namespace

Autosave::Autosave(Document& doc, FileCommands& files, StatusLine& status, QObject* parent)
    : QObject(parent), store(RecoveryFolder([](const char* name) { return std::getenv(name); })), doc(doc),
      files(files), status(status)
{
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, this, [this] { WriteNow(); });
}

void Autosave::Changed()
{
  if (!doc.IsModified()) {
    timer.stop();
    if (kept) {
      store.Remove();
      kept = false;
    }
    return;
  }
  // A running timer is not restarted, so steady editing cannot put the write off: at 30 seconds,
  // changes at 0 and 20 are both due at 30.
  if (timer.isActive())
    return;
  const int seconds = IntervalSeconds();
  if (seconds > 0)
    timer.start(seconds * 1000);
}

void Autosave::Closed()
{
  timer.stop();
  store.Remove();
  kept = false;
}

void Autosave::WriteNow()
{
  if (!doc.IsModified())
    return;
  // Not from inside a handler that lets events through (a progress dialog)
  // or a drag: its graph is half done. Soon after it, then.
  if (doc.history().IsOpen()) {
    timer.start(500);
    return;
  }
  const auto done = [this](const std::string& failure) {
    if (failure.empty())
      return;
    // Back on the window's thread: the status line is the window's.
    QMetaObject::invokeMethod(
        this, [this, failure] { status.ShowResult("Autosave failed: " + Shown(failure)); }, Qt::QueuedConnection);
  };
  try {
    RecoveryHeader header{doc.fileName(), doc.openedFrom(), static_cast<int64_t>(std::time(nullptr))};
    const FileCommands::Stamp& stamp = files.FileStamp();
    // The stamp counts only if it belongs to the document's present file; otherwise the header's
    // time and size keep their initial values.
    if (!doc.fileName().empty() && stamp.file == Shown(doc.fileName())) {
      header.fileTime = stamp.time;
      header.fileSize = stamp.size;
    }
    store.Write(doc.graph(), std::move(header), done);
    // Set before the outcome is known, since a failure may arrive later through done.
    kept = true;
  } catch (const std::exception& e) {
    // Without the memory for a copy the document stays as it is; the next change tries again.
    done(e.what());
  }
}

void Autosave::Offer(Dialogs& dialogs, QWidget* parent, const std::function<bool()>& mayLose,
                     const std::function<void(const std::string&)>& load)
{
  for (LeftWork& work : store.Left()) {
    const QString time = QDateTime::fromSecsSinceEpoch(work.header.time).toString("HH:mm");
    const std::string question = RecoverQuestion(work.header.fileName, work.header.openedFrom, time.toStdString());
    switch (dialogs.AskToRecover(parent, Shown(question))) {
    case RecoverChoice::Later:
      continue;
    case RecoverChoice::Discard:
      store.Discard(work);
      continue;
    case RecoverChoice::Recover:
      break;
    }
    // A refusal ends the whole offer, leaving this work and the rest in the store.
    if (!mayLose())
      return;
    // Loading comes first because it may throw: the document is then not marked and the work not
    // adopted.
    load(work.file);
    doc.MarkRecovered(work.header.fileName, work.header.openedFrom);
    files.Recovered({Shown(work.header.fileName), work.header.fileTime, work.header.fileSize});
    store.Adopt(work);
    kept = true;
    return;
  }
}
