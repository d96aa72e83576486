/*
 * Sets or clears the pinned flag of each selected vertex from two menu items that share one
 * handler. The flag lives in a vertex's optional data, so unpinning also drops data that has
 * become empty. Changed greys the items out with an empty selection, and the handler checks for
 * that again.
 */
#include "ui/PinItems.h"

#include <QAction>
#include <QMenu>

#include "editor/Outcome.h"
#include "paint/Scene.h"

PinItems::PinItems(WindowHost& host, QMenu& menu) : QObject(&host.Owner()), host(host)
{
  pin = AddStepItem(menu, host, "pinAction", "Pin", "Pin", [this] { PinClick(true, "Pin"); });
  unpin = AddStepItem(menu, host, "unpinAction", "Unpin", "Unpin", [this] { PinClick(false, "Unpin"); });
  Changed();
}

void PinItems::Changed()
{
  const bool any = !host.graph().selection.empty();
  pin->setEnabled(any);
  unpin->setEnabled(any);
}

void PinItems::PinClick(bool pinned, const char* step)
{
  Graph& g = host.graph();
  if (g.selection.empty())
    return;
  for (int32_t i : g.selection) {
    Vertex& v = *g.vertices.Get(i);
    if (pinned) {
      // Unpinning, by contrast, first looks at Data, which may be null, so a vertex that is not
      // pinned is not touched.
      v.EditData().pinned = true;
    } else if (const VertexData* d = v.Data(); d && d->pinned) {
      // No data left behind that holds nothing.
      VertexData& data = v.EditData();
      data.pinned = false;
      if (data.empty())
        v.ClearData();
    }
  }
  // Counts the whole selection, vertices already in the wanted state included: 5 selected, 2 of
  // them pinned before, reports 5.
  host.ShowResult(ArrangeOutcome(step, static_cast<int64_t>(g.selection.size())));
  host.scene().Draw();
}
