/*
 * Shows and edits the attributes of one subject: the single selected vertex, else the picked edge,
 * else the graph. Update works out the subject and refills the table only when subject, heading or
 * attributes differ from what was last shown. Edits in a cell and in the key and value fields meet
 * in Set, which changes the graph under the host's guard and then forces a refill. Two flags keep
 * table and graph from chasing each other: filling mutes the table's signals during a refill,
 * changing holds refills back while the table reports an edit.
 */
#include "ui/AttributeFields.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/AttributeEdit.h"
#include "model/Graph.h"
#include "paint/Scene.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Heading(const Graph& g, ElementRef ref)
{
  switch (ref.kind) {
  case ElementKind::Vertex:
    return "Vertex " + LabelOf(g, ref).str();
  case ElementKind::Edge: {
    const auto k = static_cast<size_t>(ref.index);
    // An end that is no valid vertex index is written as "?", so a heading can look like "Edge 5
    // (A – ?)". The edge's own index is not checked here; Subject hands on a picked edge only
    // after testing its range.
    const auto end = [&](int32_t v) {
      return v >= 0 && v < g.vertices.size() ? g.vertices.vertices[static_cast<size_t>(v)]->label.str()
                                             : std::string("?");
    };
    return "Edge " + LabelOf(g, ref).str() + " (" + end(g.edges.sources[k]) + " \u2013 " + end(g.edges.targets[k]) +
           ")";
  }
  case ElementKind::None:
    break;
  }
  return "Graph";
}

}  // namespace

AttributeFields::AttributeFields(QWidget* parent, WindowHost& h) : QGroupBox("Attributes", parent), host(h)
{
  setObjectName("attributesGroup");
  auto* column = new QVBoxLayout(this);
  title = new QLabel(this);
  title->setObjectName("attributesTitle");
  title->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(title);
  table = new QTableWidget(0, 2, this);
  table->setObjectName("attributeTable");
  table->setHorizontalHeaderLabels({"Key", "Value"});
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setToolTip("Double-click a value to change it");
  // Qt's own part of the table; with no row header it is never seen.
  table->setCornerButtonEnabled(false);
  for (QAbstractButton* corner : table->findChildren<QAbstractButton*>())
    corner->setObjectName("qt_table_corner");
  column->addWidget(table);
  auto* row = new QHBoxLayout;
  key = new QLineEdit(this);
  key->setObjectName("attributeKey");
  key->setPlaceholderText("key");
  key->setToolTip("The key to give a value, new or already there");
  value = new QLineEdit(this);
  value->setObjectName("attributeValue");
  value->setPlaceholderText("value");
  value->setToolTip("The key's value: a number or any text (Enter sets it)");
  setButton = new QPushButton("Set", this);
  setButton->setObjectName("attributeSet");
  setButton->setToolTip("Give the key this value: added when new, changed when there");
  removeButton = new QPushButton("Remove", this);
  removeButton->setObjectName("attributeRemove");
  removeButton->setToolTip("Remove the key chosen in the table");
  row->addWidget(key);
  row->addWidget(value);
  row->addWidget(setButton);
  row->addWidget(removeButton);
  column->addLayout(row);
  connect(table, &QTableWidget::itemChanged, this, &AttributeFields::Changed);
  // Remove works on the chosen row, so it is enabled only while there is one. Fill sets the state
  // again itself after changing the rows.
  connect(table, &QTableWidget::itemSelectionChanged, this,
          [this] { removeButton->setEnabled(!table->selectedItems().isEmpty()); });
  connect(setButton, &QPushButton::clicked, this, &AttributeFields::SetTyped);
  connect(value, &QLineEdit::returnPressed, this, &AttributeFields::SetTyped);
  connect(removeButton, &QPushButton::clicked, this, &AttributeFields::RemoveChosen);
  removeButton->setEnabled(false);
}

// Remembers the edge's index together with both its ends, since an index alone may mean another
// edge after a deletion. Anything but an existing edge clears the pick. The table is not touched
// until Update runs.
void AttributeFields::Pick(ElementRef ref)
{
  const Graph& g = host.graph();
  edge = edgeSource = edgeTarget = -1;
  if (ref.kind != ElementKind::Edge || !Exists(g, ref))
    return;
  edge = ref.index;
  edgeSource = g.edges.sources[static_cast<size_t>(edge)];
  edgeTarget = g.edges.targets[static_cast<size_t>(edge)];
}

