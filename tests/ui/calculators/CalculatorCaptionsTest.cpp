// The calculator windows as they stand on the screen, in every kind and both modes: a caption that
// grew past its place (the screen's face is wider than the one the windows were laid out for) never
// runs into the read-only value beside it; every control lies inside its window and shows its caption
// whole; a number stands a word space before its unit and shows the digits its label holds.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>

#include "CalculatorWindowTestSupport.h"
#include "Designs.h"
#include "model/Codes.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"
#include "ui/Controls.h"

namespace brv {
namespace {

class CalculatorCaptionsTest : public test::CalculatorWindowFixture {
protected:
    // The windows are measured in the face the program sets for them (main.cpp), not the toolkit's.
    void SetUp() override {
        CalculatorWindowFixture::SetUp();
        toolkitFont_ = QApplication::font();
        SetFace(QFont(QStringLiteral("Arial"), 8));
    }
    // A face for the application, in force before the next window is made (as main.cpp sets it before
    // the first): a window made before the change is delivered would measure in the old one.
    static void SetFace(const QFont& face) {
        QApplication::setFont(face);
        Settle();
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
    // Every shown control of a calculator window lies wholly inside the window and inside the frame that
    // holds it, and a check box, an option button or a button shows its caption whole: no border, no
    // button and no choice is cut off. `labels`: a label's caption in plain text shows whole too.
    static void ExpectInside(QWidget* w, const std::string& what, bool labels) {
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->isWindow()) continue;
            const std::string name = what + ": " + c->objectName().toStdString();
            const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(w->rect().contains(inWindow)) << name;
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << name;
            // A caption or a value in plain text shows whole (a pixel of advance past the edge is no ink);
            // the symbols set as rich text are not measured here.
            if (auto* l = qobject_cast<QLabel*>(c); labels && l && !l->wordWrap() && !Qt::mightBeRichText(l->text())) {
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width() + 1)
                    << name << " \"" << l->text().toStdString() << "\"";
            }
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
                // A button's text between its borders; a check box's or an option's beside its mark.
                const int needed = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(b->text()) + 4
                                                                 : b->sizeHint().width();
                EXPECT_GE(b->width(), needed) << name << " \"" << b->text().toStdString() << "\"";
            }
        }
    }

    // Every calculator window in both modes and each of its kinds, shown to `check`. A details window
    // takes its kind from the hand-off; a calculator takes it from its own lists, so each entry of its
    // first list (the kind) is chosen, and in each kind every entry of its other lists, each check box
    // ticked and a height over 60 ft typed (some roofs show another row above that height).
    using StateCheck = std::function<void(QWidget*, const std::string&)>;
    enum class Modes { Both, DetailsOnly };
    static void ForEveryState(const StateCheck& check, Modes modes = Modes::Both) {
        claDataCalcDetails& cd = DataContainer().CalcDetails();
        auto open = [](const char* window, bool details) {
            return dynamic_cast<CalculatorForm*>(modCalculators::OpenCalculator(window, details));
        };
        auto close = [](CalculatorForm* w) {
            w->Unload();
            DeletePending();
        };
        auto details = [&](const char* window, const std::string& what) {
            CalculatorForm* w = open(window, true);
            ASSERT_NE(w, nullptr) << what;
            check(w, what + " details");
            close(w);
        };
        for (bool rigid : {true, false}) {
            cd.Gust.GRigidFlexStructFlag = rigid;
            const std::string what = std::string("frmDetailsGust ") + (rigid ? "rigid" : "flexible");
            details("frmDetailsGust", what);
            if (modes == Modes::DetailsOnly) continue;
            CalculatorForm* w = open("frmDetailsGust", false);
            ASSERT_NE(w, nullptr);
            check(w, what);
            close(w);
        }
        for (int16_t type = 0; type < 9; ++type) {
            cd.ExternPres.CpStructureIndex = type;
            details("frmDetailsExternPres", "frmDetailsExternPres type " + std::to_string(type));
        }
        cd.InternPres.SetGCpiDimension(0, 5000);
        cd.InternPres.SetGCpiDimension(1, 20);
        for (int16_t enclosure = 0; enclosure < 3; ++enclosure) {
            cd.InternPres.GCpiEnclosureIndex = enclosure;
            details("frmDetailsInternPres", "frmDetailsInternPres enclosure " + std::to_string(enclosure));
        }
        // A row on which no internal pressure acts, of a partially enclosed section.
        cd.InternPres.GCpiEnclosureIndex = kPartiallyEnclosed;
        for (int16_t none = kNoInternalOverhang; none <= kNoInternalSolidParapet; ++none) {
            cd.InternPres.NoInternalReason = none;
            details("frmDetailsInternPres", "frmDetailsInternPres no internal pressure " + std::to_string(none));
        }
        cd.InternPres.NoInternalReason = kInternalActs;
        for (int16_t type = 0; type < 4; ++type) {
            cd.MWFRSPres.WPStructuretype = type;
            details("frmDetailsMWFRS", "frmDetailsMWFRS type " + std::to_string(type));
        }
        for (int16_t type = 0; type < 2; ++type) {
            cd.CompCladPres.CCWPStructuretype = type;
            details("frmDetailsCompCladPres", "frmDetailsCompCladPres type " + std::to_string(type));
        }
        for (float height : {30.0f, 70.0f})
            for (int16_t shape = 0; shape < 7; ++shape) {
                cd.CompClad.GCpRoofShapeIndex = shape;
                for (int16_t i = 1; i <= 2; ++i) cd.CompClad.SetGCpDimension(i, height);
                details("frmDetailsCompClad",
                        "frmDetailsCompClad shape " + std::to_string(shape) + " h " + std::to_string(height));
            }
        details("frmDetailsVelPres", "frmDetailsVelPres");
        if (modes == Modes::DetailsOnly) return;

        for (const char* window :
             {"frmDetailsVelPres", "frmDetailsExternPres", "frmDetailsInternPres", "frmDetailsMWFRS",
              "frmDetailsCompClad", "frmDetailsCompCladPres", "frmDetailsEccentricity"}) {
            CalculatorForm* w = open(window, false);
            ASSERT_NE(w, nullptr) << window;
            check(w, window);
            QComboBox* kinds = w->findChildren<QComboBox*>().value(0);
            ASSERT_NE(kinds, nullptr) << window;
            const QByteArray kindList = kinds->objectName().toLatin1();
            for (int kind = 0; kind < kinds->count(); ++kind) {
                Choose(w, kindList.constData(), kind);
                const std::string what = std::string(window) + " " + kindList.constData() + " " + std::to_string(kind);
                check(w, what);
                for (QComboBox* list : w->findChildren<QComboBox*>()) {
                    const QByteArray name = list->objectName().toLatin1();
                    for (int i = 0; list != kinds && i < list->count() && list->isVisibleTo(w) && list->isEnabled();
                         ++i) {
                        Choose(w, name.constData(), i);
                        check(w, what + ", " + name.constData() + " " + std::to_string(i));
                    }
                }
                for (QCheckBox* box : w->findChildren<QCheckBox*>()) {
                    if (!box->isVisibleTo(w) || !box->isEnabled()) continue;
                    const QByteArray name = box->objectName().toLatin1();
                    Click(w, name.constData());
                    check(w, what + ", " + name.constData() + " clicked");
                }
                for (QLineEdit* box : w->findChildren<QLineEdit*>())
                    if (box->isVisibleTo(w) && box->isEnabled())
                        Type(w, box->objectName().toLatin1().constData(), "70");
                check(w, what + ", 70 in every box");
            }
            close(w);
        }
    }
    // Where the ink of a label's plain text begins and ends across its parent: its alignment, margins
    // and leading blanks.
    static std::pair<int, int> InkOf(const QLabel* l) {
        const QFontMetrics m = l->fontMetrics();
        const QString text = l->text();
        qsizetype first = 0, last = text.size();
        while (first < last && text[first].isSpace()) ++first;
        while (last > first && text[last - 1].isSpace()) --last;
        const int lead = m.horizontalAdvance(text.left(first)), trail = m.horizontalAdvance(text.mid(last));
        const int width = m.horizontalAdvance(text.mid(first, last - first));
        const QRect r = l->contentsRect().adjusted(l->margin(), 0, -l->margin(), 0).translated(l->pos());
        int begin = r.left() + lead;
        if (l->alignment() & Qt::AlignRight) begin = r.right() + 1 - trail - width;
        if (l->alignment() & Qt::AlignHCenter) begin = r.left() + (r.width() - m.horizontalAdvance(text)) / 2 + lead;
        return {begin, begin + width};
    }
    // A number and its unit on one line stand at least a word space apart: "5000.0 cu ft", never
    // "5000.0cu ft"; a box's border, which the unit follows, is no space.
    static void ExpectUnitsApart(QWidget* w, const std::string& what) {
        for (QLabel* unit : w->findChildren<QLabel*>()) {
            if (!unit->objectName().contains(QStringLiteral("Unit"), Qt::CaseInsensitive) || !unit->isVisibleTo(w) ||
                unit->text().trimmed().isEmpty())
                continue;
            // The number on the unit's line nearest to its left, and where it ends: a label's ink, a
            // box's border.
            const QWidget* value = nullptr;
            int end = 0;
            for (QWidget* v : unit->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect g = v->geometry(), u = unit->geometry();
                if (v == unit || !v->isVisibleTo(w) || g.left() >= u.left() || g.top() > u.bottom() ||
                    g.bottom() < u.top())
                    continue;
                int vEnd = 0;
                if (qobject_cast<QLineEdit*>(v))
                    vEnd = g.right() + 1;
                else if (auto* l = qobject_cast<QLabel*>(v); l && IsNumeric(Variant(l->text().toStdString())))
                    vEnd = InkOf(l).second;
                else
                    continue;
                if (!value || vEnd > end) {
                    value = v;
                    end = vEnd;
                }
            }
            if (!value) continue;
            EXPECT_GE(InkOf(unit).first - end, unit->fontMetrics().horizontalAdvance(QLatin1Char(' ')) - 1)
                << what << ": " << value->objectName().toStdString() << " runs into "
                << unit->objectName().toStdString() << " \"" << unit->text().toStdString() << "\"";
        }
    }
};

