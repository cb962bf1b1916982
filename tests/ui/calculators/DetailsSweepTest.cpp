// For every result cell of several small designs whose calculator is the velocity pressure or the
// gust effect factor calculator, the details window the double click opens shows the cell's own q or
// G: the windows compute with the factor library from the inputs the cell was computed from.
#include <functional>

#include "CalculatorWindowTestSupport.h"
#include "Designs.h"
#include "building/claDataMainBdg.h"
#include "calculators/frmDetailsGust.h"
#include "calculators/frmDetailsVelPres.h"
#include "cladding/claCompClad_MultiSectCalc.h"
#include "factors/claCompClad_DomedCalc.h"
#include "factors/claMWFRS_StructureCalc.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/claMWFRS_LowSectCalc.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"
#include "mwfrs/claMWFRS_SectCalc.h"
#include "platform/VbConvert.h"
#include "results/DrillDown.h"
#include "results/ResultGrids.h"

namespace brv {
namespace {

bool RunMWFRS() {
    claDataContainer& dc = DataContainer();
    if (dc.StructureIndex() == 0) {
        claDataMainBdg& b = test::Building();
        if (dc.MWFRSMethodIndex == 0) return claMWFRS_LowSectCalc().GetLowRiseSectMWFRSData(*b.MainBuildSect);
        if (b.SatCollection.Count() > 1) return claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b);
        return claMWFRS_SectCalc().GetSectMWFRSData(*b.MainBuildSect);
    }
    claDataStructure& s = test::Structure();
    claMWFRS_StructureCalc calc;
    switch (dc.StructureIndex()) {
        case 1: return calc.GetChimTankMWFRSData(s);
        case 2: return calc.GetSignMWFRSData(s);
        case 3: return calc.GetTowerMWFRSData(s);
        default: return calc.GetDomedMWFRSData(s);
    }
}

bool RunCompClad() {
    if (DataContainer().StructureIndex() == 4) return claCompClad_DomedCalc().GetDomedCompCladData(test::Structure());
    return claCompClad_MultiSectCalc().GetMultiSectCompCladData(test::Building());
}

class DetailsSweepTest : public test::CalculatorWindowFixture {
protected:
    // Opens the calculator of a cell, as the double click does; compares what it shows with the cell.
    void Check(const std::string& window, const std::string& cell) {
        if (window != results::kVelPres && window != results::kGust) return;
        Form* f = results::OpenDetails(window);
        ASSERT_NE(f, nullptr) << window;
        auto* w = dynamic_cast<QWidget*>(f);
        std::string shown;
        if (window == results::kVelPres) {
            shown = Shown(w, "lblqz");
            ++qCells;
        } else {
            const bool rigid = dynamic_cast<frmDetailsGust*>(f)->ControlObject().RigidFlexFlag != 0;
            shown = Shown(w, rigid ? "lblRigidG" : "lblFlexG");
            ++(rigid ? rigidCells : flexCells);
        }
        EXPECT_EQ(ParseNumber(shown), ParseNumber(cell)) << window << " shows " << shown << " for " << cell;
        f->Unload();
        DeletePending();
        EXPECT_EQ(ErrorCount(), 0u);
    }
    void SweepMWFRS(const std::vector<int16_t>& dirs) {
        for (int16_t d : dirs) {
            const results::ResultGrid g = results::MWFRSResultGrid(d);
            for (int32_t r = 1; r < g.Rows; ++r)
                for (int32_t c = 0; c < g.Cols(); ++c) {
                    const std::string& text = g.Cell(r, c);
                    if (!IsNumeric(Variant(text))) continue;
                    SCOPED_TRACE("direction " + std::to_string(d) + " row " + std::to_string(r) + " col " +
                                 std::to_string(c));
                    Check(results::MWFRSHandOff(d, r, c, text), text);
                }
        }
    }
    void SweepCompClad() {
        const results::ResultGrid g = results::CompCladResultGrid();
        for (int32_t r = 1; r < g.Rows; ++r)
            for (int32_t c = 0; c < g.Cols(); ++c) {
                const std::string& text = g.Cell(r, c);
                if (!IsNumeric(Variant(text))) continue;
                SCOPED_TRACE("C&C row " + std::to_string(r) + " col " + std::to_string(c));
                Check(results::CompCladHandOff(r, c, text), text);
            }
    }
    int qCells = 0, rigidCells = 0, flexCells = 0;
};

void SI() { DataContainer().SetSysofUnits(1); }

TEST_F(DetailsSweepTest, BuildingsShowTheirCellsQAndG) {
    struct Design {
        const char* what;
        std::function<void()> make;
        int16_t method;
    } designs[] = {
        {"gabled, all heights, US", [] { test::OneSectionBuilding(100, 60, 20, 2, 6); }, 1},
        {"gabled, all heights, SI",
         [] {
             test::OneSectionBuilding(100, 60, 20, 2, 6);
             SI();
         },
         1},
        {"hipped, tall, ASCE 7-02, SI",
         [] {
             test::OneSectionBuilding(100, 60, 70, 3, 5);
             DataContainer().SetStandardType(1);
             SI();
         },
         1},
        {"low-rise, US", [] { test::OneSectionBuilding(100, 60, 20, 2, 6); }, 0},
        {"low-rise, SI",
         [] {
             test::OneSectionBuilding(100, 60, 20, 2, 6);
             SI();
         },
         0},
        {"three sections, flexible in two directions", [] { test::ThreeSectionChain(); }, 1},
        {"three sections, flexible, SI",
         [] {
             test::ThreeSectionChain();
             SI();
         },
         1},
        {"two sections, US", [] { test::LBuilding(); }, 1},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.what);
        design.make();
        DataContainer().LocalData().SetTopoShapeIndex(0);
        DataContainer().MWFRSMethodIndex = design.method;
        ASSERT_TRUE(RunMWFRS());
        SweepMWFRS({0, 1, 2, 3});
    }
    EXPECT_GT(qCells, 50);
    EXPECT_GT(rigidCells, 20);
    EXPECT_GT(flexCells, 5);
}

