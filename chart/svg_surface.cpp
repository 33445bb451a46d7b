#include "chart/svg_surface.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/utf8_text.h"

namespace resonara {
namespace {

constexpr Color kPageWhite{255, 255, 255};
constexpr Color kTextBlack{0, 0, 0};
// Enough for every coordinate of a window-sized drawing to a thousandth of a pixel.
constexpr int kCoordinateDigits = 7;
// Alignment bits of the horizontal reference; centre includes the right bit.
constexpr unsigned kHorizontalAlignMask = TA_CENTER;

// Locale-free: a drawing made inside a program with a German locale still uses '.'.
std::string Number(double value) {
    char text[32];
    auto* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, kCoordinateDigits).ptr;
    return std::string(text, end);
}

std::string Number(int value) { return std::to_string(value); }

std::string Hex(Color color) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const unsigned channel : {color.r, color.g, color.b}) {
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0xf];
    }
    return text;
}

// Control characters (C0, DEL, C1) and the two code points XML 1.0 excludes
// besides them; Qt draws none of them as a glyph of its own either.
bool IsNoTextCharacter(char32_t c) {
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kLastC1Control = 0x9F;
    constexpr char32_t kNonCharacterFFFE = 0xFFFE;
    constexpr char32_t kNonCharacterFFFF = 0xFFFF;
    return c < kFirstPrintable || (c >= kDelete && c <= kLastC1Control) || c == kNonCharacterFFFE ||
           c == kNonCharacterFFFF;
}

// A text as the document shows it: UTF-8 with U+FFFD for every byte that is
// not and every character XML 1.0 cannot hold, so that any bytes of a design
// or file name leave the document well formed.
std::string ShownText(std::string_view text) { return ValidUtf8Without(text, IsNoTextCharacter); }

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string Attribute(std::string_view name, const std::string& value) {
    return " " + std::string(name) + "=\"" + value + "\"";
}

std::string Rectangle(int left, int top, int width, int height, Color fill) {
    return "<rect" + Attribute("x", Number(left)) + Attribute("y", Number(top)) + Attribute("width", Number(width)) +
           Attribute("height", Number(height)) + Attribute("fill", Hex(fill)) + "/>\n";
}

int PenWidth(const Pen& pen) { return std::max(pen.width, 1); }

struct Vector {
    double x = 0, y = 0;
};

// The straight SVG line of a surface line: its two ends in page coordinates.
struct Segment {
    Vector from;
    Vector to;
};

// Pixel (x, y) spans x..x+1 and y..y+1, so its centre lies half a pixel in.
Vector Centre(Point p) { return {p.x + 0.5, p.y + 0.5}; }

// The pixels of a line are counted along its major axis; `step` is one pixel
// along it, and a line of zero length counts as flat.
Segment LineSegment(Point from, Point to, int width) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int major = std::max(std::abs(dx), std::abs(dy));
    const bool steep = std::abs(dy) > std::abs(dx);
    const Vector step =
        major == 0 ? Vector{1, 0} : Vector{static_cast<double>(dx) / major, static_cast<double>(dy) / major};
    // The first pixel starts half a step before its centre; the last pixel,
    // the end point for a wide pen and the one before it for a thin one, ends half a step after.
    const double endExtension = width > 1 ? 0.5 : -0.5;
    const Vector across = steep ? Vector{(width - 1) / 2.0, 0} : Vector{0, (width - 1) / 2.0};
    const Vector a = Centre(from);
    const Vector b = Centre(to);
    return {{a.x - step.x / 2 + across.x, a.y - step.y / 2 + across.y},
            {b.x + step.x * endExtension + across.x, b.y + step.y * endExtension + across.y}};
}

// The pixels of a one-pixel line along a row or a column, its end point left
// out; nothing for any other line.
std::optional<Rect> ThinLinePixels(Point from, Point to, const Pen& pen) {
    if (PenWidth(pen) != 1) return std::nullopt;
    if (from.y == to.y) {
        return from.x < to.x ? Rect{from.x, from.y, to.x, from.y + 1} : Rect{to.x + 1, from.y, from.x + 1, from.y + 1};
    }
    if (from.x == to.x) {
        return from.y < to.y ? Rect{from.x, from.y, from.x + 1, to.y} : Rect{from.x, to.y + 1, from.x + 1, from.y + 1};
    }
    return std::nullopt;
}