TEST_F(CalculatorCaptionsTest, NoCaptionRunsIntoTheValueBesideItInDetailsMode) {
    test::OneSectionBuilding();
    ForEveryState(ExpectNoCaptionRunsIntoAValue, Modes::DetailsOnly);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(CalculatorCaptionsTest, EveryControlLiesInsideItsWindow) {
    ForEveryState([](QWidget* w, const std::string& what) { ExpectInside(w, what, true); });
    EXPECT_EQ(ErrorCount(), 0u);
}

// A face that sets the captions wider than the one the program asks for (another screen's, or a
// system's stand-in for it): a check box still shows its caption whole and stays inside its frame and
// window, which widen to hold it; nothing runs past the window's edge. The labels keep the widths of
// their places, so only what holds them is checked.
TEST_F(CalculatorCaptionsTest, AWiderFaceWidensTheWindowRatherThanCutACaption) {
    QFont wide(QStringLiteral("Arial"), 8);
    wide.setLetterSpacing(QFont::PercentageSpacing, 115);
    SetFace(wide);
    ForEveryState([](QWidget* w, const std::string& what) { ExpectInside(w, what, false); });
    EXPECT_EQ(ErrorCount(), 0u);
}

// A handed-over length too wide for its label keeps the digits the label holds: a leeward wall of
// L = 12,345,678 ft, which a single writes 1.234568E+07 (72 pixels), shows 1.235E+07 in the 54 pixels of
// its box's place (1.2346E+07 takes 60), never 1E+07, one digit that is 19 % off.
TEST_F(CalculatorCaptionsTest, ADetailsWindowShowsAWideNumberWithTheDigitsItsLabelHolds) {
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    cd.ExternPres.CpStructureIndex = 0;
    cd.ExternPres.CpStructureTypeIndex = 1;  // leeward
    cd.ExternPres.SetCpDimension(0, 12345678.0f);
    cd.ExternPres.SetCpDimension(1, 100);
    auto* w = OpenCalc<CalculatorForm>("frmDetailsExternPres", true);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ShowsEveryNumber()) << ::testing::PrintToString(w->CutNumbers());
    EXPECT_EQ(Shown(w, "lblInput_0"), "1.235E+07");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(CalculatorCaptionsTest, ANumberAndItsUnitStandAWordSpaceApart) {
    ForEveryState(ExpectUnitsApart);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
