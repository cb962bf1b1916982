// Every input window of a design open at once, then the unit system, the slope format and the edition
// switched back and forth ten times, as the Options menu does: the design file the records would
// write is the same to the last character. A window that stored back what it shows (a rounded or
// converted value) would change it.
#include <QApplication>

#include "../../drawing/DrawingTestSupport.h"
#include "WindowFixture.h"
#include "app/modDesignFile.h"
#include "building/claDataMainBdg.h"
#include "input/building/frmSection.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"

namespace brv {
namespace {

class UnitSwitchAllWindowsTest : public test::WindowFixture {
protected:
    static std::string Design() { return modDesignFile::DesignText(modDesignFile::CaptureDesign()); }

    void OpenAll(const std::vector<const char*>& names) {
        for (const char* name : names) {
            Form* f = Forms::Load(name);
            ASSERT_NE(f, nullptr) << name;
            f->Show();
        }
        Settle();
    }

    // Ten round trips of each option; the design must come back unchanged and unmarked.
    void SwitchTenTimes() {
        claDataContainer& c = DataContainer();
        const std::string before = Design();
        const int16_t units = c.SysofUnits(), slopes = c.SlopeFormat();
        for (int i = 0; i < 10; ++i) {
            for (int16_t v : {int16_t(1 - units), units}) SwitchUnits(v);
            for (int16_t v : {int16_t(1 - slopes), slopes}) SwitchSlopeFormat(v);
            const int32_t edition = c.StandardType();
            for (int32_t v : {1 - edition, edition}) SwitchEdition(v);
        }
        EXPECT_EQ(Design(), before);
        EXPECT_EQ(ErrorCount(), 0u);
    }
};

TEST_F(UnitSwitchAllWindowsTest, BuildingWithEveryInputWindowOpen) {
    // Values that no display pattern shows exactly: 40.04 by 60.06 ft, eave 20.37 ft, slope 5.55:12,
    // a wing of 20.02 by 30.03 ft at 7.77 ft, 93.3 mph, openings of 12.34 sq ft.
    claDataMainBdg& b = test::NewBuilding(40.04, 60.06);
    auto wing = test::NewSection(b, 20.02f, 30.03f);
    test::Attach(b, 2, 1, 2, 7.77f);
    claDataSatBdg& m = *b.MainBuildSect;
    m.SetWallHeight(0, 20.37f);
    m.SetParapetHeight(0, 2.22f);
    m.SetRoofShapeIndex(2);
    m.SetRoofSlope(0, 1, Variant(5.55));
    m.SetWallDimen(0, 2, 2, Variant(1.11));
    wing->SetWallHeight(0, 12.34f);
    claDataLocal& l = DataContainer().LocalData();
    l.SetBasicWindSpeed(0, 93.3f);
    for (int16_t d = 0; d < 4; ++d) l.SetExposureIndexList(d, int16_t(1 + d % 3));  // B, C, D: no A
    for (long i = 1; i <= b.SatCollection.Count(); ++i) ASSERT_NE(ShowSectionWindow(*b.SatCollection.Item(i)), nullptr);
    OpenAll({"frmSectionList", "frmEnclosType", "frmCommonRoof", "frmBldgFactors", "frmLocalInput", "frmHghtIncrmnt"});
    SwitchTenTimes();
}

TEST_F(UnitSwitchAllWindowsTest, EachStructureWithItsWindowsOpen) {
    const struct {
        int16_t kind;
        const char* window;
    } kinds[] = {{1, "frmChimTank"}, {2, "frmSigns"}, {3, "frmTrussedTowers"}, {4, "frmDomed"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.window);
        // 12.34 by 56.78 ft, supports 3.33 ft high and 0.77 ft wide, 33.3 % solid.
        claDataStructure& s = test::SizedStructure(k.kind, 56.78, 12.34, 3.33, 0.77, 2, 1);
        if (k.kind == 2 || k.kind == 3) s.SetEpsilon(0, 33.3f);
        if (k.kind == 4) test::SizedStructure(4, 30.03, 100.01, 20.02, 100.01);
        DataContainer().LocalData().SetBasicWindSpeed(0, 93.3f);
        OpenAll({k.window, "frmLocalInput", "frmBldgFactors"});
        SwitchTenTimes();
        Forms::UnloadAll();
        DeletePending();
    }
}

}  // namespace
}  // namespace brv
