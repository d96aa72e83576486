// The appearance dialog "Configuration"; its controls come later.
#pragma once

#include <QWidget>

class TNodwrightMain;

class TConfigForm : public QWidget {
  Q_OBJECT
public:
  // Made hidden, staying above main; registers itself as main.ConfigForm.
  explicit TConfigForm(TNodwrightMain& main);

  TNodwrightMain& Main;
};