ElementRef AttributeFields::Subject() const
{
  const Graph& g = host.graph();
  // One selected vertex wins over a picked edge. With two or more selected, the edge is passed
  // over too and the graph itself is the subject.
  if (g.selection.size() == 1)
    return {ElementKind::Vertex, g.selection.front()};
  // The pick counts only while the index still has the same ends. If edge 3 ran from 0 to 2 and
  // after a deletion edge 3 runs from 5 to 1, the test fails and the graph is shown instead.
  if (g.selection.empty() && edge >= 0 && edge < g.edges.size() &&
      g.edges.sources[static_cast<size_t>(edge)] == edgeSource &&
      g.edges.targets[static_cast<size_t>(edge)] == edgeTarget)
    return {ElementKind::Edge, edge};
  return {};
}

void AttributeFields::Update()
{
  // Not while the table reports an edit: its items stay until the report is done.
  if (changing)
    return;
  const Graph& g = host.graph();
  const ElementRef subject = Subject();
  const Attributes* now = AttributesOf(g, subject);
  // Stands in when the subject has no attribute list, so the comparison and Fill need no null
  // case. It must live as long as the reference below.
  const Attributes none;
  const Attributes& attributes = now ? *now : none;
  const std::string heading = Heading(g, subject);
  if (subject == shown && heading == shownTitle && attributes == shownAttributes)
    return;
  Fill(subject, heading, attributes);
}

void AttributeFields::Fill(ElementRef subject, const std::string& heading, const Attributes& attributes)
{
  // Setting items makes the table emit itemChanged, which would reach Changed and write the values
  // just read back into the graph.
  filling = true;
  title->setText(Q(heading));
  table->setRowCount(static_cast<int>(attributes.items.size()));
  for (int r = 0; r < static_cast<int>(attributes.items.size()); ++r) {
    const Attribute& a = attributes.items[static_cast<size_t>(r)];
    auto* k = new QTableWidgetItem(Q(a.key));
    // Keys are read-only in the table, because Changed looks up the attribute by the key in the
    // same row.
    k->setFlags(k->flags() & ~Qt::ItemIsEditable);
    table->setItem(r, 0, k);
    table->setItem(r, 1, new QTableWidgetItem(Q(a.value)));
  }
  // Records what the table now holds, for Update to compare with next time.
  shown = subject;
  shownTitle = heading;
  shownAttributes = attributes;
  filling = false;
  removeButton->setEnabled(!table->selectedItems().isEmpty());
}

void AttributeFields::Changed(QTableWidgetItem* item)
{
  if (filling || item->column() != 1)
    return;
  const QTableWidgetItem* k = table->item(item->row(), 0);
  if (!k)
    return;
  // Set ends in Refill, and with this flag up Update returns at once. Otherwise Fill would
  // replace, and so delete, the item whose signal is still being delivered.
  changing = true;
  Set(k->text().toStdString(), item->text().toStdString());
  changing = false;
  // The refill held back above runs from the event loop, once the table has finished with the
  // item. It also puts the old text back after a refused value.
  QMetaObject::invokeMethod(
      this, [this] { Refill(); }, Qt::QueuedConnection);
}

void AttributeFields::Refill()
{
  // Subject cannot return a vertex of index -2, so the comparison in Update fails and the table is
  // filled even if the attributes did not change.
  shown = {ElementKind::Vertex, -2};
  Update();
}

void AttributeFields::SetTyped()
{
  const std::string k = key->text().toStdString();
  Set(k, value->text().toStdString());
  // Looked up again after Set, which may have changed the attributes. If a new key was refused it
  // is not found, and the typed text stays for correcting.
  const Attributes* now = AttributesOf(host.graph(), Subject());
  if (now && now->Find(k)) {
    key->clear();
    value->clear();
  }
}

void AttributeFields::Set(const std::string& k, const std::string& text)
{
  const ElementRef subject = Subject();
  const Attributes* now = AttributesOf(host.graph(), subject);
  // The step's name must be chosen before the edit; afterwards the key would be found in both
  // cases.
  const char* step = now && now->Find(k) ? "Change Attribute" : "Add Attribute";
  host.Guard(
      [this, subject, k, text] {
        SetAttribute(host.graph(), subject, k, text);
        host.scene().Draw();
      },
      step);
  // A refused value leaves the table as the attributes are.
  Refill();
}

void AttributeFields::RemoveChosen()
{
  const QList<QTableWidgetItem*> chosen = table->selectedItems();
  if (chosen.isEmpty())
    return;
  // A chosen row yields an item for each of its cells, all in one row, so the first is enough to
  // find the key in column 0.
  const QTableWidgetItem* k = table->item(chosen.front()->row(), 0);
  if (!k)
    return;
  const ElementRef subject = Subject();
  // The key is copied out of its item, so the handler does not depend on the table's items. The
  // row itself goes when Update next finds the attributes changed.
  const std::string name = k->text().toStdString();
  host.Guard(
      [this, subject, name] {
        RemoveAttribute(host.graph(), subject, name);
        host.scene().Draw();
      },
      "Remove Attribute");
}
