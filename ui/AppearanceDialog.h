// The appearance dialog: edits the graph's settings in place, with a vertex and
// an edge preview.
#pragma once

#include <QWidget>
#include <cstdint>

#include "render/Picture.h"

class QCheckBox;
class QLabel;
class QPushButton;
class Document;
class Graph;
class IntEdit;
class RadioGroup;
class WindowHost;

// A fixed-size picture painted with our canvas and shown unscaled.
class Preview : public QWidget {
public:
  Preview(int w, int h, QWidget* parent);
  Picture picture;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class AppearanceDialog : public QWidget {
public:
  // Made hidden, staying above the host's window. The settings edited are
  // those of the document's graph; the colour dialog is the host's.
  AppearanceDialog(Document& doc, WindowHost& host);

protected:
  void showEvent(QShowEvent* event) override;

private:
  Document& doc;
  WindowHost& host;

  QWidget* vertexColumn;
  RadioGroup* vertexKinds;
  Preview* vertexPreview;
  QPushButton* innerButton;
  QPushButton* outerButton;
  QLabel* contourLabel;
  IntEdit* contourWidth;
  RadioGroup* edgeKinds;
  Preview* edgePreview;
  QPushButton* edgeColorButton;
  QLabel* edgeWidthLabel;
  IntEdit* edgeWidth;
  QPushButton* applyButton;
  QWidget* labelColumn;
  QCheckBox* vertexLabels;
  QLabel* fontSizeLabel;
  IntEdit* fontSize;
  QCheckBox* edgeLabels;

  // The colour last confirmed in the picker; black until then.
  int32_t lastColor = 0;

  Graph& graph() const;
  void onShow();
  void onKindChanged();
  void onInner();
  void onOuter();
  void onEdgeColor();
  void onApply();
  void onContourWidth();
  void onEdgeWidth();
  void onFontSize();
  void onVertexLabels();
  void onEdgeLabels();
  void Clear();
  void Draw();
  // Runs the colour dialog; on confirmation stores the colour in *target and repaints.
  void PickInto(int32_t* target);
};
