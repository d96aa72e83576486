#include "ConfigUnit.h"

#include "GraphS.h"

TConfigForm::TConfigForm(TNodwrightMain& main) : QWidget(&main, Qt::Tool), Main(main)
{
  setObjectName("ConfigForm");
  setWindowTitle("Configuration");
  resize(508, 553);
  Main.ConfigForm = this;
}
