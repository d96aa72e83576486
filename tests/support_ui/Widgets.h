// The windows' controls, reached by their object names as any Qt code would.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "ui/DrawingArea.h"
#include "ui/Panels.h"

// The descendant of parent of type T named name; a missing one fails the test
// at once (the exception ends it).
template <class T = QWidget>
T* Child(const QObject& parent, const QString& name)
{
  T* found = parent.findChild<T*>(name);
  if (!found) {
    const std::string what = "no " + std::string(T::staticMetaObject.className()) + " \"" + name.toStdString() + "\"";
    ADD_FAILURE() << what;
    throw std::runtime_error(what);
  }
  return found;
}

// The main window's drawing area, mode switch and menu items.
inline DrawingArea* AreaOf(const QObject& window) { return Child<DrawingArea>(window, "drawingArea"); }
inline RadioGroup* ModesOf(const QObject& window) { return Child<RadioGroup>(window, "modeSwitch"); }
inline QAction* ActionOf(const QObject& window, const QString& name) { return Child<QAction>(window, name); }
