/*
 * Draws on SvgSurface, directly or through DrawResponseChart, and reads the written document back
 * line by line into Element records. Each subpath of a path comes back as its own "line", so tests
 * count strokes by colour no matter how the surface grouped them. Named and Filled pick lines by
 * stroke and rects by fill, and Chart draws a whole chart on a 768 by 554 page. The tests check
 * that strokes run through pixel centres and that thin lines merge into rectangles, comparing
 * pixel by pixel with RasterSurface through AxisAlignedCoverage. They also check pen runs, text
 * cells, escaping, replacement of non-XML characters and text widths.
 */
#include "chart/svg_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chart/raster_surface.h"
#include "chart/response_chart.h"
#include "chart/svg_font_metrics.h"
#include "tests/chart/chart_fixtures.h"

namespace resonara {
namespace {

using namespace test;

// One element of the document as the surface writes it, one per line.
struct Element {
    // The tag, such as "svg", "rect" or "text", or "line" for each subpath taken from a path.
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // the content of a <text>

    // Uses at, so a missing attribute throws std::out_of_range and a non-numeric one makes stod
    // throw; the test errors out instead of reading a default 0.
    double Number(const std::string& attribute) const { return std::stod(attributes.at(attribute)); }
    // Const lookup through at: reading an absent attribute throws rather than inserting an empty
    // value.
    const std::string& operator[](const std::string& attribute) const { return attributes.at(attribute); }
};

// A path's subpaths read back as the lines they stroke, one "line" each.
void AddPathLines(const Element& path, std::vector<Element>& elements) {
    // Captures x1 up to a space, y1 up to the L, x2, and y2 up to the next M; "M0 10.5L11 21.5M10
    // 21L21 21" yields (0, 10.5)-(11, 21.5) and (10, 21)-(21, 21).
    static const std::regex subpath(R"(M([^ ]+) ([^L]+)L([^ ]+) ([^M]+))");
    const std::string& d = path["d"];
    for (std::sregex_iterator m(d.begin(), d.end(), subpath), end; m != end; ++m) {
        // Each line takes the path's stroke and width, so Named by stroke counts it like a line
        // the surface wrote on its own.
        elements.push_back({"line",
                            {{"x1", (*m)[1]},
                             {"y1", (*m)[2]},
                             {"x2", (*m)[3]},
                             {"y2", (*m)[4]},
                             {"stroke", path["stroke"]},
                             {"stroke-width", path["stroke-width"]}},
                            ""});
    }
}

std::vector<Element> Parse(const std::string& document) {
    // A line must hold exactly one tag with quoted attributes, optionally self-closing or followed
    // by text and a closing tag; group 3 is that text. The opening <svg ...> line matches, but the
    // XML declaration and "</svg>" do not.
    static const std::regex element(R"(^<(\w+)((?: [\w:-]+="[^"]*")*)\s*/?>(?:([^<]*)</\w+>)?$)");
    static const std::regex attribute(R"(([\w:-]+)="([^"]*)\")");
    std::vector<Element> elements;
    std::istringstream lines(document);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // Lines that are not single elements are dropped silently, so element 0 of a document is
        // the svg tag.
        if (!std::regex_match(line, m, element)) continue;
        // Group 3 is empty for elements without text content.
        Element e{m[1], {}, m[3]};
        const std::string attributes = m[2];
        for (std::sregex_iterator a(attributes.begin(), attributes.end(), attribute), end; a != end; ++a) {
            // A repeated attribute name keeps its last value.
            e.attributes[(*a)[1]] = (*a)[2];
        }
        // A path only strokes lines, so it must be unfilled; it is replaced by its subpaths and
        // never appears by name in the result.
        if (e.name == "path") {
            EXPECT_EQ(e["fill"], "none");
            AddPathLines(e, elements);
        } else {
            elements.push_back(e);
        }
    }
    return elements;
}

// With an empty stroke any element of that name matches. The name check runs first, so stroke is
// only read from elements of that name, and at throws if such an element has no stroke.
std::vector<Element> Named(const std::vector<Element>& elements, const std::string& name,
                           const std::string& stroke = "") {
    std::vector<Element> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found), [&](const Element& e) {
        return e.name == name && (stroke.empty() || e.attributes.at("stroke") == stroke);
    });
    return found;
}

