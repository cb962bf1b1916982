// The roof grid of a section window takes its titles, row count and column widths from the section.
#include <gtest/gtest.h>

#include "TestServices.h"
#include "input/building/RoofGridTitles.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "ui/FlexGrid.h"

namespace brv {
namespace {

class RoofGridTitlesTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetServicesAndGlobals(); }
    void TearDown() override { test::ResetServicesAndGlobals(); }
};

TEST_F(RoofGridTitlesTest, HippedRoofInDegreesKeepsTheValueCells) {
    DataContainer().SetSlopeFormat(0);
    claDataSatBdg section;
    section.SetRoofShapeIndex(3);
    FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(2);
    grid.SetTextMatrix(1, 1, "26.6");
    ApplyRoofGridTitles(grid, section.RowHeaderTitles());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Roof");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Slope (Deg)");
    EXPECT_EQ(grid.TextMatrix(1, 0), "A & B");
    EXPECT_EQ(grid.TextMatrix(2, 0), "C & D");
    EXPECT_EQ(grid.TextMatrix(1, 1), "26.6");  // value cells are not touched
    EXPECT_NEAR(grid.ColWidth(0), 500, 15);    // whole pixels of 15 twips
    EXPECT_NEAR(grid.ColWidth(1), 1000, 15);   // whole pixels of 15 twips
}

TEST_F(RoofGridTitlesTest, MultispanNamesTheQuantitiesInTheWideFirstColumn) {
    claDataSatBdg section;
    section.SetRoofShapeIndex(5);
    FlexGrid grid;
    grid.SetCols(2);
    ApplyRoofGridTitles(grid, section.RowHeaderTitles());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Slope (X:12)");
    EXPECT_EQ(grid.TextMatrix(2, 0), "Spans");
    EXPECT_NEAR(grid.ColWidth(0), 1000, 15);  // whole pixels of 15 twips
    EXPECT_NEAR(grid.ColWidth(1), 500, 15);   // whole pixels of 15 twips
}

}  // namespace
}  // namespace brv
