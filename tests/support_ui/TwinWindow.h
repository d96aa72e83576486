// One of two main windows that get the same events, one of them painting in
// full: with its appearance dialog, its error messages kept and its own fixed
// draws, so that the two can be compared after every event.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <cstdint>
#include <vector>

#include "Widgets.h"
#include "editor/Document.h"
#include "model/Random.h"
#include "ui/AppearanceDialog.h"
#include "ui/MainWindow.h"

struct TwinWindow {
  Document doc;
  MainWindow w{doc};
  AppearanceDialog config{doc, w};
  Random rnd;
  std::vector<QString> errors;
  Qt::MouseButtons held;

  // full: paints every element anew; left: where the window stands, beside its twin.
  TwinWindow(bool full, int left, uint64_t seed) : rnd(seed)
  {
    w.dialogs.ShowError = [this](QWidget*, const QString& m) { errors.push_back(m); };
    w.resize(1100, 760);
    w.move(left, 0);
    w.show();
    QApplication::processEvents();
    doc.scene().fullRepaint = full;
    doc.UseRandom(&rnd);
  }

  // A mouse event at p in the drawing area, with the buttons held so far.
  void Send(QEvent::Type type, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {})
  {
    const QPointF local(p);
    QMouseEvent e(type, local, AreaOf(w)->mapToGlobal(local), b, held, m);
    QApplication::sendEvent(AreaOf(w), &e);
  }
};