// The two arguments pass straight to ChartDesign, with 1 as its third argument; the page size is
// the one the first test checks.
std::vector<Element> Chart(int outputResponse, int powerResponse) {
    SvgSurface surface(768, 554);
    DrawResponseChart(surface, ChartDesign(outputResponse, powerResponse, 1));
    return Parse(surface.Document());
}

// The x of a whole frequency on the chart, by the axis formula.
int X(int f_Hz) { return static_cast<int>(((std::log10(f_Hz) - 1) * 0.5) * 670 + 70); }

// An empty surface writes only the header, the svg tag and the white page rect, hence exactly two
// parsed elements.
TEST(SvgSurface, PageIsAWhiteWindowSizedSvgWithCrispEdges) {
    SvgSurface surface(768, 554);
    const std::string document = surface.Document();
    EXPECT_EQ(
        document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    const std::vector<Element> elements = Parse(document);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]["width"], "768");
    EXPECT_EQ(elements[0]["height"], "554");
    EXPECT_EQ(elements[0]["viewBox"], "0 0 768 554");
    EXPECT_EQ(elements[0]["shape-rendering"], "crispEdges");
    EXPECT_EQ(elements[0]["font-family"], "DejaVu Sans");
    EXPECT_EQ(elements[0]["font-weight"], "bold");
    EXPECT_EQ(elements[0]["font-size"], "13");
    EXPECT_EQ(elements[1].name, "rect");
    EXPECT_EQ(elements[1]["fill"], "#ffffff");
    EXPECT_EQ(elements[1]["width"], "768");
    EXPECT_EQ(document.substr(document.size() - 7), "</svg>\n");
}

// A rectangle of the page as `Named` finds it, by its fill.
struct PageRect {
    // Whole-pixel bounds compared against a rect's x, y, width and height.
    int x, y, width, height;
};

// Compares parsed numbers, so "70" and "70.0" both satisfy 70.
void ExpectRect(const Element& e, PageRect r) {
    EXPECT_EQ(e.name, "rect");
    EXPECT_EQ(e.Number("x"), r.x);
    EXPECT_EQ(e.Number("y"), r.y);
    EXPECT_EQ(e.Number("width"), r.width);
    EXPECT_EQ(e.Number("height"), r.height);
}

// Rects only; at throws on a rect with no fill attribute.
std::vector<Element> Filled(const std::vector<Element>& elements, const std::string& fill) {
    std::vector<Element> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found),
                 [&](const Element& e) { return e.name == "rect" && e.attributes.at("fill") == fill; });
    return found;
}

