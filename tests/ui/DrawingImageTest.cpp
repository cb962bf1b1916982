// The drawings through the Qt backends: each rendered by the image surface to PNG (written to
// $BREVANT_DRAWING_OUT when set, to look at), a pixel test that the lines land where the recording
// says, and a section of every roof shape printed to PDF and read back with pdftoppm.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "../drawing/DrawingTestSupport.h"
#include "CoreFixture.h"
#include "building/claDataMainBdg.h"
#include "drawing/claDrawComposite.h"
#include "drawing/claDrawSectionView.h"
#include "drawing/claDrawStructure.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/RecordingSurface.h"
#include "ui/ImageSurface.h"
#include "ui/QtPrinterSurface.h"

namespace brv {
namespace {

// One roof shape on a 30 ft (W1) by 40 ft (W2) section, eave 12 ft, 2 ft overhangs where the shape
// takes them.
struct Shape {
    const char* name;
    int16_t shape;
    bool main;
    double s1, s2;
};
const Shape kShapes[] = {
    {"flat", 0, true, 0, 0},      {"monoslope", 1, true, 4, 0}, {"gabled", 2, true, 6, 0},
    {"hipped", 3, true, 6, 8},    {"mansard", 4, true, 18, 6},  {"arched-attached", 4, false, 8, 0},
    {"multispan", 5, true, 6, 3}, {"sawtooth", 6, true, 6, 3},  {"arched", 7, true, 10, 0},
};

std::shared_ptr<claDataSatBdg> MakeSection(const Shape& s) {
    auto sect = std::make_shared<claDataSatBdg>();
    sect->ISMainFlag = s.main;
    sect->SetRoofShapeIndex(s.shape);
    test::Walls(*sect, 30.0, 40.0, 12);
    sect->SetRoofSlope(0, 1, Variant(s.s1));
    sect->SetRoofSlope(0, 2, Variant(s.s2));
    if (s.shape != 5 && s.shape != 6 && s.shape != 0)
        for (int16_t w = 1; w <= 4; ++w) sect->SetWallDimen(0, 2, w, Variant(w % 2 == 1 ? 2.0 : 0.0));
    return sect;
}

// The report's section page: top, front and right views in boxes of 1700 twips.
void DrawSectionPage(Surface& s, claDataSatBdg& sect) {
    const float places[3][3] = {{0, 7300, 5600}, {1, 7300, 8200}, {3, 9900, 8200}};
    for (const auto& p : places) {
        sect.ViewModeIndex = int16_t(p[0]);
        claDrawSectionView view;
        view.LoadData(sect, s, "printer", 1700, 1700, p[1], p[2]);
        view.DrawSection();
    }
    sect.ViewModeIndex = 0;
}

class DrawingImageTest : public test::CoreFixture {
protected:
    void SetUp() override {
        test::CoreFixture::SetUp();
        const QByteArray out = qgetenv("BREVANT_DRAWING_OUT");
        dir_ = out.isEmpty() ? temp_.path() : QString::fromLocal8Bit(out);
        QDir().mkpath(dir_);
    }
    QString Path(const QString& name) const { return QDir(dir_).filePath(name); }
    // Pixels that differ from the back colour.
    static int Ink(const QImage& img, QRgb back) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != back;
        return n;
    }
    QTemporaryDir temp_;
    QString dir_;
};

TEST_F(DrawingImageTest, EveryDrawingRendersToPng) {
    const QRgb white = qRgb(255, 255, 255);
    struct Picture {
        QString name;
        float w, h;
        std::function<void(Surface&)> draw;
    };
    std::vector<Picture> pictures;
    auto structure = [&](const char* name, int16_t kind, double H, double W, double S, double SW, int16_t N,
                         std::function<void(Surface&)> draw) {
        pictures.push_back({QString::fromLatin1(name), 9000, 4500, [=](Surface& s) {
                                test::SizedStructure(kind, H, W, S, SW, N, 1);
                                draw(s);
                            }});
    };
    structure("chimney", 1, 100, 10, 0, 0, 0,
              [](Surface& s) { claDrawStructure().PrintChimneyDrawing(s, "frmChimTank", 2500, 2500, 4950, 1800); });
    structure("sign", 2, 10, 30, 10, 1, 2,
              [](Surface& s) { claDrawStructure().PrintSignDrawing(s, "frmSigns", 2000, 3000, 5107, 3450); });
    structure("tower", 3, 100, 10, 0, 0, 0, [](Surface& s) {
        claDrawStructure().PrintTowerPicture(s, "frmTrussedTowers", 2500, 2000, 4687.5, 1867.5);
    });
    structure("dome", 4, 30, 40, 10, 0, 0,
              [](Surface& s) { claDrawStructure().PrintDomedDrawing(s, "frmDomed", 2800, 2800, 4822, 1687); });
    for (const Shape& shape : kShapes) {
        for (int16_t view = 0; view <= 4; ++view) {
            pictures.push_back({QStringLiteral("section-%1-%2").arg(QLatin1String(shape.name)).arg(view), 10500, 9000,
                                [shape, view](Surface& s) {
                                    auto sect = MakeSection(shape);
                                    sect->ViewModeIndex = view;
                                    claDrawSectionView v;
                                    v.LoadData(*sect, s, "frmSection", 1875, 1875, 5250, 4500);
                                    v.DrawSection();
                                }});
        }
    }
    pictures.push_back({QStringLiteral("composite-L"), 7425 - 1050, 6390 - 700, [](Surface& s) {
                            claDataMainBdg& b = test::LBuilding();
                            b.MainBuildSect->SetRoofShapeIndex(2);
                            b.MainBuildSect->SetRoofSlope(0, 1, Variant(6.0));
                            for (int16_t w = 1; w <= 4; ++w) b.MainBuildSect->SetWallDimen(0, 2, w, Variant(2.0));
                            b.SatCollection.Item(2)->SetRoofShapeIndex(3);
                            b.SatCollection.Item(2)->SetRoofSlope(0, 1, Variant(6.0));
                            b.SatCollection.Item(2)->SetRoofSlope(0, 2, Variant(6.0));
                            claDrawComposite().DrawComposite(s, "frmCompDraw", b, 6375, 5690, 3187.5f, 2845);
                        }});
    // The largest building: 24 wings, twelve on each long side of the main section.
    pictures.push_back({QStringLiteral("composite-25"), 9000, 6000, [](Surface& s) {
                            claDataMainBdg& b = test::NewBuilding(60, 1000);
                            for (int i = 0; i < 24; ++i) {
                                test::NewSection(b, 20, 30);
                                test::Attach(b, i + 2, 1, int16_t(i < 12 ? 1 : 3), float(5 + (i % 12) * 80));
                            }
                            claDrawComposite().DrawComposite(s, "frmCompDraw", b, 9000, 6000, 4500, 3000);
                        }});
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name.toStdString());
        ImageSurface image(p.w, p.h, vbWhite);
        p.draw(image);
        EXPECT_GT(Ink(image.Image(), white), 100);
        ASSERT_TRUE(image.Image().save(Path(p.name + QStringLiteral(".png"))));
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Every solid line of a drawing, at the middle of its length, is ink on the image: the image backend
// draws where the recording says, at 15 twips a pixel.
TEST_F(DrawingImageTest, LinesLandWhereTheRecordingSays) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        auto sect = MakeSection(shape);
        sect->ViewModeIndex = 1;
        auto draw = [&](Surface& s) {
            claDrawSectionView v;
            v.LoadData(*sect, s, "frmSection", 1875, 1875, 5250, 4500);
            v.DrawSection();
        };
        RecordingSurface rec(SurfaceState::Window());
        draw(rec);
        ImageSurface image(10500, 9000, vbWhite);
        draw(image);
        const QImage& img = image.Image();
        int checked = 0;
        for (const SurfaceOp* op : rec.Find(SurfaceOpKind::Line)) {
            if (op->Style != vbSolid) continue;
            const float mx = (op->X1 + op->X2) / 2 / 15, my = (op->Y1 + op->Y2) / 2 / 15;
            // The pixel the middle falls in, or a neighbour (antialiasing and half-pixel rounding).
            bool ink = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    ink = ink || img.pixel(int(mx) + dx, int(my) + dy) != qRgb(255, 255, 255);
            EXPECT_TRUE(ink) << "line (" << op->X1 << ", " << op->Y1 << ")-(" << op->X2 << ", " << op->Y2 << ")";
            ++checked;
        }
        EXPECT_GT(checked, 4);
        // And where nothing was recorded the image stays blank: far from the drawing's box.
        EXPECT_EQ(img.pixel(20, 20), qRgb(255, 255, 255));
    }
}

