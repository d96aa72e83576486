// The three windows of the program, shown offscreen, with their dialogs answered
// by the test and mouse input sent to the real drawing area.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

#include "TempSettings.h"
#include "Widgets.h"
#include "base/Errors.h"
#include "editor/Document.h"
#include "ui/AppearanceDialog.h"
#include "ui/DrawingArea.h"
#include "ui/GeneratorPanel.h"
#include "ui/MainWindow.h"
#include "ui/Panels.h"

class UiTest : public ::testing::Test {
protected:
  UiTest();

  TempSettings settings;  // before the windows, which read them
  Document doc;
  MainWindow w{doc};
  AppearanceDialog config{doc, w};
  GeneratorPanel algo{doc, w};

  // Messages the program showed, in order.
  std::vector<QString> errors;
  // Answers to the coming file dialogs: a name, or nullopt for Cancel.
  std::deque<std::optional<QString>> answers;
  // The names the file dialogs proposed, in order.
  std::vector<QString> proposals;
  // Answers to the coming "Save changes" questions; Discard when none is left.
  std::deque<SaveChoice> choices;
  // The questions asked ("Save changes to "net.csv"?", the replacing of a file,
  // which is answered Yes), in order.
  std::vector<QString> questions;
  QTemporaryDir dir;

  Graph& g() { return doc.graph(); }
  Scene& scene() { return doc.scene(); }
  QString Path(const QString& name) const { return dir.filePath(name); }

  void Press(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {});
  void Move(QPoint p, Qt::KeyboardModifiers m = {});
  void Release(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {});
  void Click(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {});
  // Checks a mode as the user does, by clicking its radio button.
  void SetMode(int mode);
  // Adds vertices by left clicks in Vertices mode.
  void Place(const std::vector<QPoint>& pts);

  // The picture's pixel, as opaque RGB.
  QRgb Pixel(int x, int y);
  static QRgb Rgb(int32_t bgr);
  std::vector<std::pair<double, double>> Positions();

private:
  void Send(QEvent::Type type, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m);
  Qt::MouseButtons held;
};
