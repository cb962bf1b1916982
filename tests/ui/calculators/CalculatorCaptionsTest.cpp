// The calculator windows' captions in details mode: a caption that grew past its place (the screen's
// face is wider than the one the windows were laid out for) never runs into the read-only value that
// stands beside it where the input stood. And in both modes every control lies inside its window.
#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "CalculatorWindowTestSupport.h"
#include "Designs.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "ui/Controls.h"

namespace brv {
namespace {

class CalculatorCaptionsTest : public test::CalculatorWindowFixture {
protected:
    // The windows are measured in the face the program sets for them (main.cpp), not the toolkit's.
    void SetUp() override {
        CalculatorWindowFixture::SetUp();
        toolkitFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    }
    void TearDown() override {
        QApplication::setFont(toolkitFont_);
        CalculatorWindowFixture::TearDown();
    }
    QFont toolkitFont_;
    // Every grown caption of the window against every shown control that begins beyond its place on
    // its line (a value standing over the end of the place itself does so by the window's design).
    static void ExpectNoCaptionRunsIntoAValue(QWidget* w, const std::string& what) {
        for (QLabel* caption : w->findChildren<QLabel*>()) {
            const QVariant place = caption->property(kPlaceWidth);
            if (!place.isValid() || !caption->isVisibleTo(w)) continue;
            for (QWidget* value : caption->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (value == caption || !value->isVisibleTo(w)) continue;
                const QRect c = caption->geometry(), v = value->geometry();
                const bool sameLine = v.center().y() >= c.top() && v.center().y() <= c.bottom();
                EXPECT_FALSE(sameLine && v.left() >= c.left() + place.toInt() && v.left() <= c.right())
                    << what << ": " << caption->objectName().toStdString() << " runs into "
                    << value->objectName().toStdString();
            }
        }
    }
    void Check(const char* window, const std::string& what) {
        auto* w = dynamic_cast<QWidget*>(modCalculators::OpenCalculator(window, true));
        ASSERT_NE(w, nullptr) << what;
        ExpectNoCaptionRunsIntoAValue(w, what);
        dynamic_cast<Form*>(w)->Unload();
        DeletePending();
    }
};

TEST_F(CalculatorCaptionsTest, NoCaptionRunsIntoTheValueBesideItInDetailsMode) {
    test::OneSectionBuilding();
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    // The external pressure coefficient of each structure type (its own layout of rows).
    for (int16_t type = 0; type < 9; ++type) {
        cd.ExternPres.CpStructureIndex = type;
        Check("frmDetailsExternPres", "frmDetailsExternPres type " + std::to_string(type));
    }
    for (int16_t enclosure = 0; enclosure < 3; ++enclosure) {
        cd.InternPres.GCpiEnclosureIndex = enclosure;
        Check("frmDetailsInternPres", "frmDetailsInternPres enclosure " + std::to_string(enclosure));
    }
    for (const char* window :
         {"frmDetailsVelPres", "frmDetailsGust", "frmDetailsMWFRS", "frmDetailsCompCladPres", "frmDetailsCompClad"})
        Check(window, window);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Every shown control of a calculator window, in each of its kinds and both modes, lies wholly inside
// the window and inside the frame that holds it, and shows its caption whole: no border, no button and
// no caption is cut off.
TEST_F(CalculatorCaptionsTest, EveryControlLiesInsideItsWindow) {
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    auto check = [&](const char* window, bool details, const std::string& what) {
        auto* w = dynamic_cast<QWidget*>(modCalculators::OpenCalculator(window, details));
        ASSERT_NE(w, nullptr) << what;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->isWindow()) continue;
            const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(w->rect().contains(inWindow)) << what << ": " << c->objectName().toStdString();
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()))
                << what << ": " << c->objectName().toStdString();
            // A caption or a value in plain text shows whole in the program's face (a pixel of advance
            // past the edge is no ink); the symbols set as rich text are not measured here.
            if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && !Qt::mightBeRichText(l->text())) {
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width() + 1)
                    << what << ": " << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
            }
            // A check box, option button or button shows its caption whole: a cut caption hides what
            // the choice means.
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
                // A button's text between its borders; a check box's or an option's beside its mark.
                const int needed = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(b->text()) + 4
                                                                 : b->sizeHint().width();
                EXPECT_GE(b->width(), needed)
                    << what << ": " << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
            }
        }
        dynamic_cast<Form*>(w)->Unload();
        DeletePending();
    };
    for (bool details : {false, true}) {
        const std::string mode = details ? " details" : " calculator";
        for (bool rigid : {true, false}) {
            cd.Gust.GRigidFlexStructFlag = rigid;
            check("frmDetailsGust", details, std::string("frmDetailsGust ") + (rigid ? "rigid" : "flexible") + mode);
        }
        for (int16_t type = 0; type < 9; ++type) {
            cd.ExternPres.CpStructureIndex = type;
            check("frmDetailsExternPres", details, "frmDetailsExternPres type " + std::to_string(type) + mode);
        }
        for (int16_t enclosure = 0; enclosure < 3; ++enclosure) {
            cd.InternPres.GCpiEnclosureIndex = enclosure;
            check("frmDetailsInternPres", details,
                  "frmDetailsInternPres enclosure " + std::to_string(enclosure) + mode);
        }
        for (int16_t type = 0; type < 4; ++type) {
            cd.MWFRSPres.WPStructuretype = type;
            check("frmDetailsMWFRS", details, "frmDetailsMWFRS type " + std::to_string(type) + mode);
        }
        for (int16_t type = 0; type < 2; ++type) {
            cd.CompCladPres.CCWPStructuretype = type;
            check("frmDetailsCompCladPres", details, "frmDetailsCompCladPres type " + std::to_string(type) + mode);
        }
        for (float height : {30.0f, 70.0f})  // over 60 ft some roofs show a parapet row
            for (int16_t shape = 0; shape < 7; ++shape) {
                cd.CompClad.GCpRoofShapeIndex = shape;
                for (int16_t i = 1; i <= 2; ++i) cd.CompClad.SetGCpDimension(i, height);
                check("frmDetailsCompClad", details,
                      "frmDetailsCompClad shape " + std::to_string(shape) + " h " + std::to_string(height) + mode);
            }
        check("frmDetailsVelPres", details, "frmDetailsVelPres" + mode);
    }
    check("frmDetailsEccentricity", false, "frmDetailsEccentricity");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