// Whether two pixel rectangles together fill one rectangle: the same rows
// side by side or overlapping, or the same columns one above the other.
bool FillOneRectangle(const Rect& a, const Rect& b) {
    const bool sameRows = a.top == b.top && a.bottom == b.bottom && b.left <= a.right && b.right >= a.left;
    const bool sameColumns = a.left == b.left && a.right == b.right && b.top <= a.bottom && b.bottom >= a.top;
    return sameRows || sameColumns;
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::string LineElement(const Segment& s, const Pen& pen) {
    return "<line" + Attribute("x1", Number(s.from.x)) + Attribute("y1", Number(s.from.y)) +
           Attribute("x2", Number(s.to.x)) + Attribute("y2", Number(s.to.y)) + Attribute("stroke", Hex(pen.color)) +
           Attribute("stroke-width", Number(PenWidth(pen))) + "/>\n";
}

// Each line its own subpath, so that no joins appear between them.
std::string PathElement(const std::vector<Segment>& segments, const Pen& pen) {
    std::string d;
    for (const Segment& s : segments) {
        d += "M" + Number(s.from.x) + " " + Number(s.from.y) + "L" + Number(s.to.x) + " " + Number(s.to.y);
    }
    return "<path" + Attribute("d", d) + Attribute("fill", "none") + Attribute("stroke", Hex(pen.color)) +
           Attribute("stroke-width", Number(PenWidth(pen))) + "/>\n";
}

std::string LinesElement(const std::vector<Segment>& segments, const Pen& pen) {
    if (segments.empty()) return {};
    return segments.size() == 1 ? LineElement(segments.front(), pen) : PathElement(segments, pen);
}

// Thin lines gathered while they fill one rectangle together.
struct Block {
    int lines = 0;
    Rect pixels;
    Segment first;  // written as a line if it stays alone
};

// Lines of one opaque colour: their order among themselves does not show, so
// the rectangles they fill may come before the path of the rest.
std::string LineRunElements(const Pen& pen, const std::vector<std::pair<Point, Point>>& lines) {
    std::string rectangles;
    std::vector<Segment> segments;
    Block block;
    const auto closeBlock = [&] {
        if (block.lines == 1) segments.push_back(block.first);
        if (block.lines > 1) {
            const Rect& r = block.pixels;
            rectangles += Rectangle(r.left, r.top, r.Width(), r.Height(), pen.color);
        }
        block = {};
    };
    for (const auto& [from, to] : lines) {
        const std::optional<Rect> pixels = ThinLinePixels(from, to, pen);
        if (pixels && block.lines > 0 && FillOneRectangle(block.pixels, *pixels)) {
            block.pixels = Union(block.pixels, *pixels);
            ++block.lines;
            continue;
        }
        closeBlock();
        const Segment segment = LineSegment(from, to, PenWidth(pen));
        if (pixels) {
            block = {1, *pixels, segment};
        } else {
            segments.push_back(segment);
        }
    }
    closeBlock();
    return rectangles + LinesElement(segments, pen);
}

// The left edge of a text cell `width` pixels wide placed at `x` by `align`,
// centred cells rounding to the left as the window's do.
int CellLeft(int x, unsigned align, int width) {
    switch (align & kHorizontalAlignMask) {
        case TA_CENTER: return x - width / 2;
        case TA_RIGHT: return x - width;
        default: return x;
    }
}

const char* TextAnchor(unsigned align) {
    switch (align & kHorizontalAlignMask) {
        case TA_CENTER: return "middle";
        case TA_RIGHT: return "end";
        default: return "start";
    }
}

}  // namespace

SvgSurface::SvgSurface(int width, int height) : width_(width), height_(height), view_{0, 0, width, height} {}

std::string SvgSurface::Document() const {
    const std::string size = Attribute("width", Number(view_.Width())) + Attribute("height", Number(view_.Height()));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\"" +
           size +
           Attribute("viewBox", Number(view_.left) + " " + Number(view_.top) + " " + Number(view_.Width()) + " " +
                                    Number(view_.Height())) +
           Attribute("shape-rendering", "crispEdges") + Attribute("stroke-linecap", "butt") +
           Attribute("font-family", std::string(kSurfaceFontFamily)) +
           Attribute("font-weight", std::string(kSurfaceFontWeight)) +
           Attribute("font-size", Number(kSurfaceFontSize_px)) + Attribute("xml:space", "preserve") + ">\n" +
           Rectangle(0, 0, width_, height_, kPageWhite) + elements_ + LineRunElements(run_.pen, run_.lines) +
           "</svg>\n";
}

void SvgSurface::DoLine(Point from, Point to, const Pen& pen) {
    if (PenWidth(pen) == 1 && from == to) return;  // a thin line of zero length covers no pixel
    if (!(pen == run_.pen)) FlushLines();
    run_.pen = pen;
    run_.lines.emplace_back(from, to);
}

void SvgSurface::FlushLines() {
    elements_ += LineRunElements(run_.pen, run_.lines);
    run_.lines.clear();
}

void SvgSurface::DoEllipse(const Rect& bounds, const Pen& pen, const Brush& brush) {
    FlushLines();
    const int width = PenWidth(pen);
    elements_ += "<ellipse" + Attribute("cx", Number(bounds.left + bounds.Width() / 2.0)) +
                 Attribute("cy", Number(bounds.top + bounds.Height() / 2.0)) +
                 Attribute("rx", Number((bounds.Width() - width) / 2.0)) +
                 Attribute("ry", Number((bounds.Height() - width) / 2.0)) + Attribute("fill", Hex(brush.color)) +
                 Attribute("stroke", Hex(pen.color)) + Attribute("stroke-width", Number(width)) + "/>\n";
}

void SvgSurface::DoText(Point reference, unsigned align, Color background, std::string_view text) {
    FlushLines();
    const std::string shown = ShownText(text);
    const int width = TextWidth_px(font_, shown);
    elements_ += Rectangle(CellLeft(reference.x, align, width), reference.y, width, font_.height_px, background);
    elements_ += "<text" + Attribute("x", Number(reference.x)) + Attribute("y", Number(reference.y + font_.ascent_px)) +
                 Attribute("text-anchor", TextAnchor(align)) + Attribute("fill", Hex(kTextBlack)) + ">" +
                 Escaped(shown) + "</text>\n";
}

}  // namespace resonara