TEST(SvgSurface, ChartBackgroundColumnsAndGridLinesRunThroughPixelCentres) {
    const std::vector<Element> elements = Chart(1, 0);

    // Columns 70..740 over rows 240..489 (the end point at row 490 is not drawn), written as
    // the one rectangle they fill.
    EXPECT_TRUE(Named(elements, "line", "#9696ff").empty());
    // Width 671 covers columns 70 through 740 inclusive; height 250 covers rows 240 through 489.
    const std::vector<Element> background = Filled(elements, "#9696ff");
    ASSERT_EQ(background.size(), 1u);
    ExpectRect(background[0], {70, 240, 671, 250});

    const std::vector<Element> grid = Named(elements, "line", "#dcdcdc");
    // 19 vertical lines come first in drawing order, then 11 horizontal ones.
    ASSERT_EQ(grid.size(), 30u);
    // These match X of 10, 20, ..., 100, ..., 1000; for example X(20) = ((1.30103 - 1) * 0.5) *
    // 670 + 70 = 170.8, truncated to 170, and X(100) = 405.
    const int gridColumns[] = {70,  170, 229, 271, 304, 330, 353, 372, 389, 405,
                               505, 564, 606, 639, 665, 688, 707, 724, 740};
    for (std::size_t i = 0; i < std::size(gridColumns); ++i) {
        // A 1 px stroke at x + 0.5 is centred on that column, so it covers exactly one column of
        // pixels.
        EXPECT_EQ(grid[i].Number("x1"), gridColumns[i] + 0.5) << i;
        EXPECT_EQ(grid[i].Number("x2"), gridColumns[i] + 0.5) << i;
        EXPECT_EQ(grid[i].Number("y1"), 240);
        EXPECT_EQ(grid[i].Number("y2"), 490);
    }
    for (std::size_t i = 0; i < 11; ++i) {
        const Element& row = grid[std::size(gridColumns) + i];
        // Rows 25 pixels apart from the bottom: i = 0 gives 490.5, and i = 10 gives 240.5.
        const double y = 490 - 25 * static_cast<double>(i) + 0.5;
        EXPECT_EQ(row.Number("y1"), y);
        EXPECT_EQ(row.Number("y2"), y);
        EXPECT_EQ(row.Number("x1"), 70);  // pixels 70..739
        EXPECT_EQ(row.Number("x2"), 740);
    }

    // The frame's bottom rows 490 and 491 over columns 70..740 fill one rectangle; its columns
    // 70 (rows 240..489) and 69 (rows 242..491) stay lines.
    const std::vector<Element> bottom = Filled(elements, "#000000");
    ASSERT_EQ(bottom.size(), 1u);
    // 671 by 2 covers columns 70 through 740 and rows 490 and 491.
    ExpectRect(bottom[0], {70, 490, 671, 2});
    const std::vector<Element> frame = Named(elements, "line", "#000000");
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].Number("x1"), 70.5);
    EXPECT_EQ(frame[0].Number("y1"), 240);
    EXPECT_EQ(frame[0].Number("y2"), 490);
    // Column 69 is drawn upwards from 492 to 241, so at a 1 px width it covers rows 241 through
    // 491.
    EXPECT_EQ(frame[1].Number("x1"), 69.5);
    EXPECT_EQ(frame[1].Number("y1"), 492);
    EXPECT_EQ(frame[1].Number("y2"), 241);
}

