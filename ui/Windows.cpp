#include "ui/Windows.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "editor/Document.h"
#include "ui/AppearanceDialog.h"
#include "ui/GeneratorPanel.h"
#include "ui/MainWindow.h"

namespace {

// Where a new window stands from the one it was opened from.
constexpr int kCascade = 32;

// One name for a file however it was reached (links, "..", a relative name).
QString SameFile(const QString& file)
{
  const QFileInfo info(file);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString Shown(const std::string& fileName) { return QFile::decodeName(QByteArray::fromStdString(fileName)); }

}  // namespace

// In this order: the tool windows are the main window's children and go first.
struct Windows::Set {
  Document doc;
  MainWindow window{doc};
  AppearanceDialog appearance{doc, window};
  GeneratorPanel generators{doc, window};
};

Windows::Windows() = default;
Windows::~Windows() = default;

MainWindow& Windows::Open(const MainWindow* like)
{
  auto set = std::make_unique<Set>();
  MainWindow& w = set->window;
  w.SetToolWindows(&set->appearance, &set->generators);
  w.JoinWindows(*this);
  sets.push_back(std::move(set));
  if (like) {
    w.dialogs = like->dialogs;
    if (like->isMaximized()) {
      w.showMaximized();
    } else {
      w.resize(like->size());
      w.move(like->pos() + QPoint(kCascade, kCascade));
      w.show();
    }
  }
  return w;
}

MainWindow* Windows::Holding(const QString& file, const MainWindow* except) const
{
  const QString wanted = SameFile(file);
  for (const auto& set : sets) {
    if (&set->window == except || !set->window.isVisible())
      continue;
    for (const std::string* held : {&set->doc.fileName(), &set->doc.openedFrom()})
      if (!held->empty() && SameFile(Shown(*held)) == wanted)
        return &set->window;
  }
  return nullptr;
}

bool Windows::Raise(const QString& file, const MainWindow* except) const
{
  MainWindow* holder = Holding(file, except);
  if (!holder)
    return false;
  if (holder->isMinimized())
    holder->showNormal();
  holder->raise();
  holder->activateWindow();
  return true;
}

void Windows::CloseAll(MainWindow& from)
{
  std::vector<MainWindow*> order = List();
  std::stable_partition(order.begin(), order.end(), [&from](const MainWindow* w) { return w == &from; });
  for (MainWindow* w : order) {
    if (!w->isVisible())
      continue;
    // The question names this window's file; it stands in front while asked.
    w->raise();
    w->activateWindow();
    if (!w->close())
      return;
  }
}

void Windows::Closed(MainWindow& window)
{
  // Not now: the window is still inside its close event (and perhaps its menu's handler).
  QMetaObject::invokeMethod(
      this,
      [this, &window] {
        std::erase_if(sets, [&window](const std::unique_ptr<Set>& s) { return &s->window == &window; });
      },
      Qt::QueuedConnection);
}

std::vector<MainWindow*> Windows::List() const
{
  std::vector<MainWindow*> list;
  for (const auto& set : sets)
    list.push_back(&set->window);
  return list;
}