// A section of every roof shape on its own report page, through the printer surface to PDF, read back
// by pdftoppm: one page per shape, each with ink where the front view's ground line lies.
TEST_F(DrawingImageTest, SectionOfEveryRoofShapeOnPdf) {
    const QString pdf = Path(QStringLiteral("sections.pdf"));
    {
        PrinterChoice choice;
        choice.PdfFile = pdf.toStdString();
        QtPrinterSurface printer(choice);
        bool first = true;
        for (const Shape& shape : kShapes) {
            if (!first) printer.NewPage();
            first = false;
            printer.SetCurrentX(1000);
            printer.SetCurrentY(1000);
            printer.SetFontSize(14);
            printer.Print(shape.name);
            auto sect = MakeSection(shape);
            DrawSectionPage(printer, *sect);
        }
        printer.EndDoc();
    }
    EXPECT_EQ(ErrorCount(), 0u);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const QString prefix = Path(QStringLiteral("sections"));
    QProcess p;
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), pdf, prefix});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const int pages = int(std::size(kShapes));
    for (int i = 1; i <= pages; ++i) {
        SCOPED_TRACE(kShapes[i - 1].name);
        QImage img(QStringLiteral("%1-%2.png").arg(prefix).arg(i, 1));
        if (img.isNull()) img.load(QStringLiteral("%1-%2.png").arg(prefix).arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_FALSE(img.isNull()) << "page " << i;
        // 72 dpi: 20 twips a pixel from the printable area's corner (a margin of a few pixels). The
        // front view's ground line, thick, lies below the centre (7300, 8200) of its box: look for a
        // dark row of pixels across x 7300 / 20 within 1700 twips below the centre.
        const int x = 7300 / 20;
        bool ground = false;
        for (int y = 8200 / 20; y < (8200 + 1700) / 20 + 20 && y < img.height(); ++y)
            for (int dx = 0; dx < 40 && !ground; ++dx) ground = qGray(img.pixel(x + dx, y)) < 100;
        EXPECT_TRUE(ground);
    }
    EXPECT_TRUE(QImage(QStringLiteral("%1-%2.png").arg(prefix).arg(pages + 1)).isNull());
}

}  // namespace
}  // namespace brv