TEST(SvgSurface, CurveSegmentsCoverTheirPointsTwoRowsDeep) {
    // Curve A at 0 dB lies on row 366: every segment is a 2-pixel line over rows 366 and 367
    // from the x of one frequency to the x of the next, both included.
    const std::vector<Element> curve = Named(Chart(1, 0), "line", "#dc0000");
    // One segment per whole frequency step, and a single pen colour for all of them.
    ASSERT_EQ(curve.size(), kFullCurveSegments);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Segment i joins frequency 10 + i to 11 + i; for i = 0, X(10) = 70 and X(11) = ((1.0414 -
        // 1) * 0.5) * 670 + 70 = 83.9 → 83, so x2 is 84.
        const int f = 10 + static_cast<int>(i);
        ASSERT_EQ(curve[i]["stroke-width"], "2");
        // y 367 is the border between rows 366 and 367, so the 2 px stroke covers both rows.
        ASSERT_EQ(curve[i].Number("y1"), 367) << f;
        ASSERT_EQ(curve[i].Number("y2"), 367) << f;
        ASSERT_EQ(curve[i].Number("x1"), X(f)) << f;
        // The + 1 lets the stroke cover the end column as well.
        ASSERT_EQ(curve[i].Number("x2"), X(f + 1) + 1) << f;
    }
    EXPECT_EQ(curve.front().Number("x1"), 70);
    EXPECT_EQ(curve.back().Number("x2"), 740);  // 999 Hz at column 739, included
}

TEST(SvgSurface, PowerModeDrawsGreenCurveBRedCurveCAndTheLegend) {
    // Curve B at 60 lies on row 390, curve C at 90 on row 340.
    const std::vector<Element> elements = Chart(0, 1);
    const std::vector<Element> green = Named(elements, "line", "#64fa28");
    ASSERT_EQ(green.size(), kFullCurveSegments);
    // Row 390 plus one: a 2 px stroke on the border covers rows 390 and 391.
    EXPECT_EQ(green[0].Number("y1"), 391);
    const std::vector<Element> red = Named(elements, "line", "#dc0000");
    // One segment more than the curve: the legend line drawn in the same pen, written last.
    ASSERT_EQ(red.size(), kFullCurveSegments + 1);
    EXPECT_EQ(red[0].Number("y1"), 341);
    // The legend line from (550, 452) to (590, 452): columns 550..590, rows 452 and 453.
    const Element& legend = red.back();
    EXPECT_EQ(legend.Number("x1"), 550);
    // 590 + 1, so column 590 is covered.
    EXPECT_EQ(legend.Number("x2"), 591);
    EXPECT_EQ(legend.Number("y1"), 453);
    EXPECT_EQ(legend.Number("y2"), 453);
}

// One text of the chart, its mode, its expected anchor and position, and the background cell
// written under it.
struct TextCellCase {
    const char* text;
    int outputResponse;
    const char* anchor;
    int x, top;
    int cellLeft, cellWidth;  // widths as Qt measures the whole text in the window's font
    const char* cellFill;
};

TEST(SvgSurface, TextsStandOnCellsOfTheirBackgroundAtTheirAnchor) {
    // Cells sit around the anchor: "10" centred on 70 with width 18 starts at 61, "-25" ending at
    // 60 with width 23 starts at 37, and "Thermal Limit" starts at its x of 600.
    const TextCellCase cases[] = {
        {"10", 1, "middle", 70, 495, 61, 18, "#c8c8c8"},
        {"1000", 1, "middle", 740, 495, 722, 36, "#c8c8c8"},
        {"Frequency(Hz)", 1, "middle", 405, 515, 352, 106, "#c8c8c8"},
        {"Frequency Response: Output vs. Frequency", 1, "middle", 405, 210, 246, 318, "#c8c8c8"},
        {"Power Response: Power vs. Frequency", 0, "middle", 405, 210, 264, 282, "#c8c8c8"},
        {"-25", 1, "end", 60, 485, 37, 23, "#c8c8c8"},
        {"150", 0, "end", 60, 235, 33, 27, "#c8c8c8"},
        {"dB", 1, "end", 40, 360, 21, 19, "#c8c8c8"},
        {"Thermal Limit", 0, "start", 600, 442, 600, 102, "#9696ff"},
    };
    for (const TextCellCase& c : cases) {
        SCOPED_TRACE(c.text);
        // 1 - outputResponse selects the other mode, so exactly one of the two is set.
        const std::vector<Element> elements = Chart(c.outputResponse, 1 - c.outputResponse);
        const auto text = std::find_if(elements.begin(), elements.end(),
                                       [&](const Element& e) { return e.name == "text" && e.text == c.text; });
        ASSERT_NE(text, elements.end());
        EXPECT_EQ((*text)["text-anchor"], c.anchor);
        EXPECT_EQ(text->Number("x"), c.x);
        EXPECT_EQ(text->Number("y"), c.top + 12);  // baseline one ascent below the top
        EXPECT_EQ((*text)["fill"], "#000000");
        // The cell rect is written right before its text. Element 0 is always the svg tag, so text
        // - 1 stays in range.
        const Element& cell = *(text - 1);
        ASSERT_EQ(cell.name, "rect");
        EXPECT_EQ(cell.Number("x"), c.cellLeft);
        EXPECT_EQ(cell.Number("y"), c.top);
        EXPECT_EQ(cell.Number("width"), c.cellWidth);
        // Each cell is 15 px tall, and its top is the text's top.
        EXPECT_EQ(cell.Number("height"), 15);
        EXPECT_EQ(cell["fill"], c.cellFill);
    }
}

// With 0 as ChartDesign's third argument, no curve and no legend may appear, while the axis texts
// stay.
TEST(SvgSurface, ChartWithoutCalculationHasNoCurvesAndTheirColoursNowhere) {
    SvgSurface surface(768, 554);
    DrawResponseChart(surface, ChartDesign(0, 1, 0));
    const std::vector<Element> elements = Parse(surface.Document());
    EXPECT_TRUE(Named(elements, "line", "#dc0000").empty());
    EXPECT_TRUE(Named(elements, "line", "#64fa28").empty());
    EXPECT_EQ(
        std::count_if(elements.begin(), elements.end(), [](const Element& e) { return e.text == "Thermal Limit"; }), 0);
    EXPECT_EQ(Named(elements, "text").size(), 5u + 2 + 11 + 1);  // frequencies, axis title, title, levels, dB
}

TEST(SvgSurface, PrimitivesFollowThePenModel) {
    // Width first, then the colour's three channels; Hex turns {1, 2, 3} into "#010203".
    static constexpr Pen kThin{1, {1, 2, 3}};
    static constexpr Pen kWide{2, {4, 5, 6}};
    static constexpr Brush kFill{{7, 8, 9}};
    SvgSurface surface(100, 100);
    surface.SelectPen(&kThin);
    surface.MoveTo(10, 10);
    surface.LineTo(10, 10);  // no pixel: nothing written
    surface.LineTo(4, 10);   // leftwards: pixels 5..10
    surface.MoveTo(0, 0);
    surface.LineTo(4, 2);  // slanted, flat: pixels x 0..3 along the line
    surface.SelectPen(&kWide);
    surface.LineTo(6, 8);  // steep, 2 wide: rows 2..8, columns x and x + 1
    surface.LineTo(6, 8);  // zero length: the one pixel, 2 deep
    surface.SelectBrush(&kFill);
    surface.Ellipse(20, 30, 40, 44);
    const std::vector<Element> elements = Parse(surface.Document());
    const std::vector<Element> lines = Named(elements, "line");
    ASSERT_EQ(lines.size(), 4u);

    // Leftwards from 10 to 4 covers pixels 5 through 10, so the stroke runs from 11 to 5 along the
    // row centre 10.5.
    EXPECT_EQ(lines[0].Number("x1"), 11);
    EXPECT_EQ(lines[0].Number("x2"), 5);
    EXPECT_EQ(lines[0].Number("y1"), 10.5);
    EXPECT_EQ(lines[0]["stroke"], "#010203");

    // Half a pixel back from the centre of (0, 0) along the line, half a pixel back from (4, 2).
    EXPECT_EQ(lines[1].Number("x1"), 0);
    // The slope is 2 / 4 = 0.5, so half a pixel back from the centre (0.5, 0.5) along the line
    // gives (0, 0.25).
    EXPECT_EQ(lines[1].Number("y1"), 0.25);
    EXPECT_EQ(lines[1].Number("x2"), 4);
    EXPECT_EQ(lines[1].Number("y2"), 2.25);

    // From (4, 2) to (6, 8), end included, shifted half a pixel right to cover two columns.
    EXPECT_NEAR(lines[2].Number("x1"), 4.5 - 1.0 / 6 + 0.5, 1e-6);
    EXPECT_EQ(lines[2].Number("y1"), 2);
    EXPECT_NEAR(lines[2].Number("x2"), 6.5 + 1.0 / 6 + 0.5, 1e-6);
    EXPECT_EQ(lines[2].Number("y2"), 9);
    EXPECT_EQ(lines[2]["stroke-width"], "2");

    // A one-column horizontal stroke at y 9 whose 2 px width covers rows 8 and 9 of column 6.
    EXPECT_EQ(lines[3].Number("x1"), 6);
    EXPECT_EQ(lines[3].Number("x2"), 7);
    EXPECT_EQ(lines[3].Number("y1"), 9);

    const std::vector<Element> ellipses = Named(elements, "ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    // The centre of the box 20..40 by 30..44; ry is (14 - 2) / 2 after insetting by the outline
    // width.
    EXPECT_EQ(ellipses[0].Number("cx"), 30);
    EXPECT_EQ(ellipses[0].Number("cy"), 37);
    EXPECT_EQ(ellipses[0].Number("rx"), 9);  // (20 - 2) / 2: the outline inset by half its width
    EXPECT_EQ(ellipses[0].Number("ry"), 6);
    EXPECT_EQ(ellipses[0]["fill"], "#070809");
    EXPECT_EQ(ellipses[0]["stroke"], "#040506");
}

// Lowercase six-digit hex with '#', such as {220, 0, 0} → "#dc0000"; 8 bytes hold seven characters
// and the terminator.
std::string Hex(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The colour each pixel ends up with, read back from the document's rectangles
// and its rows and columns of one pixel, in their order.
std::vector<std::string> AxisAlignedCoverage(const std::vector<Element>& elements, int width, int height) {
    // Row-major, width * height entries; the page rect comes first in the document and paints
    // every pixel white before anything else.
    std::vector<std::string> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Paints the half-open box [left, right) by [top, bottom); later elements overwrite earlier
    // ones, as in painting order.
    const auto fill = [&](int left, int top, int right, int bottom, const std::string& colour) {
        for (int y = top; y < bottom; ++y) {
            const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = left; x < right; ++x) pixels[row + static_cast<std::size_t>(x)] = colour;
        }
    };
    for (const Element& e : elements) {
        if (e.name == "rect") {
            const int x = static_cast<int>(e.Number("x"));
            const int y = static_cast<int>(e.Number("y"));
            fill(x, y, x + static_cast<int>(e.Number("width")), y + static_cast<int>(e.Number("height")), e["fill"]);
        } else if (e.name == "line") {
            const double x1 = e.Number("x1");
            const double y1 = e.Number("y1");
            const double x2 = e.Number("x2");
            const double y2 = e.Number("y2");
            // Only axis-aligned strokes can be mapped to whole pixels this way.
            EXPECT_TRUE(x1 == x2 || y1 == y2) << "a slanted line";
            const int left = static_cast<int>(std::floor(std::min(x1, x2)));
            const int top = static_cast<int>(std::floor(std::min(y1, y2)));
            // A vertical stroke at x 10.5 gives column 10 alone, and its y values give the
            // half-open row range: y 5 to 9 covers rows 5 through 8.
            const int right = x1 == x2 ? left + 1 : static_cast<int>(std::max(x1, x2));
            // Likewise a horizontal stroke at y 10.5 is row 10 alone, and x 5 to 11 covers columns
            // 5 through 10.
            const int bottom = y1 == y2 ? top + 1 : static_cast<int>(std::max(y1, y2));
            fill(left, top, right, bottom, e["stroke"]);
        }
    }
    return pixels;
}

// One MoveTo and LineTo pair drawn with this pen.
struct DrawnLine {
    Point from, to;
    const Pen* pen;
};

struct MergeCase {
    const char* name;
    std::vector<DrawnLine> lines;
    std::vector<PageRect> rects;  // besides the page
    // How many line elements must remain after merging.
    std::size_t linesLeft;
};

TEST(SvgSurface, ThinLinesThatFillARectangleTogetherBecomeIt) {
    static constexpr Pen kBlue{1, {0, 0, 255}};
    static constexpr Pen kRed{1, {255, 0, 0}};
    static constexpr Pen kWideBlue{2, {0, 0, 255}};
    const MergeCase cases[] = {
        {"adjacent columns drawn down",
         {{{10, 5}, {10, 9}, &kBlue}, {{11, 5}, {11, 9}, &kBlue}, {{12, 5}, {12, 9}, &kBlue}},
         {{10, 5, 3, 4}},
         0},
        // Drawn up, each column covers rows 6..9: its end point at row 5 is left out.
        {"columns drawn up and leftwards",
         {{{12, 9}, {12, 5}, &kBlue}, {{11, 9}, {11, 5}, &kBlue}},
         {{11, 6, 2, 4}},
         0},
        {"adjacent rows", {{{0, 3}, {10, 3}, &kBlue}, {{0, 4}, {10, 4}, &kBlue}}, {{0, 3, 10, 2}}, 0},
        {"a row and the one pixel after it", {{{0, 0}, {5, 0}, &kBlue}, {{5, 0}, {5, 1}, &kBlue}}, {{0, 0, 6, 1}}, 0},
        {"the same column twice", {{{3, 0}, {3, 4}, &kBlue}, {{3, 4}, {3, 0}, &kBlue}}, {{3, 0, 1, 5}}, 0},
        {"columns of different lengths", {{{10, 5}, {10, 9}, &kBlue}, {{11, 5}, {11, 8}, &kBlue}}, {}, 2},
        {"columns with a gap", {{{10, 5}, {10, 9}, &kBlue}, {{12, 5}, {12, 9}, &kBlue}}, {}, 2},
        {"two-pixel lines", {{{10, 5}, {10, 9}, &kWideBlue}, {{11, 5}, {11, 9}, &kWideBlue}}, {}, 2},
        {"another colour between",
         {{{10, 5}, {10, 9}, &kBlue}, {{11, 5}, {11, 9}, &kRed}, {{12, 5}, {12, 9}, &kBlue}},
         {},
         3},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SvgSurface surface(100, 100);
        for (const DrawnLine& line : c.lines) {
            surface.SelectPen(line.pen);
            surface.MoveTo(line.from.x, line.from.y);
            surface.LineTo(line.to.x, line.to.y);
        }
        const std::vector<Element> elements = Parse(surface.Document());
        const std::vector<Element> rects = Named(elements, "rect");
        // The page rect is always rect 0, so the expected rects start at index 1.
        ASSERT_EQ(rects.size(), 1 + c.rects.size());
        for (std::size_t i = 0; i < c.rects.size(); ++i) ExpectRect(rects[i + 1], c.rects[i]);
        EXPECT_EQ(Named(elements, "line").size(), c.linesLeft);

        // The raster surface paints every line one pixel wide: thin lines must cover what it paints.
        if (std::any_of(c.lines.begin(), c.lines.end(), [](const DrawnLine& l) { return l.pen->width > 1; })) continue;
        // The white background matches the page rect's "#ffffff", so untouched pixels compare
        // equal.
        RasterSurface raster(100, 100, {255, 255, 255});
        for (const DrawnLine& line : c.lines) {
            raster.SelectPen(line.pen);
            raster.MoveTo(line.from.x, line.from.y);
            raster.LineTo(line.to.x, line.to.y);
        }
        const std::vector<std::string> covered = AxisAlignedCoverage(elements, 100, 100);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                ASSERT_EQ(covered[static_cast<std::size_t>(y * 100 + x)], Hex(raster.PixelAt(x, y))) << x << ", " << y;
            }
        }
    }
}

