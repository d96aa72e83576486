// The drawing area's events, handed to the tool of the current mode.
#include "MainWindow.h"
#include "Panels.h"

Tool* MainWindow::CurrentTool()
{
  return doc.tools().For(static_cast<Mode>(modeSwitch->ItemIndex()));
}

void MainWindow::onPress(MouseButton button, ShiftState shift, int32_t x, int32_t y)
{
  if (Tool* tool = CurrentTool())
    tool->Press(doc.graph(), doc.scene(), button, shift, x, y);
  // A double click in Select mode edits the label of what it hit.
  if (button == MouseButton::mbLeft && (shift & ssDouble) && static_cast<Mode>(modeSwitch->ItemIndex()) == Mode::Select)
    EditLabelAt(x, y);
}

void MainWindow::onMove(ShiftState shift, int32_t x, int32_t y)
{
  if (Tool* tool = CurrentTool())
    tool->Move(doc.graph(), doc.scene(), shift, x, y);
}

void MainWindow::onRelease()
{
  if (Tool* tool = CurrentTool())
    tool->Release(doc.graph(), doc.scene());
}