TEST_F(DetailsSweepTest, BuildingsOnAnEscarpmentShowTheirCellsQ) {
    for (int16_t units : {0, 1}) {
        test::OneSectionBuilding(100, 60, 30, 2, 6);
        claDataLocal& local = DataContainer().LocalData();
        local.SetTopoShapeIndex(2);
        local.SetTopoShape_H(1, 50);
        local.SetTopoShape_Lh(1, 200);
        local.SetTopoShape_x(1, 50);
        local.SetImportanceFactorIndex(0);
        local.SetBasicWindSpeed(1, 130);  // category I above 100 mph: I = 0.77
        DataContainer().SetSysofUnits(units);
        DataContainer().MWFRSMethodIndex = 1;
        ASSERT_TRUE(RunMWFRS());
        SweepMWFRS({0, 1, 2, 3});
    }
    EXPECT_GT(qCells, 20);
}

TEST_F(DetailsSweepTest, OtherStructuresShowTheirCellsQAndG) {
    struct Design {
        const char* what;
        std::function<void()> make;
        std::vector<int16_t> dirs;
    } designs[] = {
        {"round chimney", [] { test::Chimney(); }, {0}},
        {"square chimney, SI",
         [] {
             test::Chimney().SetStructureShapeIndex(0);
             SI();
         },
         {0, 1}},
        {"square chimney, flexible",
         [] {
             test::Chimney().SetStructureShapeIndex(0);
             DataContainer().FactorData().SetNaturalFreq(0, 0.5f);
             DataContainer().FactorData().SetBeta(1);
         },
         {0, 1}},
        {"sign", [] { test::Sign(); }, {0}},
        {"trussed tower, SI",
         [] {
             test::Tower();
             SI();
         },
         {0, 1}},
        {"domed structure",
         [] {
             claDataStructure& s = test::Dome();
             s.SetNumSupports(1);
             s.SetStructureShapeIndex(2);
         },
         {0, 1}},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.what);
        design.make();
        ASSERT_TRUE(RunMWFRS());
        SweepMWFRS(design.dirs);
    }
    EXPECT_GT(qCells, 20);
    EXPECT_GT(rigidCells, 5);
    EXPECT_GT(flexCells, 5);
}

TEST_F(DetailsSweepTest, CompCladCellsShowTheirQ) {
    for (int16_t units : {0, 1}) {
        claDataMainBdg& b = test::OneSectionBuilding(30, 20, 70, 0, 0);  // over 60 ft: q by height
        test::Component(b, "Glass", 0, 0, 0, 2, "1", "4");
        test::Component(b, "Deck", 1, 0, 0, 25, "1", "1");
        DataContainer().SetSysofUnits(units);
        ASSERT_TRUE(RunCompClad());
        SweepCompClad();
    }
    EXPECT_GT(qCells, 10);
}

}  // namespace
}  // namespace brv
