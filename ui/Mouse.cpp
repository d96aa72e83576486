// The drawing area's events, handed to the tool of the current mode.
#include "LabelEditor.h"
#include "MainWindow.h"
#include "Panels.h"
#include "WindowFeatures.h"

Tool* MainWindow::CurrentTool()
{
  return doc.tools().For(static_cast<Mode>(modeSwitch->ItemIndex()));
}

void MainWindow::onPress(Button button, Modifiers shift, int32_t x, int32_t y)
{
  const bool select = static_cast<Mode>(modeSwitch->ItemIndex()) == Mode::Select;
  const ElementRef hit = select ? ElementUnder(x, y) : ElementRef{};
  if (Tool* tool = CurrentTool())
    tool->Press(doc.graph(), doc.scene(), button, shift, x, y);
  if (!select)
    return;
  // An edge pressed on shows its attributes; a double click edits the label of what it hit.
  features->Pick(hit.kind == ElementKind::Edge ? hit : ElementRef{});
  if (button == Button::Left && shift.Has(Modifier::Double))
    labelEditor->Open(hit);
}

void MainWindow::onMove(Modifiers shift, int32_t x, int32_t y)
{
  if (Tool* tool = CurrentTool())
    tool->Move(doc.graph(), doc.scene(), shift, x, y);
}

void MainWindow::onRelease()
{
  if (Tool* tool = CurrentTool())
    tool->Release(doc.graph(), doc.scene());
}
