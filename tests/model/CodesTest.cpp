// The named codes: the wall and roof rules named once, and the names of the result tables' columns
// checked against what the tables show (the grid headers the user reads) and against what the
// calculations write into them.
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "factors/claCompClad_DomedCalc.h"
#include "factors/claMWFRS_StructureCalc.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "results/ComponentListEditor.h"
#include "results/ResultGrids.h"

namespace brv {
namespace {

using namespace mwfrs;
using namespace cladding;

class CodesTest : public test::CoreFixture {};

TEST_F(CodesTest, OppositeWallsFaceEachOtherAcrossTheSection) {
    // W1 (index 0) faces W3 (index 2), W2 faces W4; an index counted around the section wraps.
    const struct {
        int wall, opposite;
    } cases[] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {-1, 1}, {-2, 0}, {-3, 3}, {7, 1}};
    for (const auto& c : cases) EXPECT_EQ(OppositeWall(c.wall), c.opposite) << c.wall;
    for (int w = 0; w < 4; ++w) EXPECT_EQ(OppositeWall(OppositeWall(w)), w);
}

TEST_F(CodesTest, OnlyMultispanAndSawtoothRoofsHaveSeveralBays) {
    // Shapes as the section window lists them: Flat, Monoslope, Gabled, Hipped, Mansard, Multispan,
    // Sawtooth, Arched.
    const bool multiBay[8] = {false, false, false, false, false, true, true, false};
    for (int16_t shape = 0; shape < 8; ++shape) EXPECT_EQ(IsMultiBay(shape), multiBay[shape]) << shape;
    EXPECT_FALSE(IsMultiBay(-1));
    EXPECT_FALSE(IsMultiBay(8));
    EXPECT_EQ(kMultispanRoof, 5);
    EXPECT_EQ(kSawtoothRoof, 6);
}

TEST_F(CodesTest, ShapeFourIsAMansardOnTheMainSectionAndAnArchElsewhere) {
    const struct {
        int16_t shape;
        bool isMain, arched;
    } cases[] = {{kArchedRoof, true, true},   {kArchedRoof, false, true},  {kMansardRoof, true, false},
                 {kMansardRoof, false, true}, {kGabledRoof, false, false}, {kFlatRoof, true, false}};
    for (const auto& c : cases) EXPECT_EQ(IsArchedRoof(c.shape, c.isMain), c.arched) << c.shape << " " << c.isMain;
}

TEST_F(CodesTest, ADomesEnclosureClassCountsTheOtherWayRound) {
    // Its classes are 0 enclosed and 1 partially enclosed; the buildings' codes 2 and 1.
    EXPECT_EQ(EnclosureOfDomeClass(kDomeEnclosed), kEnclosed);
    EXPECT_EQ(EnclosureOfDomeClass(kDomePartiallyEnclosed), kPartiallyEnclosed);
}

TEST_F(CodesTest, ANewDomeIsARoundRoofOnOneDrumUnderASCE702) {
    DataContainer().LoadDataClass(kDomedStructure, true);
    EXPECT_EQ(DataContainer().StandardType(), kASCE7_02);
    EXPECT_EQ(test::Structure().StructureShapeIndex(), kRoundShape);
    EXPECT_EQ(DataContainer().LocalData().SpecificStructIndex, kKdDome);
}

// The header of a grid column begins with the name of what the column holds.
void ExpectHeaders(const std::vector<results::GridColumn>& cols, const std::vector<std::pair<int, std::string>>& named,
                   const std::string& layout) {
    for (const auto& [col, start] : named) {
        ASSERT_LT(col, static_cast<int>(cols.size())) << layout;
        EXPECT_EQ(cols[static_cast<size_t>(col)].Header.rfind(start, 0), 0u)
            << layout << " column " << col << ": " << cols[static_cast<size_t>(col)].Header;
    }
}

TEST_F(CodesTest, TheShownColumnsAreNamedAsTheirHeaders) {
    using results::MWFRSColumns;
    using results::MWFRSLayout;
    ExpectHeaders(MWFRSColumns(MWFRSLayout::AllHeights, kBuilding, kUSUnits),
                  {{WallNumber, "#"},
                   {SurfaceLabel, "Surface"},
                   {HeightText, "z "},
                   {qText, "q (psf)"},
                   {GText, "G"},
                   {CpText, "Cp"},
                   {GCpiValue, "GCpi"},
                   {ExtPresText, "Ext Pres (psf)"},
                   {NetPosText, "Net w/ +GCpi (psf)"},
                   {NetNegText, "Net w/ -GCpi (psf)"}},
                  "all heights");
    ExpectHeaders(MWFRSColumns(MWFRSLayout::AllHeights, kDomedStructure, kUSUnits), {{SurfaceLabel, "Angle"}},
                  "dome roof");
    ExpectHeaders(MWFRSColumns(MWFRSLayout::LowRise, kBuilding, kSIUnits),
                  {{kLowHeader, "Method"},
                   {kLowSurface, "#"},
                   {kLowZone, "Surface"},
                   {kLowHeight, "z "},
                   {kLowq, "q (kPa)"},
                   {kLowGCpf, "GCp"},
                   {kLowGCpiText, "GCpi"},
                   {kLowExt, "Ext Pres (kPa)"},
                   {kLowNetPos, "Net w/ +GCpi (kPa)"},
                   {kLowNetNeg, "Net w/ -GCpi (kPa)"}},
                  "low rise");
    const auto force = MWFRSColumns(MWFRSLayout::Force, kChimneyTank, kUSUnits);
    EXPECT_EQ(static_cast<int>(force.size()), kForceShownCols);
    ExpectHeaders(force,
                  {{kForceBand, "z "},
                   {kForceq, "q (psf)"},
                   {kForceG, "G"},
                   {kForceCf, "Cf"},
                   {kForceAf, "Af (sqft)"},
                   {kForceForce, "Force (lbf)"}},
                  "force");
    const auto cc = results::CompCladColumns(kBuilding, kUSUnits);
    EXPECT_EQ(static_cast<int>(cc.size()), kCCShownCols);
    ExpectHeaders(cc,
                  {{kCCDescription, "Component Description"},
                   {kCCSurface, "Surface"},
                   {kCCZone, "Zone"},
                   {kCCz, "z (ft)"},
                   {kCCq, "q (psf)"},
                   {kCCGCp, "GCp"},
                   {kCCGCpi, "GCpi"},
                   {kCCExt, "Ext Pres"},
                   {kCCNetPos, "Net w/ +GCpi"},
                   {kCCNetNeg, "Net w/ -GCpi"}},
                  "C&C");
    const auto domeCC = results::CompCladColumns(kDomedStructure, kSIUnits);
    EXPECT_EQ(static_cast<int>(domeCC.size()), kDomeCCShownCols);
    ExpectHeaders(domeCC,
                  {{kDomeCCRange, "Angle"},
                   {kDomeCCz, "z (m)"},
                   {kDomeCCq, "q (kPa)"},
                   {kDomeCCGCp, "GCp"},
                   {kDomeCCGCpi, "GCpi"},
                   {kDomeCCExt, "Ext Pres"},
                   {kDomeCCNetPos, "Net w/ +GCpi"},
                   {kDomeCCNetNeg, "Net w/ -GCpi"}},
                  "dome C&C");
    const auto list = results::ComponentHeaders(kUSUnits);
    EXPECT_EQ(static_cast<int>(list.size()), kComponentGridCols);
    EXPECT_EQ(list[kCompGridDescription], "Component Description");
    EXPECT_EQ(list[kCompGridSurfaceType], "Wall/Roof");
    EXPECT_EQ(list[kCompGridSurfaceLabel], "Surface Label");
    EXPECT_EQ(list[kCompGridZone], "Zone");
    EXPECT_EQ(list[kCompGridSpan], "Span (ft)");
    EXPECT_EQ(list[kCompGridWidth], "Width (ft)");
    EXPECT_EQ(list[kCompGridArea], "Eff Area (sq ft)");
    // The grid shows list columns 0 to 6 one column to the right.
    EXPECT_EQ(ComponentColOfGrid(kCompGridDescription), kCompDescription);
    EXPECT_EQ(ComponentColOfGrid(kCompGridArea), kCompArea);
}

std::string Cell(claDataStructure& s, int16_t dir, int16_t col, int16_t row) {
    return CStr(s.MWFRSTable(dir, col, row));
}

TEST_F(CodesTest, TheHiddenForceColumnsHoldWhatTheirNamesSay) {
    // A sign 10 ft high on two supports 15 ft high: support rows, the sign's heading, its face rows.
    claDataStructure& s = test::Sign();
    ASSERT_TRUE(claMWFRS_StructureCalc().GetSignMWFRSData(s));
    int supports = 0, faces = 0;
    for (int16_t r = 0; r <= s.Wind1CurrCount; ++r) {
        const std::string band = Cell(s, kNormalToFace, kForceBand, r);
        const std::string area = Cell(s, kNormalToFace, kForceAf, r);
        if (band.find(" - ") == std::string::npos) continue;  // headings, notes, blank rows
        // The height of q is the band's top; the plain area is the shown one without its mark.
        EXPECT_EQ(Cell(s, kNormalToFace, kForceHeight, r), band.substr(band.find(" - ") + 3)) << r;
        const std::string plain = Cell(s, kNormalToFace, kForceAfValue, r);
        EXPECT_TRUE(area == plain || area == plain + " *") << r << ": " << area << " / " << plain;
        const int16_t kind = CInt(s.MWFRSTable(kNormalToFace, kForceRowKind, r));
        if (kind == kForceSupportRow) {
            ++supports;
            EXPECT_EQ(area, plain + " *") << r;  // two supports: the area is their total
        } else {
            EXPECT_EQ(kind, kForceSignRow) << r;
            ++faces;
        }
    }
    EXPECT_GT(supports, 0);
    EXPECT_GT(faces, 0);
    // The heading's grid row (table row + 1) is kept in its cell.
    const int16_t headingRow =
        static_cast<int16_t>(CInt(s.MWFRSTable(kNormalToFace, kSignHeadingRefCol, kSignHeadingRefRow)) - 1);
    EXPECT_EQ(Cell(s, kNormalToFace, kForceLabel, headingRow), "Sign Calculations");
}

TEST_F(CodesTest, TheDomesRoofAndCCRowsHoldWhatTheirNamesSay) {
    claDataStructure& s = test::Dome();
    ASSERT_TRUE(claMWFRS_StructureCalc().GetDomedMWFRSData(s));
    int16_t designCase = -1;
    int rows = 0;
    for (int16_t r = 0; r <= s.Wind1CurrCount; ++r) {
        const std::string label = Cell(s, kDomeRoofRows, WallNumber, r);
        if (label == "Case A") designCase = kDomeCaseA;
        if (label == "Case B") designCase = kDomeCaseB;
        if (label != "Roof") continue;
        ++rows;
        EXPECT_EQ(CInt(s.MWFRSTable(kDomeRoofRows, RowKind, r)), designCase) << r;
        // The angle as a number and as shown.
        EXPECT_EQ(Format(CDbl(s.MWFRSTable(kDomeRoofRows, SurfaceRef, r)), "0.0"),
                  Cell(s, kDomeRoofRows, SurfaceLabel, r));
        EXPECT_EQ(CInt(s.MWFRSTable(kDomeRoofRows, RoofFlag, r)), kDomeRoofFlag);
        // The enclosure class 1 is partially enclosed: GCpi 0.55.
        EXPECT_FLOAT_EQ(CSng(s.MWFRSTable(kDomeRoofRows, GCpiValue, r)), 0.55f);
    }
    EXPECT_GT(rows, 0);
    // The drum's rows are force rows on the supports.
    EXPECT_EQ(CInt(s.MWFRSTable(kDomeDrumRows, kForceRowKind, 0)), kForceSupportRow);

    ASSERT_TRUE(claCompClad_DomedCalc().GetDomedCompCladData(s));
    const struct {
        const char* range;
        int16_t angle, sign;
    } cc[] = {{"0 to 60", 0, 0}, {"61 to 90", 61, 0}, {"0 to 90", 0, 1}};
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(CStr(s.CompCladTable(kDomeCCRange, r)), cc[r].range);
        EXPECT_EQ(CInt(s.CompCladTable(kDomeCCAngle, r)), cc[r].angle);
        EXPECT_EQ(CInt(s.CompCladTable(kDomeCCSign, r)), cc[r].sign);
        EXPECT_FLOAT_EQ(CSng(s.CompCladTable(kDomeCCGCpi, r)), 0.55f);
    }
}

}  // namespace
}  // namespace brv
