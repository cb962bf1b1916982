// The Qt surfaces: the widget canvas, the image and the printer (PDF).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/VbError.h"
#include "ui/ImageSurface.h"
#include "ui/QtPrinterSurface.h"
#include "ui/SurfaceCanvas.h"

namespace brv {
namespace {

// 3000 x 2250 twips: 200 x 150 pixels at 15 twips a pixel.
constexpr int kWidthPx = 200;
constexpr int kHeightPx = 150;

void DrawSample(Surface& s) {
    s.Cls();
    s.SetDrawWidth(3);
    s.Line(150, 300, 2850, 300, vbBlue);  // row 20, columns 10 to 190
    s.SetDrawWidth(1);
    s.Box(300, 600, 1500, 1500, vbRed);  // columns 20 to 100, rows 40 to 100; not filled
    s.SetForeColor(vbBlack);
    s.Circle(2250, 1200, 450, 0, 3.1415927f);  // upper half of a circle around (150, 80), radius 30
    s.SetDrawStyle(vbDash);
    s.SetDrawWidth(3);              // too wide for dashes: drawn solid
    s.Line(300, 1950, 2850, 1950);  // row 130, columns 20 to 190
    s.SetDrawStyle(vbSolid);
    s.SetFontSize(10);
    s.SetCurrentX(1650);
    s.SetCurrentY(450);
    s.Print("W1");
}

QImage CanvasImage(VbColor back) {
    SurfaceCanvas canvas;
    canvas.resize(kWidthPx, kHeightPx);
    canvas.SetBackColor(back);
    DrawSample(canvas.Drawing());
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(SurfaceUiTest, CanvasReplayMatchesTheImageBackend) {
    QImage shown = CanvasImage(vbWhite);
    ImageSurface image(kWidthPx * 15, kHeightPx * 15, vbWhite);
    DrawSample(image);
    const QImage& drawn = image.Image();
    ASSERT_EQ(shown.size(), drawn.size());

    const QRgb white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
    struct Point {
        int x, y;
        QRgb expected;
        const char* what;
    } points[] = {
        {100, 20, blue, "thick line (BGR &HFF0000 is blue)"},
        {100, 21, blue, "thick line, second pixel row"},
        {100, 24, white, "below the thick line"},
        {20, 70, red, "left side of the box (&HFF is red)"},
        {60, 70, white, "inside the box: not filled"},
        {150, 50, black, "top of the arc"},
        {150, 110, white, "bottom of the circle: not part of the arc"},
        {5, 5, white, "back colour"},
    };
    for (const Point& p : points) {
        EXPECT_EQ(drawn.pixel(p.x, p.y), p.expected) << p.what;
        EXPECT_EQ(shown.pixel(p.x, p.y), drawn.pixel(p.x, p.y)) << p.what;
    }
    // The dashed style at width 3 is drawn solid: no gap along the line.
    for (int x = 30; x <= 180; ++x) ASSERT_EQ(drawn.pixel(x, 130), black) << "gap at column " << x;
    // The text left ink near its top-left corner at (110, 30).
    bool ink = false;
    for (int y = 30; y < 45; ++y)
        for (int x = 110; x < 130; ++x) ink = ink || drawn.pixel(x, y) != white;
    EXPECT_TRUE(ink);
    // Whole pictures agree too.
    EXPECT_EQ(shown, drawn);
}

TEST(SurfaceUiTest, CanvasClsForgetsEarlierDrawing) {
    SurfaceCanvas canvas;
    canvas.resize(kWidthPx, kHeightPx);
    DrawSample(canvas.Drawing());
    DrawSample(canvas.Drawing());
    // Each sample starts with Cls: the canvas keeps one sample, not two.
    EXPECT_EQ(canvas.Recording().Ops().front().Kind, SurfaceOpKind::Cls);
    EXPECT_EQ(canvas.Recording().Find(SurfaceOpKind::Cls).size(), 1u);
}

TEST(SurfaceUiTest, SymbolFontIsDrawnAsGreek) {
    auto draw = [](const std::string& font, const std::string& text) {
        ImageSurface s(1500, 600, vbWhite);
        s.SetFontName(font);
        s.SetFontSize(12);
        s.SetCurrentX(150);
        s.SetCurrentY(150);
        s.Print(text);
        return s.Image().copy();
    };
    QImage symbol = draw("Symbol", "abD");
    EXPECT_EQ(symbol, draw("Arial", "\u03B1\u03B2\u0394"));
    EXPECT_NE(symbol, draw("Arial", "abD"));
}

TEST(SurfaceUiTest, PictureExcerptIsScaledAndClipped) {
    // A 3000 x 3000 twip picture with a vertical line at X 1500 over its whole height.
    Picture picture{"grid", 3000, 3000, [](Surface& p) {
                        p.SetDrawWidth(2);
                        p.Line(1500, 0, 1500, 3000, vbBlue);
                    }};
    ImageSurface s(3000, 3000, vbWhite);
    s.SetDrawWidth(5);
    // Source (1000, 0) 1000 x 1000 into (300, 300) 1500 x 1500: scale 1.5, so picture X 1500 lands at
    // 300 + (1500 - 1000) x 1.5 = 1050 twips = column 70; the destination spans rows 20 to 120.
    s.PaintPicture(picture, 300, 300, 1500, 1500, 1000, 0, 1000, 1000);
    EXPECT_EQ(s.DrawWidth(), 5);  // the picture's own state does not leak out
    const QImage& img = s.Image();
    EXPECT_EQ(img.pixel(70, 60), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(70, 150), qRgb(255, 255, 255)) << "drawn outside the destination rectangle";
    EXPECT_EQ(img.pixel(70, 10), qRgb(255, 255, 255)) << "drawn above the destination rectangle";
}

int CountPdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    QString data = QString::fromLatin1(f.readAll());
    return static_cast<int>(data.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

TEST(SurfaceUiTest, PdfHasOnePagePerDrawnPageAndNoBlankLastPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        PrinterChoice choice;
        choice.PdfFile = path.toStdString();
        QtPrinterSurface printer(choice);
        EXPECT_GT(printer.ScaleWidth(), 10000);  // a portrait Letter or A4 page
        EXPECT_GT(printer.ScaleHeight(), printer.ScaleWidth());
        printer.SetFontSize(20);
        printer.SetCurrentX(450);
        printer.SetCurrentY(300);
        printer.Print("Velocity Pressure Calculations");
        printer.SetDrawWidth(8);
        printer.Line(425, 900, 11150, 900);
        printer.NewPage();
        printer.SetFontName("Symbol");
        printer.SetCurrentX(450);
        printer.SetCurrentY(300);
        printer.Print("a");
        printer.NewPage();  // every page ends with a new page, the last one too
        printer.EndDoc();
    }
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(CountPdfPages(path), 2);
}

// What a PDF's pages draw, read from their content streams: every glyph with its font, size,
// colour and place on the page (each text operator sets its glyph by a move relative to the last
// one), and every path operator as it is written, after as many glyphs as were drawn before it.
// The states around them (saved states, text objects, colour spaces, pens) are left out: they say
// how a glyph or a path is drawn, and each mode sets them its own way.
struct PdfDrawing {
    struct Glyph {
        QByteArray Font, Size, Color, Id;
        double X = 0, Y = 0;
    };
    std::vector<Glyph> Glyphs;
    std::vector<std::string> Paths;
};

PdfDrawing Drawn(const QByteArray& pdf) {
    PdfDrawing out;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype begin = at + 7, end = pdf.indexOf("endstream", begin);
        at = end;
        if (end < 0 || pdf.at(begin) != '\x78') continue;  // not a zlib stream
        // qUncompress takes zlib data after its expected size (a hint: it grows the buffer).
        QByteArray z = QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(begin, end - begin);
        const QByteArray content = qUncompress(z);
        if (!content.contains(" Tj")) continue;
        QByteArray font, size, color;
        double x = 0, y = 0;
        for (const QByteArray& line : content.split('\n')) {
            const QByteArrayList t = line.simplified().split(' ');
            const QByteArray& op = t.last();
            // The font is set in front of the text matrix, on one line.
            const qsizetype tf = t.indexOf("Tf");
            if (tf >= 2) {
                font = t[tf - 2];
                size = t[tf - 1];
            }
            if (op == "BT") {
                x = y = 0;
            } else if (op == "scn") {
                color = line.simplified();
            } else if (op == "Tj" && t.size() == 5 && t[2] == "Td") {
                x += t[0].toDouble();
                y += t[1].toDouble();
                out.Glyphs.push_back({font, size, color, t[3], x, y});
            } else if (op == "m" || op == "l" || op == "c" || op == "re" || op == "h" || op == "S" || op == "f" ||
                       op == "B" || op == "n" || op == "W") {
                out.Paths.push_back(std::to_string(out.Glyphs.size()) + ": " + line.simplified().toStdString());
            }
        }
    }
    return out;
}

// A printer keeps the shaped glyphs of each text and draws consecutive texts of one font as one
// run: the PDF must draw exactly what drawing every text anew draws, the same glyphs in the same
// fonts at the same places (to a thousandth of a device pixel), for the texts a shaped line could lay out
// otherwise too: spaces at either end, a tab, Greek, underlined and bold texts, and a text drawn
// twice.
PdfDrawing TextsPdf(const QString& path, bool batch) {
    {
        QPdfWriter writer(path);
        writer.setResolution(600);
        QPainter painter(&writer);
        QtSurfacePainter paint(1440.0 / 600, QtSurfacePainter::Colors::Paper);
        paint.SetPainter(&painter);
        paint.SetBatchTexts(batch);
        SurfaceState st = SurfaceState::Page();
        const char* const texts[] = {"Net w/ +GCpi (psf)",      "  leading",          "trailing  ", "a\tb",
                                     "\xCE\xB1\xCE\xB2 = 0.85", "Net w/ +GCpi (psf)", "-12.34",     "W1"};
        float y = 300;
        for (const char* t : texts) {
            for (int style = 0; style < 3; ++style) {
                st.FontBold = style == 1;
                st.FontUnderline = style == 2;
                st.FontSize = 8 + 4 * static_cast<float>(style);
                paint.Text(st, 450.3f + 17 * static_cast<float>(style), y, t);
                y += 333.7f;
            }
        }
        // A run of texts in one font, and a line drawn between two texts: it stays between them.
        st = SurfaceState::Page();
        for (int k = 0; k < 10; ++k) paint.Text(st, 450 + 1000 * static_cast<float>(k % 5), y + 300 * (k / 5), "17.3");
        paint.Line(st, 450, y + 700, 5000, y + 700, vbBlack);
        paint.Text(st, 450, y + 800, "after the line");
        paint.FlushTexts();
        painter.end();
    }
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return Drawn(f.readAll());
}

TEST(SurfaceUiTest, BatchedTextsDrawWhatDrawingAnewDraws) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PdfDrawing anew = TextsPdf(dir.filePath(QStringLiteral("anew.pdf")), false);
    const PdfDrawing batched = TextsPdf(dir.filePath(QStringLiteral("batched.pdf")), true);
    ASSERT_GT(anew.Glyphs.size(), 250u);
    ASSERT_EQ(batched.Glyphs.size(), anew.Glyphs.size());
    for (size_t i = 0; i < anew.Glyphs.size(); ++i) {
        const PdfDrawing::Glyph &a = anew.Glyphs[i], &b = batched.Glyphs[i];
        SCOPED_TRACE(i);
        ASSERT_FALSE(a.Font.isEmpty());
        EXPECT_EQ(b.Font, a.Font);
        EXPECT_EQ(b.Size, a.Size);
        EXPECT_EQ(b.Color, a.Color);
        EXPECT_EQ(b.Id, a.Id);
        EXPECT_NEAR(b.X, a.X, 0.001);  // device pixels of 1/600 inch
        EXPECT_NEAR(b.Y, a.Y, 0.001);
    }
    // The underlines and the line, each after the glyphs drawn before it.
    ASSERT_FALSE(anew.Paths.empty());
    EXPECT_EQ(batched.Paths, anew.Paths);
}

// A dotted or dashed line of one dot's width on paper (600 dpi) keeps the look it has on the
// screen when the page is seen at its own size: seen at 100 dpi (each pixel the average of 6 x 6
// dots, as a viewer shows the page), its gaps are still paper. A dot of 1/600 inch with gaps of two
// dots averages into a thin grey line that reads as solid. A solid line shows no gaps.
TEST(SurfaceUiTest, DottedAndDashedLinesOnPaperKeepTheirGapsAtNormalZoom) {
    const struct {
        int16_t style;
        bool gaps;
    } cases[] = {{vbDot, true}, {vbDash, true}, {vbDashDot, true}, {vbDashDotDot, true}, {vbSolid, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        QImage paper(600, 60, QImage::Format_RGB32);  // an inch by a tenth at 600 dpi
        paper.fill(Qt::white);
        {
            QPainter painter(&paper);
            QtSurfacePainter paint(1440.0 / 600, QtSurfacePainter::Colors::Paper);
            paint.SetPainter(&painter);
            SurfaceState st = SurfaceState::Page();
            st.DrawWidth = 1;
            st.DrawStyle = c.style;
            paint.Line(st, 0, 72, 1440, 72, vbBlack);  // along row 30
            paint.SetPainter(nullptr);
        }
        const QImage seen = paper.scaled(100, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The ink of each column of the line's row (0 paper, 255 black), the first and last columns
        // left out (the line's ends).
        std::vector<int> ink;
        for (int x = 1; x < 99; ++x) ink.push_back(255 - qGray(seen.pixel(x, 5)));
        const int darkest = *std::max_element(ink.begin(), ink.end());
        ASSERT_GT(darkest, 0);
        // A gap: a column with at most a third of the darkest column's ink.
        const long gaps = std::count_if(ink.begin(), ink.end(), [&](int v) { return 3 * v <= darkest; });
        if (c.gaps) {
            EXPECT_GE(gaps, 98 / 6) << "darkest " << darkest;
        } else {
            EXPECT_EQ(gaps, 0);
        }
    }
}

TEST(SurfaceUiTest, PrinterThatCannotStartRaisesAnError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterChoice choice;
    choice.PdfFile = dir.filePath(QStringLiteral("missing/report.pdf")).toStdString();
    QtPrinterSurface printer(choice);
    try {
        printer.Print("x");
        FAIL() << "printing to nowhere was taken as success";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number, 482);
    }
}

}  // namespace
}  // namespace brv
