#include "ui/QtPainterSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QTextLayout>
#include <cmath>

#include "platform/SymbolFont.h"

namespace brv {

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
// A screen's pixel at 96 dpi.
constexpr double kScreenTwipsPerPixel = 15;

// The palette role that shows a Windows system colour on screen, or -1 for none.
int PaletteRole(VbColor color) {
    switch (color & 0xFFu) {
        case 0x05: return QPalette::Base;        // window background
        case 0x08: return QPalette::Text;        // window text
        case 0x0C: return QPalette::Mid;         // application workspace
        case 0x0F: return QPalette::Button;      // button face
        case 0x10: return QPalette::Dark;        // button shadow
        case 0x12: return QPalette::ButtonText;  // button text
        case 0x14: return QPalette::Light;       // 3-D highlight
        default: return -1;
    }
}

Qt::PenStyle PenStyle(int16_t style) {
    switch (style) {
        case vbDash: return Qt::DashLine;
        case vbDot: return Qt::DotLine;
        case vbDashDot: return Qt::DashDotLine;
        case vbDashDotDot: return Qt::DashDotDotLine;
        case vbInvisible: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

// The dashes and gaps of a line style in pen widths, as Qt's own styles draw them.
QList<qreal> DashPattern(int16_t style) {
    switch (style) {
        case vbDash: return {4, 2};
        case vbDot: return {1, 2};
        case vbDashDot: return {4, 2, 1, 2};
        default: return {4, 2, 1, 2, 1, 2};
    }
}

// A text that a layout lays out exactly as drawText does: no tab, line break or other control
// character (a layout gives tabs their stops and breaks lines), and no right-to-left script.
bool OneLeftToRightLine(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u >= 0x0590) return false;
    }
    return true;
}

}  // namespace

QtSurfacePainter::QtSurfacePainter(double twipsPerPixel, Colors colors)
    : map_{1.0 / twipsPerPixel, 1.0 / twipsPerPixel, 0.0, 0.0},
      dashStretch_(kScreenTwipsPerPixel / twipsPerPixel),
      colors_(colors) {}

QtSurfacePainter::~QtSurfacePainter() = default;

void QtSurfacePainter::SetPainter(QPainter* painter) {
    if (painter != painter_) FlushTexts();
    painter_ = painter;
}

void QtSurfacePainter::SetBatchTexts(bool batch) {
    if (!batch) FlushTexts();
    batchTexts_ = batch;
}