TEST(SvgSurface, LinesOfOnePenFormOnePathInDrawingOrder) {
    static constexpr Pen kCurve{2, {220, 0, 0}};
    SvgSurface surface(100, 100);
    surface.SelectPen(&kCurve);
    surface.MoveTo(0, 10);
    surface.LineTo(10, 20);
    surface.LineTo(20, 20);
    surface.TextOut(50, 50, "x");  // ends the run: the next line starts another
    surface.LineTo(30, 25);
    const std::string document = surface.Document();
    // Both segments share one path, followed straight away by the text's cell rect; the second
    // segment is horizontal, with y 21 covering rows 20 and 21.
    EXPECT_NE(document.find("<path d=\"M0 10.5L11 21.5M10 21L21 21\" fill=\"none\" stroke=\"#dc0000\" "
                            "stroke-width=\"2\"/>\n<rect"),
              std::string::npos)
        << document;
    // The current position survives TextOut. A lone segment is written as a line: (20.5, 20.5)
    // moved half a pixel back along slope 0.5, then down 0.5 for the width, gives y1 20.75.
    EXPECT_NE(document.find("</text>\n<line x1=\"20\" y1=\"20.75\" x2=\"31\" y2=\"26.25\""), std::string::npos)
        << document;
}

TEST(SvgSurface, TextIsEscaped) {
    SvgSurface surface(100, 100);
    surface.TextOut(0, 0, "a<b & \"c\">");
    // &, <, > and " are written as entities inside the text content.
    EXPECT_NE(surface.Document().find(">a&lt;b &amp; &quot;c&quot;&gt;</text>"), std::string::npos);
}

