// The symbols of the calculator windows read whole: each row's symbol ends before the "=" beside
// it, a caption before the list it names ("Enclosure Classification:"), measured in the font the
// window shows them in; and each coefficient carries the symbol ASCE 7 gives it (GCpf of a low-rise
// building, GCpn of an ASCE 7-02 parapet).
#include <QFontMetrics>
#include <QLabel>
#include <string>

#include "CalculatorWindowTestSupport.h"
#include "Designs.h"
#include "model/Codes.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"

namespace brv {
namespace {

class CalculatorSymbolsTest : public test::CalculatorWindowFixture {
protected:
    // The room a caption's text keeps from the control that follows it on its line (pixels).
    static constexpr int kRoom = 2;

    // Each shown caption among `names` (object names, or their beginnings) ends, by its text's
    // width in its font, kRoom before the next shown control that starts right of its left edge on
    // its line.
    static void ExpectCaptionsEndBeforeTheirNeighbours(QWidget* w, const std::vector<QString>& names,
                                                       const std::string& what) {
        for (QLabel* caption : w->findChildren<QLabel*>()) {
            if (!caption->isVisibleTo(w) || caption->text().isEmpty()) continue;
            bool named = false;
            for (const QString& n : names) named |= caption->objectName().startsWith(n);
            if (!named) continue;
            const QRect c = caption->geometry();
            const int end = c.left() + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
            for (QWidget* next : caption->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (next == caption || !next->isVisibleTo(w)) continue;
                const QRect v = next->geometry();
                const bool sameLine = v.center().y() >= c.top() && v.center().y() <= c.bottom();
                if (!sameLine || v.left() <= c.left()) continue;
                EXPECT_GE(v.left() - end, kRoom)
                    << what << ": \"" << caption->text().toStdString() << "\" (" << caption->objectName().toStdString()
                    << ") runs into " << next->objectName().toStdString() << " (text from " << c.left() << " to " << end
                    << ", next at " << v.left() << ")";
            }
        }
    }
    QWidget* Open(const char* window, bool details) {
        auto* w = dynamic_cast<QWidget*>(modCalculators::OpenCalculator(window, details));
        EXPECT_NE(w, nullptr) << window;
        return w;
    }
    void Close(QWidget* w) {
        dynamic_cast<Form*>(w)->Unload();
        DeletePending();
    }
};

TEST_F(CalculatorSymbolsTest, EverySymbolEndsBeforeItsEqualsSign) {
    test::OneSectionBuilding();
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    // The rows' symbols, and the captions of the lists on the top lines.
    const std::vector<QString> symbols{"lblInputLabel", "lblOutputLabel", "lblAlterOutputLabel", "Label1",
                                       "lblPressureTypeLabel"};
    auto check = [&](const char* window, bool details, const std::string& what) {
        QWidget* w = Open(window, details);
        if (!w) return;
        ExpectCaptionsEndBeforeTheirNeighbours(w, symbols, what + (details ? " details" : " calculator"));
        Close(w);
    };
    for (bool details : {false, true}) {
        for (int32_t edition : {kASCE7_98, kASCE7_02})
            for (int16_t type = 0; type < 9; ++type)
                for (int16_t sub = 0; sub < 2; ++sub) {
                    DataContainer().SetStandardType(edition);
                    cd.ExternPres.CpStructureIndex = type;
                    cd.ExternPres.CpStructureTypeIndex = sub;
                    check("frmDetailsExternPres", details,
                          "external pressure type " + std::to_string(type) + " sub " + std::to_string(sub));
                }
        for (int16_t enclosure = 0; enclosure < 3; ++enclosure) {
            cd.InternPres.GCpiEnclosureIndex = enclosure;
            check("frmDetailsInternPres", details, "internal pressure enclosure " + std::to_string(enclosure));
        }
        for (int16_t type = 0; type < 4; ++type)
            for (int16_t kind = 0; kind < 3; ++kind) {
                cd.MWFRSPres.WPStructuretype = type;
                cd.MWFRSPres.WPPressureIndex = kind;
                check("frmDetailsMWFRS", details, "MWFRS pressure type " + std::to_string(type));
            }
        for (int16_t type = 0; type < 2; ++type)
            for (int16_t kind = 0; kind < 3; ++kind) {
                cd.CompCladPres.CCWPStructuretype = type;
                cd.CompCladPres.CCWPPressureIndex = kind;
                check("frmDetailsCompCladPres", details, "C&C pressure type " + std::to_string(type));
            }
    }
    for (const auto& e : Boxes().Errors()) ADD_FAILURE() << e.Prompt;
}

// The coefficient rows of the external pressure calculator name what ASCE 7 gives: GCpf of a
// low-rise building (Fig. 6-10), GCpn of a parapet under ASCE 7-02 (6.5.12.2.4) and its Cf under
// ASCE 7-98.
TEST_F(CalculatorSymbolsTest, CoefficientsCarryTheirAsce7Symbols) {
    test::OneSectionBuilding();
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    struct Case {
        int16_t type;
        int32_t edition;
        const char* symbol;
    };
    for (const Case& k :
         {Case{2, kASCE7_02, "GCpf"}, Case{2, kASCE7_98, "GCpf"}, Case{3, kASCE7_02, "GCpn"}, Case{3, kASCE7_98, "Cf"}})
        for (bool details : {false, true}) {
            DataContainer().SetStandardType(k.edition);
            cd.ExternPres.CpStructureIndex = k.type;
            QWidget* w = Open("frmDetailsExternPres", details);
            ASSERT_NE(w, nullptr);
            if (!details) Child<QComboBox>(w, "cboStructuretype")->setCurrentIndex(k.type);
            auto* label = w->findChild<QLabel*>(QStringLiteral("lblOutputLabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text().toStdString(), k.symbol) << "type " << k.type << " edition " << k.edition;
            Close(w);
        }
}

}  // namespace
}  // namespace brv