unsigned int QtSurfacePainter::Rgb(VbColor color) const {
    if (IsSystemColor(color)) {
        int role = PaletteRole(color);
        if (colors_ == Colors::Screen && role >= 0 && qGuiApp) {
            return QGuiApplication::palette().color(QPalette::Active, static_cast<QPalette::ColorRole>(role)).rgb();
        }
        color = StandardSystemColor(color);
    }
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QPaintDevice* QtSurfacePainter::Device() const {
    if (painter_ && painter_->device()) return painter_->device();
    return metricsDevice_;
}

// The drawings and reports name "Arial"; it is drawn in the installed face with Arial's metrics,
// chosen once here so that no font configuration on the machine can pick another.
static void SubstituteArialOnce() {
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}

QtSurfacePainter::FontEntry& QtSurfacePainter::Font(const SurfaceState& state, QPaintDevice* device) const {
    const int dpi = device ? device->logicalDpiY() : 96;
    auto same = [&](const FontEntry& e) {
        return e.size == state.FontSize && e.bold == state.FontBold && e.underline == state.FontUnderline &&
               e.ky == map_.ky && e.dpi == dpi && e.device == device && e.name == state.FontName;
    };
    if (lastFont_ && same(*lastFont_)) return *lastFont_;
    for (const auto& e : fonts_) {
        if (same(*e)) return *(lastFont_ = e.get());
    }
    // A drawing scaled to many sizes would otherwise fill the cache without end.
    constexpr size_t kMaxFonts = 64;
    if (fonts_.size() >= kMaxFonts) {
        fonts_.clear();
        lastFont_ = nullptr;
    }
    SubstituteArialOnce();
    auto e = std::make_unique<FontEntry>();
    e->name = state.FontName;
    e->size = state.FontSize;
    e->bold = state.FontBold;
    e->underline = state.FontUnderline;
    e->ky = map_.ky;
    e->dpi = dpi;
    e->device = device;
    QFont font(IsSymbolFont(state.FontName) ? QStringLiteral("Arial") : QString::fromStdString(state.FontName));
    // Qt draws a point size at dpi / 72 pixels a point; the em wanted is the size times 20 twips.
    font.setPointSizeF(state.FontSize * 1440.0 * std::fabs(map_.ky) / dpi);
    font.setBold(state.FontBold);
    font.setUnderline(state.FontUnderline);
    e->font = device ? QFont(font, device) : font;
    e->metrics = device ? QFontMetricsF(e->font, device) : QFontMetricsF(e->font);
    e->ascent = e->metrics.ascent();
    e->lineSpacing = e->metrics.lineSpacing();
    fonts_.push_back(std::move(e));
    return *(lastFont_ = fonts_.back().get());
}

bool QtSurfacePainter::SetPen(const SurfaceState& state, VbColor color) {
    if (!painter_) return false;
    int16_t style = Surface::EffectiveStyle(state);
    if (style == vbInvisible) return false;
    FlushTexts();
    const PenKey key{Rgb(color), state.DrawWidth, style};
    if (penSet_ && key == penKey_ && painter_->pen() == pen_) return true;
    QPen pen(QColor::fromRgb(key.rgb));
    pen.setWidth(state.DrawWidth);
    pen.setStyle(PenStyle(style));
    pen.setCapStyle(state.DrawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    // A dash pattern counts in the device's pixels. On paper, whose dots are many times finer than a
    // screen's pixels, a dotted line one dot wide would show dots of 1/600 inch and read as a solid
    // grey line: there the pattern keeps the lengths it has on the screen, a unit of 15 twips, with
    // flat ends so that its gaps stay as long as its dashes' units say.
    if (dashStretch_ > 1 && style >= vbDash && style <= vbDashDotDot) {
        QList<qreal> pattern = DashPattern(style);
        for (qreal& length : pattern) length *= dashStretch_;
        pen.setDashPattern(pattern);
        pen.setCapStyle(Qt::FlatCap);
    }
    pen.setJoinStyle(Qt::RoundJoin);
    painter_->setPen(pen);
    pen_ = painter_->pen();
    penKey_ = key;
    penSet_ = true;
    return true;
}

void QtSurfacePainter::SetTextPen(unsigned int rgb) {
    const PenKey key{rgb, -1, 0};
    if (penSet_ && key == penKey_ && painter_->pen() == pen_) return;
    painter_->setPen(QColor::fromRgb(rgb));
    pen_ = painter_->pen();
    penKey_ = key;
    penSet_ = true;
}

void QtSurfacePainter::SetNoBrush() {
    if (painter_->brush().style() != Qt::NoBrush) painter_->setBrush(Qt::NoBrush);
}

void QtSurfacePainter::SetFont(FontEntry& f) {
    if (f.painterFontSet && painter_->font() == f.painterFont) return;
    painter_->setFont(f.font);
    f.painterFont = painter_->font();
    f.painterFontSet = true;
}

void QtSurfacePainter::Line(const SurfaceState& state, float x1, float y1, float x2, float y2, VbColor color) {
    if (!SetPen(state, color)) return;
    painter_->drawLine(QLineF(MapX(x1), MapY(y1), MapX(x2), MapY(y2)));
}

void QtSurfacePainter::Box(const SurfaceState& state, float x1, float y1, float x2, float y2, VbColor color) {
    if (!SetPen(state, color)) return;
    SetNoBrush();
    QRectF r = QRectF(QPointF(MapX(x1), MapY(y1)), QPointF(MapX(x2), MapY(y2))).normalized();
    if (state.DrawStyle == vbInsideSolid && state.DrawWidth > 1) {
        // The whole width of the line stays inside the rectangle.
        double inset = state.DrawWidth / 2.0;
        r.adjust(inset, inset, -inset, -inset);
    }
    painter_->drawRect(r);
}

void QtSurfacePainter::Arc(const SurfaceState& state, float x, float y, float radius, float start, float end) {
    float sweep = ArcSweep(start, end);
    if (sweep <= 0.0f || !SetPen(state, state.ForeColor)) return;
    SetNoBrush();
    QRectF r(QPointF(MapX(x - radius), MapY(y - radius)), QPointF(MapX(x + radius), MapY(y + radius)));
    // Qt's angles run counter-clockwise as seen on the device from 3 o'clock, as the surface's do.
    QPainterPath path;
    path.arcMoveTo(r.normalized(), start * kRadiansToDegrees);
    path.arcTo(r.normalized(), start * kRadiansToDegrees, sweep * kRadiansToDegrees);
    painter_->drawPath(path);
}

const QtSurfacePainter::TextShape& QtSurfacePainter::Shape(FontEntry& f, const SurfaceState& state,
                                                           const std::string& text) {
    // A drawing of many texts never seen again would otherwise fill the cache without end.
    constexpr size_t kMaxShapes = 32768;
    auto found = f.shapes.find(text);
    if (found != f.shapes.end()) return found->second;
    if (f.shapes.size() >= kMaxShapes) f.shapes.clear();
    TextShape& shape = f.shapes[text];
    const QString shown = QString::fromStdString(IsSymbolFont(state.FontName) ? SymbolToUtf8(text) : text);
    if (!OneLeftToRightLine(shown)) return shape;
    // One line laid out as drawText lays it out; its baseline goes at the font's ascent below the
    // text's top, where drawText puts it.
    QTextLayout layout(shown, f.font, painter_->device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF shift(0, f.ascent - line.ascent());
    shape.runs = layout.glyphRuns();
    for (QGlyphRun& run : shape.runs) {
        QList<QPointF> at = run.positions();
        for (QPointF& p : at) p += shift;
        run.setPositions(at);
    }
    return shape;
}

void QtSurfacePainter::Text(const SurfaceState& state, float x, float y, const std::string& text) {
    if (!painter_ || text.empty()) return;
    FontEntry& f = Font(state, painter_->device());
    const unsigned int rgb = Rgb(state.ForeColor);
    // An underline drawn from glyphs stands at the baseline rounded to 1/64 pixel: underlined texts
    // are drawn as strings, so that batching changes nothing on paper.
    if (batchTexts_ && !state.FontUnderline) {
        const TextShape& shape = Shape(f, state, text);
        if (!shape.runs.isEmpty()) {
            const QPointF at(MapX(x), MapY(y));
            for (const QGlyphRun& run : shape.runs) {
                if (!heldGlyphs_.isEmpty() && (rgb != heldRgb_ || !(run.rawFont() == heldFont_))) FlushTexts();
                if (heldGlyphs_.isEmpty()) {
                    heldFont_ = run.rawFont();
                    heldRgb_ = rgb;
                }
                heldGlyphs_.append(run.glyphIndexes());
                for (const QPointF& p : run.positions()) heldPositions_.append(p + at);
            }
            return;
        }
    }
    FlushTexts();
    SetFont(f);
    SetTextPen(rgb);
    const QString shown = QString::fromStdString(IsSymbolFont(state.FontName) ? SymbolToUtf8(text) : text);
    painter_->drawText(QPointF(MapX(x), MapY(y) + f.ascent), shown);
}

void QtSurfacePainter::FlushTexts() {
    if (heldGlyphs_.isEmpty()) return;
    if (painter_ && painter_->isActive()) {
        SetTextPen(heldRgb_);
        QGlyphRun run;
        run.setRawFont(heldFont_);
        run.setGlyphIndexes(heldGlyphs_);
        run.setPositions(heldPositions_);
        painter_->drawGlyphRun(QPointF(0, 0), run);
    }
    DiscardTexts();
}

void QtSurfacePainter::DiscardTexts() {
    heldGlyphs_.clear();
    heldPositions_.clear();
}

void QtSurfacePainter::Clear() {
    if (!painter_ || !painter_->device()) return;
    DiscardTexts();  // erased before they were drawn
    QPaintDevice* d = painter_->device();
    painter_->save();
    painter_->resetTransform();
    painter_->setClipping(false);
    painter_->fillRect(QRect(0, 0, d->width(), d->height()), QColor::fromRgb(Rgb(backColor_)));
    painter_->restore();
}

void QtSurfacePainter::DrawPicture(Surface& self, const Picture& picture, float x, float y, float width, float height,
                                   float srcX, float srcY, float srcWidth, float srcHeight) {
    if (!painter_ || !picture.Draw || width == 0.0f || height == 0.0f) return;
    QRectF dest = QRectF(QPointF(MapX(x), MapY(y)), QPointF(MapX(x + width), MapY(y + height))).normalized();

    // Restores the painter, the mapping and the surface's state however the picture ends.
    struct Restore {
        QtSurfacePainter& p;
        Surface& s;
        Mapping map;
        SurfaceState state;
        ~Restore() {
            p.FlushTexts();  // drawn inside the picture's clip
            p.map_ = map;
            p.painter_->restore();
            s.SetState(state);
        }
    } restore{*this, self, map_, self.State()};

    FlushTexts();
    painter_->save();
    painter_->setClipRect(dest, Qt::IntersectClip);
    // A picture twip p lands on the page at x + (p - srcX) * fx.
    double fx = static_cast<double>(width) / srcWidth;
    double fy = static_cast<double>(height) / srcHeight;
    map_.ox += map_.kx * (x - srcX * fx);
    map_.oy += map_.ky * (y - srcY * fy);
    map_.kx *= fx;
    map_.ky *= fy;
    self.SetState(SurfaceState());
    picture.Draw(self);
}

float QtSurfacePainter::TextWidth(const SurfaceState& state, const std::string& text) const {
    const FontEntry& f = Font(state, Device());
    const QString shown = QString::fromStdString(IsSymbolFont(state.FontName) ? SymbolToUtf8(text) : text);
    return static_cast<float>(f.metrics.horizontalAdvance(shown) / std::fabs(map_.kx));
}

float QtSurfacePainter::TextHeight(const SurfaceState& state) const {
    return static_cast<float>(Font(state, Device()).lineSpacing / std::fabs(map_.ky));
}

QtPainterSurface::QtPainterSurface(QPainter* painter, double twipsPerPixel, const SurfaceState& initial,
                                   QtSurfacePainter::Colors colors)
    : Surface(initial), paint_(twipsPerPixel, colors) {
    paint_.SetPainter(painter);
}

float QtPainterSurface::TextWidth(const std::string& text) const { return paint_.TextWidth(State(), text); }

float QtPainterSurface::TextHeight(const std::string&) const { return paint_.TextHeight(State()); }

void QtPainterSurface::DrawLine(float x1, float y1, float x2, float y2, VbColor color) {
    EnsurePainter();
    paint_.Line(State(), x1, y1, x2, y2, color);
}

void QtPainterSurface::DrawBox(float x1, float y1, float x2, float y2, VbColor color) {
    EnsurePainter();
    paint_.Box(State(), x1, y1, x2, y2, color);
}

void QtPainterSurface::DrawArc(float x, float y, float radius, float start, float end) {
    EnsurePainter();
    paint_.Arc(State(), x, y, radius, start, end);
}

void QtPainterSurface::DrawText(float x, float y, const std::string& text, bool) {
    EnsurePainter();
    paint_.Text(State(), x, y, text);
}

void QtPainterSurface::Clear() {
    EnsurePainter();
    paint_.Clear();
}

void QtPainterSurface::DrawPicture(const Picture& picture, float x, float y, float width, float height, float srcX,
                                   float srcY, float srcWidth, float srcHeight) {
    EnsurePainter();
    paint_.DrawPicture(*this, picture, x, y, width, height, srcX, srcY, srcWidth, srcHeight);
}

}  // namespace brv
