// Every number box of the calculators and the input windows shows its whole number at the widest value
// its quantity shows, in US and in SI units. A box too narrow for its text scrolls the text to the caret
// at its end and hides the leading digits: the gust effect factor calculator's B of 98.425 ft read
// "8.425", the external pressure calculator's L of 24.384 m read "4.384". A box made wide enough covers
// no control beside it, and its unit keeps clear of the next control on its line.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>
#include <string>
#include <vector>

#include "Designs.h"
#include "calculators/CalculatorWindowTestSupport.h"
#include "input/building/frmSection.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "ui/NumericBox.h"

namespace brv {
namespace {

// The widest number a calculator box shows, by the unit beside it. A single shows seven significant
// digits, so a length (below 10,000 ft) with its three decimals shows up to 9999.999, an area (below
// 100,000 sq ft) 99999.99 and a volume (below 1,000,000,000 cu ft) 987654321; a speed (below 1,000 mph) shows two
// decimals, a velocity pressure (below 1,000 psf), a percentage and a rise per 12 three, a roof angle in degrees two; a
// number without unit (a coefficient, a frequency, below 10) shows as typed, with up to three. The external pressure
// calculator shows a dome's zone angle as typed too. The face's digits are all one width, so these digits stand for any
// of the widest.
QString CalculatorWidest(const std::string& window, const QString& unit) {
    if (unit == "ft" || unit == "m") return "9876.543";
    if (unit == "sq ft" || unit == "sq m") return "98765.43";
    if (unit == "cu ft" || unit == "cu m") return "987654321";
    if (unit == "mph" || unit == "m/s") return "987.65";
    if (unit == "psf" || unit == "kPa") return "987.654";
    if (unit == "%" || unit == ":12") return "98.765";
    if (unit == "deg" && window == "frmDetailsExternPres") return "98.765";
    if (unit == "deg" || unit == "Deg") return "89.99";
    if (unit == "Hz" || unit.isEmpty()) return "9.876";
    ADD_FAILURE() << window << ": no widest number known for a box of \"" << unit.toStdString() << "\"";
    return {};
}

// What is typed into an input window's box, by the unit beside it: the largest values of the quantities
// with more decimals than any input window shows; the window rounds each to the decimals it shows. A
// percentage leaves a sign open (its member diameter stays open to typing), a count of three digits fits
// the height list. In SI units values that arrive in US units within the quantity's bound (9175.596 sq m
// is 98765.43 sq ft, 27967199.61 cu m 987654321 cu ft, which a window showing a single's general text
// shows as 9.876543E+08).
QString TypedWidest(const QLineEdit* box, const QString& unit) {
    const NumericFilter* filter = FilterOf(const_cast<QLineEdit*>(box));
    if (filter && !filter->DecimalsAllowed()) return "500";
    // eR reaches as far as a plan does, 16000 ft (4876.8 m): five integer digits.
    if (box->objectName().startsWith("txteR")) return unit == "m" ? "4876.765" : "15999.876";
    // Lengths in SI up to 3,000 m (9,843 ft): a dome's rise, held to half its diameter, keeps four digits.
    const struct {
        const char *us, *si, *usWidest, *siWidest;
    } quantities[] = {{"ft", "m", "4876.543", "2999.999"},
                      {"sq ft", "sq m", "98765.432", "9175.596"},
                      {"cu ft", "cu m", "987654321.2", "27967199.61"},
                      {"mph", "m/s", "987.354", "441.387"}};
    for (const auto& q : quantities) {
        if (unit == q.us) return q.usWidest;
        if (unit == q.si) return q.siWidest;
    }
    if (unit == "%" || unit == "% Critical" || unit == "deg") return "48.765";
    if (unit == "Hz" || unit.isEmpty()) return "9.876";
    ADD_FAILURE() << box->objectName().toStdString() << ": nothing known to type for \"" << unit.toStdString() << "\"";
    return {};
}

// What is typed into a calculator's box before its units are switched: the largest value of its quantity
// with seven significant digits, as a box holds a single (a volume below 1,000,000,000 cu ft is
// 987654321), and in SI units the same value converted (987654321 cu ft is 27967200 cu m), so that the
// value arrives in the other system at the largest it takes there.
QString SwitchedWidest(const std::string& window, const QString& unit) {
    const struct {
        const char *us, *si;
        double toSI;
    } quantities[] = {{"ft", "m", 0.3048},
                      {"sq ft", "sq m", 0.09290304},
                      {"cu ft", "cu m", 0.0283168},
                      {"mph", "m/s", 0.44704},
                      {"psf", "kPa", 0.04788}};
    for (const auto& q : quantities) {
        const QString widest = CalculatorWidest(window, q.us);
        if (unit == q.us) return widest;
        if (unit == q.si) return QString::number(widest.toDouble() * q.toSI, 'g', 7);
    }
    return CalculatorWidest(window, unit);
}

// The integer digits of a number's text, an exponent's included ("9.876543E+08" has nine).
int IntegerDigits(const QString& text) {
    const double v = std::fabs(text.toDouble());
    return v < 1 ? 1 : static_cast<int>(std::floor(std::log10(v))) + 1;
}

bool TakesMinus(QLineEdit* box) {
    const NumericFilter* filter = FilterOf(box);
    return filter && filter->NegativesAllowed();
}

class NumberBoxWidthsTest : public test::CalculatorWindowFixture {
protected:
    // The windows are measured in the face the program sets for them (main.cpp).
    void SetUp() override {
        CalculatorWindowFixture::SetUp();
        toolkitFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        Settle();
    }
    void TearDown() override {
        QApplication::setFont(toolkitFont_);
        CalculatorWindowFixture::TearDown();
    }

