// The graph painted by Draw on an offscreen picture: colours, widths, positions
// and stacking order of every element.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>

#include "GraphFixtures.h"
#include "Pixels.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"
#include "render/Picture.h"

namespace {

// Colours are 32-bit values with red in the low byte, the same layout Pixel returns.
constexpr int32_t Red = 0x000000FF;

// A graph drawing into its own 400 x 300 picture.
struct Sheet {
  Picture img;
  Graph g;
  // Members are built in the order they are declared, so g has to stand before scene, which is
  // bound to it. Later changes to g show at the next Draw without telling the scene.
  Scene scene{g};
  explicit Sheet(const std::vector<std::pair<double, double>>& pts = {}) : g(Points(pts))
  {
    img.Width = 400;
    img.Height = 300;
    // The scene holds the address of this object's own img, so a Sheet has to stay where it was
    // built. The tests that need two sheets pass pointers to them.
    scene.picture = &img;
  }
  int32_t At(int32_t x, int32_t y) { return Pixel(img, x, y); }
};

// Counting 400 * 300 = 120000 white pixels leaves no room for a single stray one, which spot
// checks could miss.
TEST(Render, EmptyGraphIsAllWhiteAtTheControlSize)
{
  Sheet s;
  s.scene.Draw();
  ASSERT_TRUE(s.img.HasPicture());
  EXPECT_EQ(s.img.PictureWidth(), 400);
  EXPECT_EQ(s.img.PictureHeight(), 300);
  EXPECT_EQ(CountColor(s.img, White), 400 * 300);
  // Draw wipes what was painted before.
  s.g.AddVertex(100, 100);
  s.scene.Draw();
  // Deleting the only vertex empties the graph again, so the next Draw has nothing to paint over
  // the old ring and must clear it.
  s.g.DeleteVertex(0);
  s.scene.Draw();
  EXPECT_EQ(CountColor(s.img, White), 400 * 300);
}

TEST(Render, VertexIsARingInThePenColourAroundADiscInTheBrushColour)
{
  Sheet s({{200, 150}});
  s.scene.Draw();
  const Appearance& c = s.g.appearance;
  // Radius 50, outline 50 wide: brush inside 25, pen from 25 to 75.
  struct Sample {
    int32_t d;
    int32_t color;
  };
  // The distances sit just inside and outside the two borders: 23 and 27 around 25, 73 and 76
  // around 75. The pixels on the borders themselves are blended and have no exact colour to
  // compare.
  for (Sample k : {Sample{0, c.vertexFillColor}, Sample{23, c.vertexFillColor}, Sample{27, c.vertexOutlineColor},
                   Sample{50, c.vertexOutlineColor}, Sample{73, c.vertexOutlineColor}, Sample{76, White}}) {
    SCOPED_TRACE(k.d);
    EXPECT_EQ(s.At(200 + k.d, 150), k.color);
    // A centre at 200 lies on the line between pixels 199 and 200, so the mirror image of pixel
    // 200 + d is 199 - d. Using 200 - d would test one pixel nearer on this side.
    EXPECT_EQ(s.At(199 - k.d, 150), k.color);
    EXPECT_EQ(s.At(200, 150 + k.d), k.color);
    EXPECT_EQ(s.At(200, 149 - k.d), k.color);
  }
}

TEST(Render, VertexCentreIsTruncatedTowardZero)
{
  // (10.9, -0.7) is painted around (10, 0): not rounded to 11, not floored to -1.
  Sheet s({{10.9, -0.7}});
  s.g.appearance.vertexSize = 20;  // pen from 10 to 30
  s.scene.Draw();
  const int32_t pen = s.g.appearance.vertexOutlineColor, brush = s.g.appearance.vertexFillColor;
  EXPECT_EQ(s.At(10 + 28, 0), pen);
  // Column 40 begins exactly 30 from a centre at 10. Rounding the centre to 11 would carry the
  // ring to 41 and colour this pixel.
  EXPECT_EQ(s.At(10 + 30, 0), White);
  // This pixel's far corner is at (30, 1) from the centre, about 30.02 away and so just beyond the
  // ring. A trace of white is blended in, hence a colour distance instead of equality.
  EXPECT_LT(ColorDistance(s.At(10 + 29, 0), pen), 16);
  // Row 29 is the last one the ring reaches from a centre at y = 0. Flooring -0.7 to -1 would end
  // the ring at 29 and leave this pixel white.
  EXPECT_LT(ColorDistance(s.At(10, 29), pen), 16);
  EXPECT_EQ(s.At(10, 30), White);
  EXPECT_EQ(s.At(10 + 8, 0), brush);
  EXPECT_EQ(s.At(9 - 8, 0), brush);
  EXPECT_EQ(s.At(10 + 11, 0), pen);
  EXPECT_EQ(s.At(10, 11), pen);
  EXPECT_EQ(s.At(10, 8), brush);
}

TEST(Render, VerticesLieOverEdges)
{
  Sheet s({{100, 150}, {300, 150}});
  s.g.edges.Add("", 0, 1);
  s.scene.Draw();
  const Appearance& c = s.g.appearance;
  EXPECT_EQ(s.At(100, 150), c.vertexFillColor);
  EXPECT_EQ(s.At(300, 150), c.vertexFillColor);
  // This point is on the edge's line, 40 from the first centre and so within the ring from 25 to
  // 75. An edge painted last would show here.
  EXPECT_EQ(s.At(140, 150), c.vertexOutlineColor);
  // The edge is 10 wide around y = 150 between the rings.
  EXPECT_EQ(s.At(200, 145), c.edgeColor);
  EXPECT_EQ(s.At(200, 154), c.edgeColor);
  EXPECT_EQ(s.At(200, 144), White);
  EXPECT_EQ(s.At(200, 155), White);
}

TEST(Render, HighlightIsRedAtTwiceTheEdgeWidthOverAllEdgesAndUnderVertices)
{
  // Edge 0 is horizontal; edge 1 crosses it later in the list.
  Sheet s({{50, 150}, {350, 150}, {200, 20}, {200, 280}});
  // Size 10 makes the rings end 15 from their centres, which leaves the crossing at (200, 150) and
  // the samples at x = 120 clear of vertices.
  s.g.appearance.vertexSize = 10;
  s.g.edges.Add("", 0, 1);
  s.g.edges.Add("", 2, 3);
  // The list holds edges 0 and 1, so 2 is the first index past the end. Each of these values must
  // highlight nothing.
  for (int32_t sel : {-1, 2, 5}) {
    s.scene.highlightedEdge = sel;
    s.scene.Draw();
    EXPECT_EQ(CountColor(s.img, Red), 0) << sel;
    EXPECT_EQ(s.At(200, 150), s.g.appearance.edgeColor) << sel;
  }
  s.scene.highlightedEdge = 0;
  s.scene.Draw();
  EXPECT_EQ(s.At(200, 150), Red);  // over the crossing edge drawn after it
  EXPECT_EQ(s.At(120, 140), Red);  // 20 wide: rows 140 to 159
  EXPECT_EQ(s.At(120, 159), Red);
  EXPECT_EQ(s.At(120, 139), White);
  EXPECT_EQ(s.At(120, 160), White);
  // The highlight runs from centre to centre, so finding the brush colour here shows that the
  // vertices are painted after it.
  EXPECT_EQ(s.At(50, 150), s.g.appearance.vertexFillColor);
  EXPECT_EQ(s.At(350, 150), s.g.appearance.vertexFillColor);
}

TEST(Render, StartEndAndSelectedVerticesStackInThatOrder)
{
  struct Case {
    const char* name;
    bool start, end, selected;
    // Pointers to members let a row name a colour slot, which is then read from the graph of the
    // case being run.
    int32_t Appearance::*pen;
    int32_t Appearance::*brush;
  };
  const Case cases[] = {
      {"plain", false, false, false, &Appearance::vertexOutlineColor, &Appearance::vertexFillColor},
      {"start", true, false, false, &Appearance::startOutlineColor, &Appearance::startFillColor},
      {"end", false, true, false, &Appearance::endOutlineColor, &Appearance::endFillColor},
      {"start and end", true, true, false, &Appearance::endOutlineColor, &Appearance::endFillColor},
      {"selected", false, false, true, &Appearance::selectedOutlineColor, &Appearance::selectedFillColor},
      {"selected start", true, false, true, &Appearance::selectedOutlineColor, &Appearance::selectedFillColor},
      {"selected start and end", true, true, true, &Appearance::selectedOutlineColor, &Appearance::selectedFillColor},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new sheet for each case keeps the marks of one row from reaching the next.
    Sheet s({{100, 150}, {300, 150}});
    const VertexPtr v = s.g.vertices.Get(1);
    if (k.start)
      s.scene.startVertex = v;
    // The end vertex is the one Draw finds in hoverVertex. Start and end are held as vertex
    // pointers, while the selection holds indices.
    if (k.end)
      s.scene.hoverVertex = v;
    if (k.selected)
      s.g.selection = {1};
    s.scene.Draw();
    EXPECT_EQ(s.At(300, 150), s.g.appearance.*k.brush);
    // At 50 from the centre the sample is in the middle of the ring, 25 pixels from both of its
    // borders.
    EXPECT_EQ(s.At(300 + 50, 150), s.g.appearance.*k.pen);
    // The other vertex keeps the ordinary colours.
    EXPECT_EQ(s.At(100, 150), s.g.appearance.vertexFillColor);
    EXPECT_EQ(s.At(100 + 50, 150), s.g.appearance.vertexOutlineColor);
  }
}

TEST(Render, StartVertexNoLongerInTheListIsPaintedWhereItWas)
{
  Sheet s({{100, 150}, {300, 150}});
  // The scene keeps its own VertexPtr, so the vertex outlives its removal from the list. The one
  // left in the list is 200 pixels away, so colour at (300, 150) can come only from startVertex.
  s.scene.startVertex = s.g.vertices.Get(1);
  s.g.DeleteVertex(1);
  s.scene.Draw();
  EXPECT_EQ(s.At(300, 150), s.g.appearance.startFillColor);
}

TEST(Render, VertexLabelSitsAtTheCircleBoxCornerOnTheBrushColour)
{
  Sheet s({{200, 200}});
  s.g.appearance.showVertexLabels = true;
  s.scene.Draw();
  const Appearance& c = s.g.appearance;
  // The label box starts at (250, 150), over the ring that reaches that corner.
  EXPECT_EQ(s.At(250, 150), c.vertexFillColor);
  // The corner (250, 150) is about 70.7 from the centre, inside the ring that ends at 75. The
  // pixels just left of and above the box therefore show the pen colour and fix the box's corner
  // exactly.
  EXPECT_EQ(s.At(249, 150), c.vertexOutlineColor);
  EXPECT_EQ(s.At(250, 149), c.vertexOutlineColor);
  // Only pixels that are exactly Black count, so blended glyph borders are left out. The low limit
  // avoids depending on the exact shapes of the font.
  int ink = 0;
  for (int32_t y = 150; y < 175; ++y)
    for (int32_t x = 250; x < 280; ++x)
      ink += s.At(x, y) == Black;
  EXPECT_GT(ink, 10);
}

TEST(Render, EachVertexLabelIsCoveredByLaterVertices)
{
  Sheet s({{100, 150}, {160, 110}});
  s.g.appearance.showVertexLabels = true;
  s.scene.Draw();
  // Label "V0" starts at (150, 100), inside vertex 1's disc, which is painted after it.
  EXPECT_EQ(s.At(155, 105), s.g.appearance.vertexFillColor);
  EXPECT_EQ(s.At(152, 102), s.g.appearance.vertexFillColor);
  // The farthest corner of this 20 x 20 square is about 14 from the centre (160, 110), well within
  // the 25 of the brush disc, so no label pixel may survive in it.
  int ink = 0;
  for (int32_t y = 100; y < 120; ++y)
    for (int32_t x = 150; x < 170; ++x)
      ink += s.At(x, y) == Black;
  EXPECT_EQ(ink, 0);
}

TEST(Render, EdgeLabelSitsAtTheTruncatedMidpointOnWhite)
{
  // Midpoint (201.1, 100.5) is truncated to (201, 100); truncating the ends first would give 200.
  Sheet s({{100.6, 100}, {301.6, 101}});
  // Small vertices keep the rings, which end 6 from the centres, away from the label at the middle
  // of the edge.
  s.g.appearance.vertexSize = 4;
  s.g.appearance.showEdgeLabels = true;
  s.g.edges.Add("", 0, 1);
  s.scene.Draw();
  const int32_t edge = s.g.appearance.edgeColor;
  EXPECT_EQ(s.At(201, 100), White);
  // The label box covers part of the edge itself. Edge colour one column to the left and two rows
  // above shows that the box begins at (201, 100) and not before.
  EXPECT_EQ(s.At(200, 100), edge);
  EXPECT_EQ(s.At(201, 98), edge);
  int ink = 0;
  for (int32_t y = 100; y < 125; ++y)
    for (int32_t x = 201; x < 235; ++x)
      ink += s.At(x, y) == Black;
  EXPECT_GT(ink, 10);
}

TEST(Render, LabelsOffWriteNoTextAndLeaveTheFontAlone)
{
  Sheet s({{100, 150}, {300, 150}});
  s.g.edges.Add("", 0, 1);
  s.scene.Draw();
  EXPECT_EQ(CountColor(s.img, Black), 0);
  // Size 7 serves as a marker: it survives a Draw without labels, and is replaced by the
  // appearance's size once one kind of label is on.
  s.img.canvas().FontSize(7);
  s.scene.Draw();
  EXPECT_EQ(s.img.canvas().FontSize(), 7);
  s.g.appearance.showEdgeLabels = true;
  s.scene.Draw();
  EXPECT_EQ(s.img.canvas().FontSize(), s.g.appearance.fontSize);
  EXPECT_GT(CountColor(s.img, Black), 0);
}

TEST(Render, SelectorIsAnOutlineWhateverTheCornerOrder)
{
  Sheet a, b;
  for (Sheet* s : {&a, &b})
    s->scene.Draw();
  // The first sheet gets the top right corner and then the bottom left one, the second gets the
  // same two in reverse. Both name the box from (100, 40) to (300, 200).
  a.scene.SetSelector(300, 40, 100, 200);
  a.scene.Draw();
  b.scene.SetSelector(100, 200, 300, 40);
  b.scene.Draw();
  EXPECT_TRUE(SamePixels(a.img, b.img));
  // One pixel wide and black by default, not filled.
  for (auto [x, y] :
       {std::pair{100, 40}, {100, 120}, {100, 200}, {200, 200}, {300, 200}, {300, 120}, {300, 40}, {200, 40}})
    EXPECT_EQ(a.At(x, y), Black) << x << "," << y;
  for (auto [x, y] : {std::pair{99, 120}, {101, 120}, {200, 39}, {200, 41}, {200, 120}, {301, 120}, {200, 201}})
    EXPECT_EQ(a.At(x, y), White) << x << "," << y;
  // The horizontal sides take columns 100 to 300, 201 pixels each. The vertical ones add rows 41
  // to 199, 159 each, so that corners count once: 720 in all.
  EXPECT_EQ(CountColor(a.img, Black), 2 * 201 + 2 * 159);
}

TEST(Render, SelectorPenWidthFollowsTheCanvasRules)
{
  Sheet s;
  s.g.appearance.selectorColor = Red;
  s.g.appearance.selectorWidth = 4;
  s.scene.Draw();
  s.scene.SetSelector(100, 40, 300, 200);
  s.scene.Draw();
  EXPECT_EQ(s.At(98, 120), Red);
  EXPECT_EQ(s.At(101, 120), Red);
  EXPECT_EQ(s.At(97, 120), White);
  EXPECT_EQ(s.At(102, 120), White);
  // A negative width keeps the one left by the previous drawing (the vertex size after Draw).
  s.g.appearance.selectorWidth = -1;
  // The graph has no vertices, yet Draw still leaves the vertex size as pen width. With 6 the side
  // spans columns 97 to 102.
  s.g.appearance.vertexSize = 6;
  s.scene.Draw();
  s.scene.SetSelector(100, 40, 300, 200);
  s.scene.Draw();
  EXPECT_EQ(s.At(97, 120), Red);
  EXPECT_EQ(s.At(102, 120), Red);
  EXPECT_EQ(s.At(96, 120), White);
}

TEST(Render, RubberBandFromAVertexAndNothingWithoutOne)
{
  Sheet s({{100.9, 150.9}});
  s.g.appearance.vertexSize = 5;
  s.scene.Draw();
  s.scene.SetRubberBand(nullptr, 300, 150);
  s.scene.Draw();
  EXPECT_EQ(CountColor(s.img, s.g.appearance.edgeColor), 0);
  // Without a vertex the band leaves the pen as Draw last set it, the selected outline colour,
  // even though nothing is selected here.
  EXPECT_EQ(s.img.canvas().PenColor(), s.g.appearance.selectedOutlineColor);
  s.scene.SetRubberBand(s.g.vertices.Get(0).get(), 300, 150);
  s.scene.Draw();
  EXPECT_EQ(s.At(200, 145), s.g.appearance.edgeColor);
  EXPECT_EQ(s.At(200, 154), s.g.appearance.edgeColor);
  // The start (100.9, 150.9) is truncated to (100, 150), giving rows 145 to 154. Rounding to 151
  // would colour row 155.
  EXPECT_EQ(s.At(200, 155), White);
}

TEST(Render, WithoutAPictureNothingIsPainted)
{
  Graph g = Points({{10, 10}, {50, 50}});
  g.edges.Add("", 0, 1);
  Scene scene(g);
  scene.highlightedEdge = 0;
  g.selection = {0};
  scene.Draw();
  scene.SetSelector(0, 0, 10, 10);
  scene.Draw();
  scene.SetRubberBand(g.vertices.Get(0).get(), 5, 5);
  scene.Draw();
  // Painting must not supply a picture of its own: the pointer is still null after all three
  // calls.
  EXPECT_EQ(scene.picture, nullptr);
}

TEST(Render, ZeroAndNegativeVertexSizesPaintSomethingSmall)
{
  for (int32_t r : {0, -3}) {
    SCOPED_TRACE(r);
    Sheet s({{200, 150}});
    s.g.appearance.vertexSize = r;
    s.scene.Draw();
    EXPECT_NE(s.At(200, 150), White);
    EXPECT_EQ(s.At(220, 150), White);
    // A cairo context that meets an error stays in that state, so one check at the end covers the
    // whole drawing.
    EXPECT_EQ(cairo_status(s.img.canvas().Context()), CAIRO_STATUS_SUCCESS);
  }
}

TEST(Render, FarAwayVerticesDoNotDisturbThePicture)
{
  // The second vertex tests coordinates far beyond 32 bits, the third a NaN next to a merely large
  // value.
  Sheet s({{200, 150}, {1e300, -1e300}, {std::nan(""), 5e9}});
  s.g.edges.Add("", 0, 1);
  s.g.appearance.vertexSize = 10;
  s.g.appearance.showVertexLabels = true;
  s.scene.Draw();
  // The edge to the far vertex leaves towards the upper right.
  EXPECT_EQ(s.At(250, 100), s.g.appearance.edgeColor);
  // This point is on the same diagonal but on the other side of the vertex. An edge end that
  // wrapped to the opposite sign would paint it.
  EXPECT_EQ(s.At(150, 200), White);
  EXPECT_EQ(s.At(200, 150), s.g.appearance.vertexFillColor);
}

}  // namespace
