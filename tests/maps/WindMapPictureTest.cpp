// The map picture is drawn from the lookup's own tables: every speed printed on it is the speed a
// click there answers, every hatched line lies in a special wind region, and the picture carries
// the note that the map is a convenience.
#include <cmath>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "maps/claMap_VUDA798_Alaska.h"
#include "maps/claMap_VUDA798_US.h"
#include "maps/modWindMapPicture.h"
#include "platform/RecordingSurface.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

using namespace modWindMapPicture;

class WindMapPictureTest : public test::CoreFixture {
protected:
    // The map drawn at 15 twips per map unit from the surface's origin.
    std::unique_ptr<RecordingSurface> Draw(int16_t mapIndex) {
        MapPoint size = MapSize(mapIndex);
        auto s = std::make_unique<RecordingSurface>(SurfaceState::Page(), size.X * 15, size.Y * 15);
        DrawWindMap(*s, mapIndex, 0, 0, size.X * 15, size.Y * 15);
        return s;
    }
    std::string Texts(const RecordingSurface& s) {
        std::string all;
        for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text)) all += op->Text + "\n";
        return all;
    }
};

TEST_F(WindMapPictureTest, PrintedSpeedsAreTheSpeedsAClickAnswers) {
    claMap_VUDA798_US us;
    claMap_VUDA798_Alaska alaska;
    for (int16_t map : {kContinentalUS, kAlaska}) {
        auto drawn = Draw(map);
        const RecordingSurface& s = *drawn;
        int labels = 0;
        for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text)) {
            if (!IsNumeric(Variant(op->Text))) continue;
            ++labels;
            // The label's centre, in map units, measured in the font it was printed in.
            RecordingSurface font(op->State);
            float x = (op->X1 + font.TextWidth(op->Text) / 2) / 15;
            float y = (op->Y1 + font.TextHeight(op->Text) / 2) / 15;
            Variant v = map == kContinentalUS ? us.MapVelocity(x, y) : alaska.MapVelocity(x, y);
            ASSERT_TRUE(IsNumeric(v)) << op->Text << " at " << x << ", " << y << ": " << CStr(v);
            EXPECT_NEAR(CDbl(v), Val(op->Text), 1.0) << op->Text << " at " << x << ", " << y;
        }
        EXPECT_GE(labels, 10) << map;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(WindMapPictureTest, HatchingLiesInTheSpecialRegions) {
    claMap_VUDA798_US us;
    auto drawn = Draw(kContinentalUS);
    int hatches = 0;
    for (const SurfaceOp* op : drawn->Find(SurfaceOpKind::Line)) {
        if (op->Color != kSpecialColor) continue;
        ++hatches;
        float x = (op->X1 + op->X2) / 30, y = (op->Y1 + op->Y2) / 30;
        EXPECT_EQ(CStr(us.MapVelocity(x, y)), "special region") << x << ", " << y;
    }
    EXPECT_GT(hatches, 200);
    // Alaska has no special regions on this map.
    auto alaskaDrawn = Draw(kAlaska);
    for (const SurfaceOp* op : alaskaDrawn->Find(SurfaceOpKind::Line)) EXPECT_NE(op->Color, kSpecialColor);
}

TEST_F(WindMapPictureTest, ThePictureSaysItIsAConvenience) {
    for (int16_t map : {kContinentalUS, kAlaska}) {
        std::string texts = Texts(*Draw(map));
        EXPECT_NE(texts.find("A convenience only: confirm the speed against the standard's figure"), std::string::npos);
        EXPECT_NE(texts.find("and local requirements."), std::string::npos);
    }
    // Regions without a map draw nothing; the surface's state is left as it was.
    RecordingSurface s;
    s.SetFontSize(12);
    DrawWindMap(s, 2, 0, 0, 1000, 1000);
    DrawWindMap(s, kContinentalUS, 0, 0, 27000, 18000);
    EXPECT_EQ(s.FontSize(), 12);
    RecordingSurface none;
    DrawWindMap(none, 4, 0, 0, 1000, 1000);
    EXPECT_TRUE(none.Ops().empty());
}

TEST_F(WindMapPictureTest, PictureScalesToAnySize) {
    Picture p = WindMapPicture(kAlaska);
    EXPECT_EQ(p.Width, 15000);
    EXPECT_EQ(p.Height, 836 * 15);
    // Half size: every drawing stays inside the half-size rectangle.
    RecordingSurface s;
    DrawWindMap(s, kAlaska, 100, 200, p.Width / 2, p.Height / 2);
    for (const SurfaceOp* op : s.Find(SurfaceOpKind::Line)) {
        EXPECT_GE(std::min(op->X1, op->X2), 100);
        EXPECT_LE(std::max(op->X1, op->X2), 100 + p.Width / 2);
        EXPECT_GE(std::min(op->Y1, op->Y2), 200);
        EXPECT_LE(std::max(op->Y1, op->Y2), 200 + p.Height / 2);
    }
}

}  // namespace
}  // namespace brv
