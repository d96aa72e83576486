// The main window.
#pragma once

#include <QMainWindow>

class TNodwrightMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TNodwrightMain(QWidget* parent = nullptr);
};
