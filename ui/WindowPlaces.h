// Where the windows are: the main window's geometry and each tool window's
// position and visibility, kept in the platform's settings across runs. A tool
// window keeps the place the user gave it when hidden and shown again; the
// first time it is shown beside the drawing area, below the menu.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class QMainWindow;
class QWidget;

class WindowPlaces : public QObject {
  Q_OBJECT
public:
  // area is the main window's drawing area, which the tool windows stand beside.
  WindowPlaces(QMainWindow& main, QWidget& area);

  // Follows the tool window, known in the settings by key.
  void Add(QWidget& tool, const QString& key);

  // Shows the main window as it was last (maximised the first time), then
  // the tool windows that were shown.
  void ShowAll();
  // Writes every window's place and visibility to the settings.
  void Save() const;

  // Where a tool window goes when nobody has placed it: at the top of the
  // drawing area, beside it on the right where the screen has room, inside
  // its right edge (left of the tool windows shown there) where it has not;
  // never above the drawing area.
  QPoint FirstPlace(const QWidget& tool) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Tool {
    QWidget* window;
    QString key;
    std::optional<QPoint> place;  // where it last was, or where the settings put it
  };

  QMainWindow& main;
  QWidget& area;
  std::vector<Tool> tools;
};
