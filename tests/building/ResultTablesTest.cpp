// The building's result tables: cells grow on write, reads past the rows are subscript errors, and
// discarding results blanks the cells in place.
#include <string>

#include "CoreFixture.h"
#include "building/claDataMainBdg.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

using test::CoreFixture;

class ResultTablesTest : public CoreFixture {
protected:
    std::string LastError() { return Boxes().Errors().empty() ? "" : Boxes().Errors().back().Prompt; }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(ResultTablesTest, ANewBuildingHasNoRows) {
    claDataMainBdg b;
    EXPECT_TRUE(b.MWFRSTable(0, 0, 0).IsEmpty());
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(Has(LastError(), "Class: claDataMainBdg"));
    EXPECT_TRUE(Has(LastError(), "Source:   MWFRSTable_Get"));
    EXPECT_TRUE(Has(LastError(), "Error:   9"));
    EXPECT_TRUE(b.CompCladTable(0, 0).IsEmpty());
    ASSERT_EQ(ErrorCount(), 2u);
    EXPECT_TRUE(Has(LastError(), "Source:   ComponentandCladding_CalcTableGet"));
}

TEST_F(ResultTablesTest, AWriteGrowsOnlyItsOwnDirection) {
    claDataMainBdg b;
    b.SetMWFRSTable(2, 5, 7, Variant("7.5"));
    for (int16_t r = 0; r <= 7; ++r)
        for (int16_t c = 0; c < 20; ++c) {
            if (r == 7 && c == 5) continue;
            EXPECT_TRUE(b.MWFRSTable(2, c, r).IsEmpty()) << r << "," << c;
        }
    EXPECT_EQ(b.MWFRSTable(2, 5, 7), Variant("7.5"));
    EXPECT_EQ(ErrorCount(), 0u);
    for (int16_t d : {0, 1, 3}) EXPECT_TRUE(b.MWFRSTable(d, 0, 0).IsEmpty()) << d;
    EXPECT_EQ(ErrorCount(), 3u) << "the other directions have no rows";
    b.MWFRSTable(2, 0, 8);  // reading past the rows
    EXPECT_EQ(ErrorCount(), 4u);
    EXPECT_TRUE(Has(LastError(), "Error:   9"));
}

TEST_F(ResultTablesTest, BadColumnsAndDirections) {
    claDataMainBdg b;
    b.SetMWFRSTable(0, mwfrs::kMWFRSCols, 3, Variant(1.0));  // one column past the row's last
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(Has(LastError(), "Source:   MWFRSTable_Let"));
    EXPECT_TRUE(b.MWFRSTable(0, mwfrs::kMWFRSCols - 1, 3).IsEmpty()) << "the table has grown all the same";
    b.SetCompCladTable(-1, 0, Variant(1.0));
    EXPECT_TRUE(Has(LastError(), "Source:   ComponentandCladding_CalcTable_Let"));
    EXPECT_EQ(ErrorCount(), 2u);
    // Wind-direction index 4 stores nothing and reads empty, without a report.
    b.SetMWFRSTable(4, 0, 0, Variant(1.0));
    EXPECT_TRUE(b.MWFRSTable(4, 0, 0).IsEmpty());
    b.SetMWFRSTable(-1, 0, 0, Variant(1.0));
    EXPECT_EQ(ErrorCount(), 2u);
}

TEST_F(ResultTablesTest, DiscardingBlanksCellsInPlace) {
    claDataMainBdg b;
    // A calculation that writes 30 rows, then blanking, then one that writes 12.
    for (int16_t r = 0; r < 30; ++r) b.SetMWFRSTable(0, 3, r, Variant(double(r)));
    b.Wind1CurrCount = 29;
    for (int16_t d = 1; d <= 3; ++d) b.SetMWFRSTable(d, 19, 0, Variant("x"));
    b.InitializeMWFRSTables();
    EXPECT_EQ(b.Wind1CurrCount, 29) << "the counters stay";
    for (int16_t d = 0; d <= 3; ++d) EXPECT_EQ(b.MWFRSTable(d, 19, 0), Variant("")) << d;
    for (int16_t r = 0; r < 12; ++r) b.SetMWFRSTable(0, 3, r, Variant(double(r)));
    b.Wind1CurrCount = 11;
    EXPECT_EQ(CDbl(b.MWFRSTable(0, 3, 11)), 11.0);
    for (int16_t r = 12; r < 30; ++r) EXPECT_EQ(b.MWFRSTable(0, 3, r), Variant("")) << r;
    EXPECT_EQ(ErrorCount(), 0u);
}

// The C&C table is numbered by 32-bit rows: the largest building's results pass row 32,767.
TEST_F(ResultTablesTest, TheCompCladTableGrowsPastRow32767) {
    claDataMainBdg b;
    b.SetCompCladTable(3, 40000, Variant("-45.2"));
    b.SetCompCladTable(0, 32768, Variant("C42"));
    EXPECT_EQ(b.CompCladTable(3, 40000), Variant("-45.2"));
    EXPECT_EQ(b.CompCladTable(0, 32768), Variant("C42"));
    EXPECT_TRUE(b.CompCladTable(19, 39999).IsEmpty());
    b.InitializeCompCladTables();
    EXPECT_EQ(b.CompCladTable(3, 40000), Variant(""));
    EXPECT_EQ(ErrorCount(), 0u);
    b.CompCladTable(0, 40001);  // reading past the rows
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(ResultTablesTest, BlankingTheCompCladResultsKeepsTheComponentList) {
    claDataMainBdg b;
    b.SetComponentandCladding_DataTable(0, 0, 1, Variant("Roof deck"));
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(10.0));
    b.SetCompCladTable(0, 2, Variant("-45.2"));
    b.InitializeCompCladTables();
    EXPECT_EQ(b.CompCladTable(0, 2), Variant(""));
    EXPECT_EQ(b.ComponentandCladding_DataTable(0, 0, 1), Variant("Roof deck"));
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 4, 1)), 10.0);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