    // The shown number boxes of a window.
    static std::vector<QLineEdit*> Boxes(QWidget* w) {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->isVisibleTo(w) && FilterOf(box)) boxes.push_back(box);
        return boxes;
    }
    // The unit of a box: the nearest shown label to its right on its line.
    static QLabel* UnitOf(QLineEdit* box) {
        QLabel* unit = nullptr;
        const QRect b = box->geometry();
        for (QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = l->geometry();
            if (!l->isVisible() || g.left() <= b.center().x() || g.center().y() < b.top() ||
                g.center().y() > b.bottom())
                continue;
            if (!unit || g.left() < unit->x()) unit = l;
        }
        return unit;
    }
    static QString UnitText(QLineEdit* box) {
        const QLabel* unit = UnitOf(box);
        return unit ? unit->text().trimmed() : QString();
    }

    // The box shows its whole text. A line edit sets its text inside its frame (the style's contents
    // rectangle), its text margins and 2 pixels on either side, and scrolls it when the text, a pixel
    // and the caret are wider than that room.
    static void ExpectWhole(QLineEdit* box, const std::string& where) {
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.rect = box->rect();
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        frame.state |= QStyle::State_Sunken;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
        const int room = contents.marginsRemoved(box->textMargins()).width() - 2 * 2;
        const int caret = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box);
        const int text = qRound(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
        EXPECT_LE(text + 1 + caret, room) << where << ": " << box->objectName().toStdString() << " \""
                                          << box->text().toStdString() << "\" in " << box->width() << " pixels";
    }
    // Where a control draws: a label the ink of its text as its alignment places it (its place is often
    // taller or wider than its text), a check box its mark and caption centred on its height, any other
    // control its whole place.
    static QRect Ink(const QWidget* w) {
        const QRect g = w->geometry();
        const auto* l = qobject_cast<const QLabel*>(w);
        if (l && l->text().trimmed().isEmpty()) return {};
        if (l && !Qt::mightBeRichText(l->text())) {
            const QFontMetrics m = l->fontMetrics();
            const QRect c = l->contentsRect().translated(g.topLeft());
            const int width = m.horizontalAdvance(l->text());
            const int x = l->alignment() & Qt::AlignRight     ? c.right() + 1 - width
                          : l->alignment() & Qt::AlignHCenter ? c.left() + (c.width() - width) / 2
                                                              : c.left();
            const int top = l->alignment() & Qt::AlignTop      ? c.top()
                            : l->alignment() & Qt::AlignBottom ? c.bottom() + 1 - m.height()
                                                               : c.top() + (c.height() - m.height()) / 2;
            return m.tightBoundingRect(l->text()).translated(x, top + m.ascent());
        }
        if (l || qobject_cast<const QCheckBox*>(w)) {
            // A symbol in rich text, or a check box: its size centred on its place's height.
            const QSize size = w->sizeHint().boundedTo(g.size());
            return {QPoint(g.left(), g.top() + (g.height() - size.height()) / 2), size};
        }
        return g;
    }
    // The box lies inside its frame and covers nothing another control draws there (but what holds it);
    // the text of its unit ends before the next control on its line.
    static void ExpectClear(QLineEdit* box, const std::string& where) {
        const std::string name = where + ": " + box->objectName().toStdString();
        QWidget* parent = box->parentWidget();
        const QRect b = box->geometry();
        EXPECT_TRUE(parent->rect().contains(b)) << name;
        const auto siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* other : siblings)
            if (other != box && other->isVisible() && !other->geometry().contains(b)) {
                EXPECT_FALSE(Ink(other).intersects(b)) << name << " covers " << other->objectName().toStdString();
            }
        QLabel* unit = UnitOf(box);
        if (!unit || unit->text().trimmed().isEmpty()) return;
        const QRect ink = Ink(unit);
        EXPECT_LE(ink.right(), parent->width()) << name << "'s unit runs out of its frame";
        for (QWidget* other : siblings)
            if (other != unit && other != box && other->isVisible() && !other->geometry().contains(ink)) {
                EXPECT_FALSE(Ink(other).intersects(ink)) << name << "'s unit \"" << unit->text().toStdString()
                                                         << "\" runs into " << other->objectName().toStdString();
            }
    }