struct ShownTextCase {
    const char* name;
    std::string text;
    std::string shown;  // as the document holds it
};

// XML 1.0 holds no control character but tab and the line ends, and its
// documents are UTF-8 here: a design's name with any bytes keeps the document
// well formed, its text cell as wide as what it shows.
TEST(SvgSurface, TextIsXmlWhateverItsBytes) {
    // The UTF-8 replacement character. Each disallowed character becomes one of these, so DEL
    // followed by the two-byte C1 control gives two, not three.
    const std::string fffd = "\xEF\xBF\xBD";
    const ShownTextCase cases[] = {
        {"a control byte",
         "a\x01"
         "b",
         "a" + fffd + "b"},
        {"an escape sequence", "\x1b[2J", fffd + "[2J"},
        {"a line break and a tab", "a\nb\tc", "a" + fffd + "b" + fffd + "c"},
        {"DEL and a C1 control", "\x7f\xC2\x85", fffd + fffd},
        {"a file name that is not UTF-8", "d\xff.json", "d" + fffd + ".json"},
        {"U+FFFF", "\xEF\xBF\xBF", fffd},
        {"UTF-8 stays", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
    };
    for (const ShownTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        SvgSurface surface(400, 100);
        surface.TextOut(10, 0, c.text);
        const std::vector<Element> elements = Parse(surface.Document());
        ASSERT_GE(elements.size(), 2u);
        // The text is the last element and its cell the one before it.
        const Element& text = elements.back();
        ASSERT_EQ(text.name, "text");
        EXPECT_EQ(text.text, c.shown);
        // The cell width is measured on the text as shown, after replacement, not on the bytes
        // passed in.
        EXPECT_EQ((elements.end() - 2)->Number("width"), TextWidth_px(kSurfaceFontMetrics, c.shown));
    }
}

struct WidthCase {
    const char* text;
    int width_px;
};

TEST(SurfaceFontMetrics, WidthsMatchQtsMeasureOfWholeTexts) {
    // QFontMetrics::horizontalAdvance of each whole text in DejaVu Sans Bold 13 px; kerning
    // makes these differ from the sum of the glyphs' rounded advances (107, 319, 285, 101).
    const WidthCase cases[] = {
        {"", 0},
        {"0", 9},
        {"-5", 14},
        {"dB", 19},
        {"1000", 36},
        {"Frequency(Hz)", 106},
        {"Frequency Response: Output vs. Frequency", 318},
        {"Power Response: Power vs. Frequency", 282},
        {"Thermal Limit", 102},
    };
    // The empty text measures 0, and every width is a whole number of pixels.
    for (const WidthCase& c : cases) EXPECT_EQ(TextWidth_px(kSurfaceFontMetrics, c.text), c.width_px) << c.text;
    // A character outside ASCII counts once, as '?' (8 px): "\xc3\xa9" is one character.
    EXPECT_EQ(TextWidth_px(kSurfaceFontMetrics, "\xc3\xa9"), TextWidth_px(kSurfaceFontMetrics, "?"));
}

}  // namespace
}  // namespace resonara
