/*
 * Builds the Help menu and what its items open. The shortcut list comes from walking the window's
 * live actions, the guide is cut out of the README resource as Markdown, and the About text joins
 * the version with the libraries' names. The two windows are made on first use and kept in
 * members, so later calls show the same ones again; only the shortcut table is refilled.
 */
#include "ui/HelpMenu.h"

#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>

#include "formats/FormatLibraries.h"
#include "render/LibraryVersions.h"
#include "ui/Dialogs.h"

#ifndef NODWRIGHT_VERSION
// Has to be a string literal: AboutText joins it to its neighbours at compile time.
#define NODWRIGHT_VERSION "unknown"
#endif

namespace {

// What a menu shows of an action: its caption without the keys after a tab
// or the mnemonic's marker.
QString Caption(const QAction& a)
{
  // A doubled "&&" means a real ampersand, so it is parked as 0x1F while single markers are
  // removed. "Save && E&xit\tAlt+X" loses the tab part, then becomes "Save & Exit".
  QString c = a.text().section('\t', 0, 0);
  c.replace("&&", QChar(0x1F)).remove('&').replace(QChar(0x1F), "&");
  return c;
}

QString Keys(const QAction& a)
{
  QStringList names;
  for (const QKeySequence& k : a.shortcuts())
    names << k.toString(QKeySequence::NativeText);
  return names.join(", ");
}

// The section of the README from its "## User guide" heading to the next
// heading of that level.
QString GuideOf(const QString& readme)
{
  // The leading newline ties the match to a line start; a heading on the very first line is not
  // found, and the whole README is returned.
  const qsizetype from = readme.indexOf("\n## User guide");
  if (from < 0)
    return readme;
  // Starting at from + 1 skips this heading's own newline, and "\n### " does not match. With from
  // 100 and to 500, mid(101, 399) stops just before the next heading's newline; a length of -1
  // takes the rest.
  const qsizetype to = readme.indexOf("\n## ", from + 1);
  return readme.mid(from + 1, to < 0 ? -1 : to - from - 1);
}

QDialog* ToolWindow(QMainWindow& owner, const char* name, const QString& title, QWidget* content)
{
  // The owner deletes the dialog and the dialog its content, so callers keep plain pointers.
  auto* d = new QDialog(&owner);
  d->setObjectName(name);
  d->setWindowTitle(title);
  auto* column = new QVBoxLayout(d);
  column->addWidget(content);
  content->setParent(d);
  return d;
}

}  // namespace

std::vector<ShortcutRow> ShortcutRows(QMainWindow& window)
{
  std::vector<ShortcutRow> rows;
  // A std::function, because the lambda calls itself for submenus. The path grows with each level,
  // and a submenu's own key gets its row before those of its children.
  std::function<void(const QList<QAction*>&, const QString&)> walk = [&](const QList<QAction*>& actions,
                                                                         const QString& path) {
    for (QAction* a : actions) {
      if (a->isSeparator())
        continue;
      const QString command = path.isEmpty() ? Caption(*a) : path + " \u2192 " + Caption(*a);
      if (!a->shortcuts().isEmpty())
        rows.push_back({command, Keys(*a)});
      if (a->menu())
        walk(a->menu()->actions(), command);
    }
  };
  walk(window.menuBar()->actions(), {});
  walk(window.actions(), {});
  return rows;
}

QString AboutText()
{
  QStringList libraries{QString("Qt ") + qVersion()};
  std::vector<Library> all = DrawingLibraries();
  for (Library& l : FormatLibraries())
    all.push_back(std::move(l));
  for (const Library& l : all)
    libraries << QString::fromStdString(l.name + " " + l.version);
  return QString("Nodwright " NODWRIGHT_VERSION "\n\n"
                 "Draws and edits simple undirected graphs.\n\n"
                 "Libraries: ") +
         libraries.join(", ") + "\n\nLicence: no licence has been granted yet; all rights are reserved by the authors.";
}

HelpMenu::HelpMenu(QMainWindow& w, Dialogs& d) : QObject(&w), window(w), dialogs(d)
{
  QMenu* menu = window.menuBar()->addMenu("Help");
  menu->setObjectName("helpMenu");
  // The connection captures f by value, since it outlives this local lambda; the action is
  // returned so that a key can be added.
  const auto item = [this, menu](const char* name, const char* caption, void (HelpMenu::*f)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    return a;
  };
  item("shortcutsAction", "Keyboard Shortcuts", &HelpMenu::ShowShortcuts);
  item("guideAction", "User Guide", &HelpMenu::ShowGuide)->setShortcut(Qt::Key_F1);
  item("aboutAction", "About Nodwright", &HelpMenu::ShowAbout);
}

void HelpMenu::ShowShortcuts()
{
  if (!shortcuts) {
    table = new QTableWidget(0, 2);
    table->setObjectName("shortcutsTable");
    table->setHorizontalHeaderLabels({"Command", "Keys"});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    shortcuts = ToolWindow(window, "shortcutsWindow", "Keyboard Shortcuts", table);
    shortcuts->resize(520, 600);
  }
  // Read anew each time: the actions are what the window answers to now.
  const std::vector<ShortcutRow> rows = ShortcutRows(window);
  // Drops rows left from a longer list; setItem below deletes the item it replaces.
  table->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    table->setItem(static_cast<int>(r), 0, new QTableWidgetItem(rows[r].command));
    table->setItem(static_cast<int>(r), 1, new QTableWidgetItem(rows[r].keys));
  }
  table->resizeColumnToContents(0);
  shortcuts->show();
  shortcuts->raise();
}

void HelpMenu::ShowGuide()
{
  if (!guide) {
    // On failure guide stays null, so the next call tries again.
    QFile readme(":/README.md");
    if (!readme.open(QIODevice::ReadOnly)) {
      dialogs.ShowError(&window, "The user guide is not available.");
      return;
    }
    auto* text = new QTextBrowser;
    text->setObjectName("guideText");
    text->setOpenExternalLinks(true);
    text->setMarkdown(GuideOf(QString::fromUtf8(readme.readAll())));
    guide = ToolWindow(window, "guideWindow", "User Guide", text);
    guide->resize(760, 700);
  }
  guide->show();
  guide->raise();
}

void HelpMenu::ShowAbout() { dialogs.ShowInformation(&window, AboutText()); }
