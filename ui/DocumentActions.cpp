#include "ui/DocumentActions.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include "editor/Title.h"
#include "formats/Formats.h"
#include "ui/DrawingArea.h"
#include "ui/MainWindow.h"
#include "ui/MenuKeys.h"
#include "ui/Panels.h"
#include "ui/Windows.h"

namespace {

// The one local file a drag carries; empty for anything else.
QString DroppedFile(const QMimeData* data)
{
  if (!data || !data->hasUrls())
    return {};
  const QList<QUrl> urls = data->urls();
  // Two files at once, or a web link, count as nothing to open.
  if (urls.size() != 1 || !urls.front().isLocalFile())
    return {};
  return urls.front().toLocalFile();
}

}  // namespace

DocumentActions::DocumentActions(MainWindow& window, Parts p)
    : QObject(&window), files(p.doc, window.dialogs, &window, p.openFile), status(*window.statusBar()),
      places(window, p.drawingArea), autosave(p.doc, files, status, this), main(window), parts(std::move(p))
{
  parts.open.setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence::Open});
  parts.save.setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence::Save});
  ShowAllKeys(parts.open);
  ShowAllKeys(parts.save);

  // "Save As…" and "Recent files" right after "Save".
  const QList<QAction*> project = parts.projectMenu.actions();
  const qsizetype save = project.indexOf(&parts.save);
  QAction* after = save >= 0 && save + 1 < project.size() ? project[save + 1] : nullptr;
  saveAsAction = new QAction("Save As\u2026", &main);
  saveAsAction->setObjectName("saveAsAction");
  saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(saveAsAction, &QAction::triggered, this, [this] { main.Guard([this] { files.SaveAs(); }, "Save As"); });
  parts.projectMenu.insertAction(after, saveAsAction);
  recentMenu = new QMenu("Recent files", &main);
  recentMenu->setObjectName("recentMenu");
  parts.projectMenu.insertMenu(after, recentMenu);
  recentList =
      new RecentFilesMenu(recentMenu, [this](const QString& f) { main.Guard([&] { files.OpenFile(f); }, "Open"); });

  // Keys of the drawing area, in the window only: the tool windows' fields keep theirs.
  const auto key = [this](const char* objectName, const char* name, const QKeySequence& k,
                          const std::function<void()>& handler) {
    auto* a = new QAction(name, &main);
    a->setObjectName(objectName);
    a->setShortcut(k);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, name, handler] { main.Guard(handler, name); });
    main.addAction(a);
    return a;
  };
  deleteKey = key("deleteKeyAction", "Delete Selected", QKeySequence::Delete, [this] { parts.deleteSelected(); });
  escapeKey = key("escapeKeyAction", "Clear Selection", Qt::Key_Escape, [this] { GiveUp(); });
  selectAllKey = key("selectAllKeyAction", "Select All", QKeySequence::SelectAll, [this] { parts.selectAll(); });

  main.setAcceptDrops(true);
  main.installEventFilter(this);
  Refresh();
}

void DocumentActions::Refresh()
{
  Document& doc = parts.doc;
  const bool modified = doc.IsModified();
  const std::string& shown = doc.fileName().empty() ? doc.openedFrom() : doc.fileName();
  // A file of another format that Save writes back says so; a file edited
  // for another program says that instead.
  const Format* as = doc.fileName().empty() && !editing ? SaveBackFormat(doc.openedFrom()) : nullptr;
  QString title = QFile::decodeName(QByteArray::fromStdString(WindowTitle(shown, modified, as ? as->name : "")));
  if (editing)
    title += " (from Python)";
  main.setWindowTitle(title);
  main.setWindowModified(modified);
  status.Show(doc.graph(), doc.mode());
  autosave.Changed();
}

void DocumentActions::OfferRecovery()
{
  main.Guard(
      [this] {
        autosave.Offer(
            main.dialogs, &main, [this] { return files.MayLoseChanges(); },
            [this](const std::string& f) { parts.openFile(f); });
      },
      "Recover");
}

void DocumentActions::EditFor(std::function<void()> saved)
{
  editing = true;
  const Document& doc = parts.doc;
  const QFileInfo edited(
      QFile::decodeName(QByteArray::fromStdString(doc.fileName().empty() ? doc.openedFrom() : doc.fileName())));
  files.onWritten = [edited, saved = std::move(saved)](const std::string& written) {
    const QFileInfo w(QFile::decodeName(QByteArray::fromStdString(written)));
    if (w.canonicalFilePath() == edited.canonicalFilePath())
      saved();
  };
  Refresh();
}

void DocumentActions::GiveUp()
{
  // A pending start vertex goes first, else the selection; a rectangle being
  // drawn selects nothing when the button comes up.
  if (!parts.doc.CancelGestures())
    parts.doc.graph().selection.clear();
  parts.doc.scene().Draw();
}

bool DocumentActions::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != &main)
    return QObject::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::Close: {
    bool close = false;
    main.Guard([&] { close = files.MayLoseChanges(); }, "Save");
    if (!close) {
      event->ignore();
      return true;
    }
    places.Save();
    autosave.Closed();
    parts.closed();
    break;
  }
  case QEvent::WindowActivate:
    // After the activation: the question needs a dialog of its own.
    QMetaObject::invokeMethod(
        this, [this] { main.Guard([this] { files.OfferReload(); }, "Reload"); }, Qt::QueuedConnection);
    break;
  case QEvent::DragEnter: {
    auto* e = static_cast<QDragEnterEvent*>(event);
    if (!DroppedFile(e->mimeData()).isEmpty())
      e->acceptProposedAction();
    return true;
  }
  case QEvent::Drop: {
    auto* e = static_cast<QDropEvent*>(event);
    const QString f = DroppedFile(e->mimeData());
    if (f.isEmpty())
      return true;
    e->acceptProposedAction();
    // After the drop has ended: the question may need a dialog of its own,
    // which must not run while the dragging program waits for an answer.
    QMetaObject::invokeMethod(
        this, [this, f] { main.Guard([&] { files.OpenFile(f); }, "Open"); }, Qt::QueuedConnection);
    return true;
  }
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}
