#pragma once
// Surfaces drawn with a QPainter. Twips map to device pixels by a fixed ratio: 15 twips per pixel on
// screen (96 dpi logical), 1440 / resolution on a printer. Line widths are device pixels; text is
// drawn with the top of its line at the current position, at the point size of the state (the
// font "Symbol" is drawn as the Greek letters it stands for); system colours are resolved from the
// application palette on screen and from the standard light scheme on paper.
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Surface.h"

class QPainter;
class QPaintDevice;

namespace brv {

// The drawing shared by the QPainter-based surfaces (window, image, printer page).
class QtSurfacePainter {
public:
    enum class Colors { Screen, Paper };

    QtSurfacePainter(double twipsPerPixel, Colors colors);
    ~QtSurfacePainter();
    QtSurfacePainter(const QtSurfacePainter&) = delete;
    QtSurfacePainter& operator=(const QtSurfacePainter&) = delete;

    // The painter drawn on (may be none while nothing is drawn) and the device for text metrics.
    // Texts still held back (see SetBatchTexts) are drawn on the painter they were meant for first.
    void SetPainter(QPainter* painter);
    QPainter* Painter() const { return painter_; }
    void SetMetricsDevice(QPaintDevice* device) { metricsDevice_ = device; }
    VbColor BackColor() const { return backColor_; }
    void SetBackColor(VbColor color) { backColor_ = color; }
    // For a painter this object alone draws on (a printer's): keeps the shaped glyphs of every text
    // drawn, to draw the same text again without shaping it anew (a printed report repeats its
    // headings and many values on thousands of pages), and holds back consecutive texts of one font
    // and colour to draw them as one run of glyphs, each glyph where the text alone would put it
    // (a printer engine's work per drawing call is the larger part of a text of a few
    // characters). Held texts are drawn before any other drawing, by FlushTexts and by SetPainter.
    // A window painted once per event, whose painter others draw on too, gains nothing by it.
    void SetBatchTexts(bool batch);
    // Draws the texts held back; DiscardTexts drops them (a print job thrown away).
    void FlushTexts();
    void DiscardTexts();

    // A VB colour as 0xAARRGGBB.
    unsigned int Rgb(VbColor color) const;

    void Line(const SurfaceState& state, float x1, float y1, float x2, float y2, VbColor color);
    void Box(const SurfaceState& state, float x1, float y1, float x2, float y2, VbColor color);
    void Arc(const SurfaceState& state, float x, float y, float radius, float start, float end);
    void Text(const SurfaceState& state, float x, float y, const std::string& text);
    void Clear();
    // Draws the picture through `self` (the surface that owns this painter) into the destination
    // rectangle, mapped from the source rectangle and clipped to the destination.
    void DrawPicture(Surface& self, const Picture& picture, float x, float y, float width, float height, float srcX,
                     float srcY, float srcWidth, float srcHeight);
    float TextWidth(const SurfaceState& state, const std::string& text) const;
    float TextHeight(const SurfaceState& state) const;

private:
    struct Mapping {
        double kx, ky, ox, oy;  // device pixel = o + k * twips
    };
    double MapX(float x) const { return map_.ox + map_.kx * x; }
    double MapY(float y) const { return map_.oy + map_.ky * y; }
    // Gives the painter the pen of a line of this state and colour, or of a text in a colour, unless
    // it holds that pen already; false for an invisible line.
    bool SetPen(const SurfaceState& state, VbColor color);
    void SetTextPen(unsigned int rgb);
    void SetNoBrush();
    QPaintDevice* Device() const;

    // The shaped glyphs of a text in one font: runs of glyphs placed as the text drawn with its top
    // left corner at the origin puts them. None for a text that is drawn as a string (a tab, a line
    // break or a right-to-left script, which a single shaped line does not lay out as drawText).
    struct TextShape {
        QList<QGlyphRun> runs;
    };
    // A font of the drawing state on a device, with its metrics. A report sets a handful of fonts
    // thousands of times: each is made once (a new QFont looks its face up again, and a QPainter
    // given a font not equal to its own resolves it anew), and the painter is given a font only
    // when it does not hold that one already.
    struct FontEntry {
        FontNameText name;
        float size = 0;
        bool bold = false, underline = false;
        double ky = 0;
        int dpi = 0;
        const QPaintDevice* device = nullptr;
        QFont font;
        QFontMetricsF metrics{QFont()};
        double ascent = 0, lineSpacing = 0;
        QFont painterFont;  // the font a painter holds once given this one
        bool painterFontSet = false;
        std::unordered_map<std::string, TextShape> shapes;  // shaped texts, when batched
    };
    FontEntry& Font(const SurfaceState& state, QPaintDevice* device) const;
    void SetFont(FontEntry& f);
    const TextShape& Shape(FontEntry& f, const SurfaceState& state, const std::string& text);
    mutable std::vector<std::unique_ptr<FontEntry>> fonts_;
    mutable FontEntry* lastFont_ = nullptr;

    // The pen last given to the painter and what it was made from: a painter still holding it
    // (compared by its shared data first, which is cheap) needs no new one.
    struct PenKey {
        unsigned int rgb = 0;
        int width = -1;  // -1: a text pen
        int style = 0;
        bool operator==(const PenKey&) const = default;
    };
    QPen pen_;
    PenKey penKey_;
    bool penSet_ = false;

    // Texts held back: glyphs of one raw font in one colour, at their places on the painter's device.
    bool batchTexts_ = false;
    QRawFont heldFont_;
    unsigned int heldRgb_ = 0;
    QList<quint32> heldGlyphs_;
    QList<QPointF> heldPositions_;

    QPainter* painter_ = nullptr;
    QPaintDevice* metricsDevice_ = nullptr;
    Mapping map_;
    // The device's pixels to a screen's pixel: the factor a dash pattern grows by on a finer device.
    double dashStretch_;
    Colors colors_;
    VbColor backColor_ = vbButtonFace;
};

// A Surface on a QPainter that the caller owns and keeps active while drawing (a widget's paint
// event, an image).
class QtPainterSurface : public Surface {
public:
    explicit QtPainterSurface(QPainter* painter, double twipsPerPixel = 15,
                              const SurfaceState& initial = SurfaceState::Window(),
                              QtSurfacePainter::Colors colors = QtSurfacePainter::Colors::Screen);

    // Cls fills with the back colour.
    VbColor BackColor() const { return paint_.BackColor(); }
    void SetBackColor(VbColor color) { paint_.SetBackColor(color); }

    float TextWidth(const std::string& text) const override;
    float TextHeight(const std::string& text) const override;

protected:
    // Gives the painter a chance to start before anything is drawn (an image surface starts late).
    virtual void EnsurePainter() {}
    QtSurfacePainter& Paint() { return paint_; }

    void DrawLine(float x1, float y1, float x2, float y2, VbColor color) override;
    void DrawBox(float x1, float y1, float x2, float y2, VbColor color) override;
    void DrawArc(float x, float y, float radius, float start, float end) override;
    void DrawText(float x, float y, const std::string& text, bool newLine) override;
    void Clear() override;
    void DrawPicture(const Picture& picture, float x, float y, float width, float height, float srcX, float srcY,
                     float srcWidth, float srcHeight) override;

private:
    QtSurfacePainter paint_;
};

}  // namespace brv
