/*
 * Lays out and writes a PDF with one page for each step, going over the steps twice. The first
 * pass builds the titles and measures them and the texts, which gives one page size for the whole
 * file; the second draws the graph, the marks and the text through one shared view. As step is
 * called twice for each index, it must give the same text both times, or the measured page may not
 * fit it.
 */
#include "paint/StepsPdf.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/Errors.h"
#include "paint/DrawingBox.h"
#include "paint/MarksPaint.h"
#include "paint/PdfExport.h"
#include "render/Canvas.h"
#include "render/PdfDocument.h"

namespace {

constexpr int32_t kTextFont = 14;

uint32_t Side(double v) { return static_cast<uint32_t>(std::clamp(v, 1.0, 200000.0)); }

}  // namespace

void ExportStepsPdf(const Graph& g, const std::string& filename, const std::string& title, int32_t count,
                    const std::function<StepPage(int32_t)>& step, double dpi, double margin)
{
  const Rect box = FittedPage(g, margin, dpi);
  PdfDocument pdf(dpi);
  pdf.Info.Author = "Nodwright";
  pdf.Info.Creator = "Nodwright";
  pdf.Info.CreationDate = std::chrono::system_clock::now();
  // Every page alike: as wide as the widest of the drawing, the titles and the
  // texts, the drawing centred across it and the text below it.
  std::vector<StepPage> pages;
  double width = box.Width(), textHeight = 0;
  std::vector<std::string> titles;
  for (int32_t i = 0; i < count; ++i) {
    titles.push_back(title + ": step " + std::to_string(i + 1) + " of " + std::to_string(count));
    const auto [tw, th] = PdfTitleBand(titles.back(), pdf.Dpi());
    width = std::max(width, tw);
    (void)th;
    const std::string text = step(i).text;
    const auto [w, h] = TextExtent(text, kTextFont, pdf.Dpi());
    // The text starts PdfTitleAt from the left, and the same gap is kept on its right, hence
    // twice.
    width = std::max(width, static_cast<double>(w + 2 * PdfTitleAt));
    textHeight = std::max(textHeight, static_cast<double>(h + 2 * PdfTitleAt));
  }
  // The first title's band height serves every page; with no steps titles is empty and must not be
  // indexed.
  const double band = count > 0 ? PdfTitleBand(titles[0], pdf.Dpi()).second : 0;
  // Pixels to points, 72 to the inch: at 96 dpi a width of 960 gives 720.
  pdf.DefaultPageWidth = Side(std::ceil(width * 72 / pdf.Dpi()));
  pdf.DefaultPageHeight = Side(std::ceil((band + box.Height() + textHeight) * 72 / pdf.Dpi()));
  View at;
  // The pan is the graph point at the page's top left corner, so spare width moves it left: 500
  // wide with a box of 300 starts 100 before the box.
  at.SetPan(box.left - std::floor((width - box.Width()) / 2), box.top - band);
  for (int32_t i = 0; i < count; ++i) {
    // Fetched again, not kept from the first pass, because the marks pointer holds only until the
    // next call.
    const StepPage page = step(i);
    DrawPdfPage(g, pdf, titles[static_cast<size_t>(i)], at);
    Canvas& c = pdf.canvas();
    if (page.marks)
      PaintMarks(c, g, at, *page.marks, pdf.Dpi() * at.Scale());
    c.Dpi(pdf.Dpi());
    c.BrushColor(0x00FFFFFF);
    c.PenColor(0);
    c.FontSize(kTextFont);
    c.TextOut(PdfTitleAt, static_cast<int32_t>(band + box.Height() + PdfTitleAt), page.text);
  }
  if (!pdf.SaveToFile(filename))
    throw FileWriteError(pdf.ErrorMessage());
}
