// The main windows of the process: each with its own document, tool windows,
// history and recovery file. New Window adds one, a window that closes goes
// (the program ends with the last, as Qt ends it), and Exit closes them all.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class MainWindow;

class Windows : public QObject {
  Q_OBJECT
public:
  Windows();
  ~Windows() override;

  // A new window with an empty document. It asks with the dialogs of like
  // when given (so that a window opened from another asks as that one does)
  // and stands a little below and right of it; without like it is not shown
  // yet (ShowAsBefore shows the first window at start).
  MainWindow& Open(const MainWindow* like = nullptr);

  // The window other than except whose document is file (its own file or the
  // file of another format it was opened from); null for none.
  MainWindow* Holding(const QString& file, const MainWindow* except) const;
  // Shows the window holding file, other than except, in front: true when
  // there is one.
  bool Raise(const QString& file, const MainWindow* except) const;

  // Exit: closes from and then every other window, each asking first about
  // its changes; the first Cancel stops there, the windows still open stay.
  void CloseAll(MainWindow& from);

  // The window has closed (nothing left to ask): it goes once its event is over.
  void Closed(MainWindow& window);

  // The windows open, oldest first.
  std::vector<MainWindow*> List() const;

private:
  struct Set;
  std::vector<std::unique_ptr<Set>> sets;
};
