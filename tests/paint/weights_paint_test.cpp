// Show Weights: an edge's weight is drawn where its label goes, by the full and
// the cached painter alike, and a changed weight is painted at once.
#include <gtest/gtest.h>

#include "Screen.h"
#include "model/AttributeEdit.h"
#include "model/Labels.h"

namespace {

// Checks how edge weights and labels choose the text at an edge, first through the label functions
// alone and then through pixels. Each test fills its graphs with the same small path, sets the two
// display flags and compares results. The painting tests draw separate screens, each with its own
// graph, so that a picture can be held against one made another way.
constexpr int32_t W = 480, H = 360;

// Four vertices in a path, edge 1 without a weight.
void Build(Graph& g)
{
  for (const auto& [x, y] :
       {std::pair(60.0, 60.0), std::pair(300.0, 80.0), std::pair(260.0, 300.0), std::pair(420.0, 200.0)})
    g.AddVertex(x, y);
  for (int32_t k = 0; k < 3; ++k)
    g.AddEdge(*g.vertices.Get(k), *g.vertices.Get(k + 1));
  // Edges are numbered in the order they were added, so 0 joins the first two vertices and 2 the
  // last two.
  SetAttribute(g, {ElementKind::Edge, 0}, "weight", "2.5");
  SetAttribute(g, {ElementKind::Edge, 2}, "weight", "17");
}

}  // namespace

TEST(ShowWeights, TheTextAtAnEdgeIsItsWeightItsLabelOrNothing)
{
  struct Case {
    bool weights, labels;
    std::vector<std::string> texts;
  };
  // A weight wins over a label, and a missing weight falls back to the label only if labels are
  // on. With both flags off the texts are still the labels; ShowsEdgeLabels is what then reports
  // false.
  const Case cases[] = {
      {false, false, {"E0", "E1", "E2"}},  // as painted when labels are on
      {false, true, {"E0", "E1", "E2"}},
      {true, false, {"2.5", "", "17"}},
      {true, true, {"2.5", "E1", "17"}},
  };
  for (const Case& c : cases) {
    Graph g;
    Build(g);
    g.appearance.showWeights = c.weights;
    g.appearance.showEdgeLabels = c.labels;
    const std::vector<Label> texts(c.texts.begin(), c.texts.end());
    EXPECT_EQ(ShownEdgeLabels(g), texts) << c.weights << c.labels;
    EXPECT_EQ(ShowsEdgeLabels(g.appearance), c.weights || c.labels);
    for (int32_t k = 0; k < 3; ++k)
      EXPECT_EQ(ShownEdgeLabel(g, k), c.texts[static_cast<size_t>(k)]);
    EXPECT_TRUE(SameShownEdgeLabels(g, texts));
  }
}

TEST(ShowWeights, AWeightPaintsAsALabelOfTheSameTextWould)
{
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "cached");
    Screen weights(W, H, full), labels(W, H, full);
    Build(weights.g);
    Build(labels.g);
    weights.g.appearance.showWeights = true;
    labels.g.appearance.showEdgeLabels = true;
    // The middle text is empty because edge 1 has no weight and the first screen has labels off.
    labels.g.edges.labels = {"2.5", "", "17"};
    weights.scene.Draw();
    labels.scene.Draw();
    EXPECT_EQ(Compare(weights.img, labels.img).pixels, 0);
    // A picture without them differs: the weights are really drawn.
    Screen plain(W, H, full);
    Build(plain.g);
    plain.scene.Draw();
    EXPECT_GT(Compare(weights.img, plain.img).pixels, 0);
  }
}

TEST(ShowWeights, TheCachedPainterFollowsEveryChangeOfWeightOrSetting)
{
  // Both screens live through all the steps, so the cached one must update its earlier picture.
  Screen full(W, H, true), cached(W, H, false);
  const std::vector<std::pair<const char*, std::function<void(Graph&)>>> steps = {
      {"build", [](Graph& g) { Build(g); }},
      {"show weights", [](Graph& g) { g.appearance.showWeights = true; }},
      {"change a weight",
       [](Graph& g) {
         SetAttribute(g, {ElementKind::Edge, 2}, "weight", "1234.5");
       }},
      {"weigh the last edge",
       [](Graph& g) {
         SetAttribute(g, {ElementKind::Edge, 1}, "weight", "8");
       }},
      {"remove a weight",
       [](Graph& g) {
         // Edge 0 now shows nothing, then "E0" once the next step turns labels on.
         RemoveAttribute(g, {ElementKind::Edge, 0}, "weight");
       }},
      {"labels too", [](Graph& g) { g.appearance.showEdgeLabels = true; }},
      {"hide weights", [](Graph& g) { g.appearance.showWeights = false; }},
      {"weights again", [](Graph& g) { g.appearance.showWeights = true; }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    for (Screen* s : {&full, &cached}) {
      step(s->g);
      // Drawing after each step keeps changes from merging into one repaint.
      s->scene.Draw();
    }
    const FrameDiff d = Compare(full.img, cached.img);
    EXPECT_LE(d.max, 1) << d.pixels << " pixels differ, the most at (" << d.x << ", " << d.y << ")";
  }
}