    // Each shown box of a calculator in the state it shows, filled with its widest number (its text
    // only: nothing is stored) and then put back.
    static void CheckCalculator(QWidget* w, const std::string& window, const std::string& where) {
        for (QLineEdit* box : Boxes(w)) {
            const QSignalBlocker quiet(box);
            const QString before = box->text();
            box->setText((TakesMinus(box) ? "-" : "") + CalculatorWidest(window, UnitText(box)));
            ExpectWhole(box, where);
            ExpectClear(box, where);
            box->setText(before);
        }
    }
    // Each shown box of a calculator typed with its widest value (SwitchedWidest) and left, then shown
    // in the other unit system and in its own again: every box shows its number whole as it arrives.
    static void CheckThroughUnitSwitch(QWidget* w, const std::string& window, const std::string& where) {
        const int16_t system = DataContainer().SysofUnits();
        for (QLineEdit* box : Boxes(w))
            if (box->isEnabled())
                TypeAndLeave(w, box->objectName().toLatin1().constData(),
                             (TakesMinus(box) ? "-" : "") + SwitchedWidest(window, UnitText(box)));
        for (const int16_t shown : {int16_t(kSIUnits - system), system}) {
            SwitchUnits(shown);
            for (QLineEdit* box : Boxes(w))
                ExpectWhole(box, where + (shown == system ? " switched back" : " switched"));
        }
    }
    // A calculator in each of its kinds and choices: each entry of its first list, and in each kind every
    // entry of its other lists and each check box ticked.
    void CheckEveryState(const char* window, const std::string& where) {
        auto* w = OpenCalc<CalculatorForm>(window, false);
        ASSERT_NE(w, nullptr) << window;
        CheckCalculator(w, window, where);
        const QList<QComboBox*> lists = w->findChildren<QComboBox*>();
        QComboBox* kinds = lists.value(0);
        if (!kinds) CheckThroughUnitSwitch(w, window, where + " typed");
        for (int kind = 0; kinds && kind < kinds->count(); ++kind) {
            Choose(w, kinds->objectName().toLatin1().constData(), kind);
            const std::string state = where + " kind " + std::to_string(kind);
            CheckCalculator(w, window, state);
            CheckThroughUnitSwitch(w, window, state + " typed");
            for (QComboBox* list : lists) {
                const QByteArray name = list->objectName().toLatin1();
                for (int i = 0; list != kinds && i < list->count() && list->isVisibleTo(w) && list->isEnabled(); ++i) {
                    Choose(w, name.constData(), i);
                    CheckCalculator(w, window, state + ", " + name.constData() + " " + std::to_string(i));
                }
            }
            for (QCheckBox* check : w->findChildren<QCheckBox*>()) {
                if (!check->isVisibleTo(w) || !check->isEnabled()) continue;
                const QByteArray name = check->objectName().toLatin1();
                Click(w, name.constData());
                CheckCalculator(w, window, state + ", " + name.constData() + " clicked");
            }
        }
        w->Unload();
        DeletePending();
    }

