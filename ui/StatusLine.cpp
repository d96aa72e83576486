/*
 * Builds three labels inside a status bar and fills them from the graph, the mode and a result
 * text. The bar is the labels' parent and deletes them, so this object must not be used after the
 * bar is gone.
 */
#include "ui/StatusLine.h"

#include <QLabel>
#include <QStatusBar>

#include "editor/StatusText.h"
#include "model/Graph.h"

StatusLine::StatusLine(QStatusBar& bar) : counts(new QLabel(&bar)), hint(new QLabel(&bar)), result(new QLabel(&bar))
{
  counts->setObjectName("statusCounts");
  hint->setObjectName("statusHint");
  result->setObjectName("statusResult");
  // The hint takes what room is left; the counts and the result keep theirs.
  bar.addWidget(counts);
  bar.addWidget(hint, 1);
  bar.addPermanentWidget(result);
}

void StatusLine::Show(const Graph& g, Mode mode)
{
  counts->setText(
      QString::fromStdString(CountsText(g.vertices.size(), g.edges.size(), static_cast<int64_t>(g.selection.size()))));
  hint->setText(ModeHint(mode));
}

void StatusLine::ShowResult(const QString& text) { result->setText(text); }
