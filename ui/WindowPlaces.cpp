/*
 * Restores, tracks and saves window positions by filtering the tool windows' show and hide events.
 * Add must come before ShowAll, which walks the added tools; showing one then triggers the filter,
 * which moves it to its remembered place or to FirstPlace.
 */
#include "ui/WindowPlaces.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace {

QString Group(const QString& key) { return QStringLiteral("windows/") + key; }

QRect Available(const QWidget& w)
{
  const QScreen* s = w.screen();
  return s ? s->availableGeometry() : QRect();
}

}  // namespace

WindowPlaces::WindowPlaces(QMainWindow& main, QWidget& area) : QObject(&main), main(main), area(area) {}

void WindowPlaces::Add(QWidget& tool, const QString& key)
{
  Tool t{&tool, key, std::nullopt};
  QSettings settings;
  const QVariant pos = settings.value(Group(key) + "/pos");
  // A place off every screen (a screen since unplugged) is no place.
  if (pos.isValid() && Available(tool).intersects(QRect(pos.toPoint(), tool.size())))
    t.place = pos.toPoint();
  tools.push_back(t);
  tool.installEventFilter(this);
}

void WindowPlaces::ShowAll()
{
  QSettings settings;
  // With nothing stored the byte array is empty and restoreGeometry returns false. The main window
  // is shown before the tools because FirstPlace measures from the area's position on the screen.
  if (main.restoreGeometry(settings.value("windows/main/geometry").toByteArray()))
    main.show();
  else
    main.showMaximized();
  for (const Tool& t : tools)
    if (settings.value(Group(t.key) + "/visible").toBool())
      t.window->show();
}

void WindowPlaces::Save() const
{
  QSettings settings;
  settings.setValue("windows/main/geometry", main.saveGeometry());
  for (const Tool& t : tools) {
    settings.setValue(Group(t.key) + "/visible", t.window->isVisible());
    // A hidden tool saves the place noted when it was hidden or loaded; one without a place writes
    // no position.
    const std::optional<QPoint> at = t.window->isVisible() ? t.window->pos() : t.place;
    if (at)
      settings.setValue(Group(t.key) + "/pos", *at);
  }
}

QPoint WindowPlaces::FirstPlace(const QWidget& tool) const
{
  const QRect a(area.mapToGlobal(QPoint(0, 0)), area.size());
  const QRect screen = Available(main);
  const QSize size = tool.frameGeometry().size();
  // right() is the last pixel inside, hence the + 1. For an area from 0 to 999, a screen ending at
  // 1199 and a tool 300 wide, 1000 + 300 passes 1200, so x becomes 700; a tool already standing
  // there moves it to 400.
  int x = a.right() + 1;
  if (screen.isValid() && x + size.width() > screen.right() + 1)
    x = std::max(a.left(), a.right() + 1 - size.width());
  // Inside the area, to the left of the tool windows already standing there.
  for (const Tool& t : tools) {
    const QRect other = t.window->frameGeometry();
    if (t.window != &tool && t.window->isVisible() && other.intersects(QRect(QPoint(x, a.top()), size)) &&
        other.left() - size.width() >= a.left())
      x = other.left() - size.width();
  }
  return {x, a.top()};
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
  const auto it = std::find_if(tools.begin(), tools.end(), [&](const Tool& t) { return t.window == watched; });
  if (it != tools.end()) {
    if (event->type() == QEvent::Show)
      it->window->move(it->place ? *it->place : FirstPlace(*it->window));
    else if (event->type() == QEvent::Hide)
      it->place = it->window->pos();
  }
  return QObject::eventFilter(watched, event);
}
