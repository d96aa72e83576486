// The Help menu: "Keyboard Shortcuts" (a window listing the keys of every
// action of the main window, read from the actions themselves each time it
// is shown), "User Guide" (the README's guide) and "About Nodwright".
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <vector>

class QMainWindow;
class QTableWidget;
struct Dialogs;

// A command that answers to keys: where it is ("Project → Open", or the
// caption alone for a key of the window) and its keys ("F3, Ctrl+O").
struct ShortcutRow {
  QString command;
  QString keys;
};
// Every action of the window's menus, their submenus and the window itself
// that has a key, in menu order.
std::vector<ShortcutRow> ShortcutRows(QMainWindow& window);

// The text of the About box: the version, the libraries and the licence.
QString AboutText();

class HelpMenu : public QObject {
  Q_OBJECT
public:
  HelpMenu(QMainWindow& window, Dialogs& dialogs);

  void ShowShortcuts();
  void ShowGuide();
  void ShowAbout();

private:
  QMainWindow& window;
  Dialogs& dialogs;
  QDialog* shortcuts = nullptr;
  QTableWidget* table = nullptr;
  QDialog* guide = nullptr;
};
