// Open takes over what the file's elements and graph carry, in place of what
// the window's graph carried, as one step; New starts without any of it.
#include <QTest>

#include "FeaturesFixture.h"
#include "formats/GraphFile.h"
#include "formats/Open.h"

TEST_F(Features, OpenReplacesTheGraphsDataWithTheFilesAndUndoBringsItBack)
{
  Use(Points({{10, 10}, {40, 40}}));
  w.Guard([this] {
    // The graph before must differ from the file for the checks to tell a replacement from a
    // merge: "name" is in both with different values, "only" is in this one alone and would
    // survive a merge.
    g().vertices.Get(0)->EditData().style.fillColor = 1;
    g().attributes.Set("name", AttributeType::String, "before");
    g().attributes.Set("only", AttributeType::Int, "1");
    g().namedStyles.push_back(NamedStyle{"old", {}, {}});
  });
  // Taken after the edits above, so the single Undo below has to return to the edited graph, not
  // to the bare two points.
  const std::string before = State(g());

  Graph file = Points({{100, 100}, {200, 150}, {150, 250}});
  file.edges.Add("", 0, 1);
  file.edges.Add("", 1, 2);
  file.vertices.Get(2)->EditData().pinned = true;
  file.edges.EditData(1).attributes.Set("weight", AttributeType::Double, "2.5");
  file.attributes.Set("name", AttributeType::String, "karate");
  file.namedStyles.push_back(NamedStyle{"red", VertexStyle{0x0000FF, {}, {}, {}}, {}});
  Write("net.csv", GraphFileText(file));
  // Queued before the trigger, since the file dialog's answer is needed while the action runs.
  answers.push_back(Path("net.csv"));
  Item("openAction")->trigger();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_EQ(g().attributes, file.attributes);
  EXPECT_EQ(g().namedStyles, file.namedStyles);
  EXPECT_EQ(State(g()), State(file));
  Undo();
  EXPECT_EQ(State(g()), before);
  EXPECT_EQ(g().namedStyles.size(), 1u);
}

TEST_F(Features, NewStartsWithoutTheGraphsAttributesAndNamedStyles)
{
  w.Guard([this] {
    g().AddVertex(5, 5);
    g().attributes.Set("name", AttributeType::String, "old");
    g().namedStyles.push_back(NamedStyle{"old", {}, {}});
  });
  doc.Renew();
  EXPECT_TRUE(g().attributes.empty());
  EXPECT_TRUE(g().namedStyles.empty());
  // Compares the whole text with that of an empty graph, so the vertex added at 5, 5 must be gone
  // too.
  EXPECT_EQ(GraphFileText(g()), GraphFileText(Graph()));
}