    // Types the widest value of its quantity into each shown box of an input window that takes typing
    // and leaves it; the window, shown again, rounds each to the decimals it shows. Every box then shows
    // its number whole, and the typed value was taken (as many integer digits show: a dome's rise is
    // held to half its diameter).
    void CheckInputWindow(QWidget* w, const std::string& where) {
        std::vector<std::pair<QLineEdit*, QString>> typed;
        for (QLineEdit* box : Boxes(w)) {
            if (!box->isEnabled()) continue;
            const QString widest = (TakesMinus(box) ? "-" : "") + TypedWidest(box, UnitText(box));
            TypeAndLeave(w, box->objectName().toLatin1().constData(), widest);
            typed.emplace_back(box, widest);
        }
        dynamic_cast<Form*>(w)->Refreshdata();
        Settle();
        for (const auto& [box, widest] : typed) {
            EXPECT_EQ(IntegerDigits(box->text()), IntegerDigits(widest))
                << where << ": " << box->objectName().toStdString() << " typed " << widest.toStdString() << " shows "
                << box->text().toStdString();
        }
        for (QLineEdit* box : Boxes(w)) {
            ExpectWhole(box, where);
            ExpectClear(box, where);
        }
        EXPECT_FALSE(Boxes(w).empty()) << where;
        // What was typed, as it arrives in the other unit system and back.
        const int16_t system = DataContainer().SysofUnits();
        for (const int16_t shown : {int16_t(kSIUnits - system), system}) {
            SwitchUnits(shown);
            for (QLineEdit* box : Boxes(w))
                ExpectWhole(box, where + (shown == system ? " switched back" : " switched"));
        }
    }
    QWidget* Show(const char* window) {
        Form* f = Forms::Load(window);
        EXPECT_NE(f, nullptr) << window;
        if (!f) return nullptr;
        f->Show();
        Settle();
        return dynamic_cast<QWidget*>(f);
    }

    QFont toolkitFont_;
};

TEST_F(NumberBoxWidthsTest, EveryNumberBoxShowsItsWidestNumberWhole) {
    for (int16_t system : {kUSUnits, kSIUnits}) {
        const std::string units = system == kSIUnits ? "SI" : "US";
        SwitchUnits(system);

        // The calculators in both slope formats (a roof angle in degrees or as a rise per 12).
        for (int16_t slopes : {kSlopeDegrees, kSlopeRisePer12}) {
            SwitchSlopeFormat(slopes);
            const std::string where = units + (slopes == kSlopeDegrees ? " degrees " : " rise ");
            for (bool rigid : {true, false}) {
                DataContainer().CalcDetails().Gust.GRigidFlexStructFlag = rigid;
                CheckEveryState("frmDetailsGust", where + "frmDetailsGust" + (rigid ? " rigid" : " flexible"));
            }
            for (const char* window :
                 {"frmDetailsVelPres", "frmDetailsEccentricity", "frmDetailsExternPres", "frmDetailsInternPres",
                  "frmDetailsMWFRS", "frmDetailsCompClad", "frmDetailsCompCladPres"})
                CheckEveryState(window, where + window);
        }

        // The building's windows: a main section 4000 ft (m) long with a wing on it, so that a position on
        // the wall of four digits is taken (no wall is longer than a plan reaches, 16000 ft or 4876.8 m);
        // a common roof; the topography and the height list's intervals.
        claDataMainBdg& b = test::NewBuilding(4000, 100);
        test::NewSection(b, 4000, 4000);
        test::Attach(b, 2, 1, 1, 0);
        for (long i = 1; i <= 2; ++i) {
            auto* section = dynamic_cast<QWidget*>(ShowSectionWindow(*b.SatCollection.Item(i)));
            ASSERT_NE(section, nullptr);
            CheckInputWindow(section, units + " frmSection " + std::to_string(i));
        }
        QWidget* roof = Show("frmCommonRoof");
        Click(roof, "chkCommonRoof");
        CheckInputWindow(roof, units + " frmCommonRoof");
        CheckInputWindow(Show("frmBldgFactors"), units + " frmBldgFactors");
        QWidget* site = Show("frmLocalInput");
        Choose(site, "cboTopoShape", 1);
        CheckInputWindow(site, units + " frmLocalInput");
        QWidget* heights = Show("frmHghtIncrmnt");
        Click(heights, "optUser");
        Choose(heights, "cboUsermethods", 1);
        CheckInputWindow(heights, units + " frmHghtIncrmnt");
        Forms::UnloadAll();
        DeletePending();

        // The structures' windows; the sign open, with round members, so that each of its boxes is open.
        const struct {
            int16_t kind;
            const char* window;
        } structures[] = {{1, "frmChimTank"}, {2, "frmSigns"}, {3, "frmTrussedTowers"}, {4, "frmDomed"}};
        for (const auto& s : structures) {
            claDataStructure& st = test::SizedStructure(s.kind, 40, 20, 10, 2, 2);
            if (s.kind == 2) {
                st.SetEpsilon(1, 0.5f);
                st.SetRoundMembersFlag(1);
            }
            CheckInputWindow(Show(s.window), units + " " + s.window);
            Forms::UnloadAll();
            DeletePending();
        }
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
