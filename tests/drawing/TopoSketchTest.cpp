// The pictures of the topographic shapes (ASCE 7 Figure 6-4) that the location window and the
// design report show.
#include "CoreFixture.h"
#include "drawing/TopoSketch.h"
#include "platform/RecordingSurface.h"

namespace brv {
namespace {

using TopoSketchTest = test::CoreFixture;

TEST_F(TopoSketchTest, TopographyPicturesMarkTheDistancesInsideTheirBox) {
    for (int16_t shape : {1, 2, 3}) {
        const Picture p = drawing::TopographyPicture(shape);
        RecordingSurface s;
        p.Draw(s);
        for (const char* label : {"H", "H/2", "Lh", "x (upwind)", "x (downwind)", "Wind"})
            EXPECT_NE(s.FindText(label), nullptr) << shape << " " << label;
        EXPECT_NE(s.FindText(shape == 2 ? "2-D Escarpment" : "2-D Ridge or 3-D Axisymmetric Hill"), nullptr);
        for (const SurfaceOp& op : s.Ops()) {
            EXPECT_TRUE(op.X1 >= 0 && op.X1 <= p.Width && op.Y1 >= 0 && op.Y1 <= p.Height) << shape;
            if (op.Kind == SurfaceOpKind::Line) {
                EXPECT_TRUE(op.X2 >= 0 && op.X2 <= p.Width && op.Y2 >= 0 && op.Y2 <= p.Height) << shape;
            }
        }
    }
    RecordingSurface none;
    drawing::TopographyPicture(0).Draw(none);
    EXPECT_TRUE(none.Ops().empty());
}

}  // namespace
}  // namespace brv
