// The table of units and the one parser of typed values. Factors are checked against the definitions
// of the units (1 ft = 0.3048 m exactly, 1 mile = 1,609.344 m, 1 lbf = 4.4482216 N, 1 psf =
// 0.0478803 kPa); names and headings against the texts the program has always shown.
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "CoreFixture.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbError.h"

namespace brv {
namespace {

using units::NoNumber;
using units::Quantity;
using units::TypedRules;

class UnitsTest : public test::CoreFixture {};

TEST_F(UnitsTest, FactorsFollowTheDefinitionsOfTheUnits) {
    // Lengths and their powers from 1 ft = 0.3048 m; the volume factor is the program's rounding of
    // 0.3048^3 = 0.028316846592 to six digits.
    EXPECT_DOUBLE_EQ(units::Factor(units::Length), 0.3048);
    for (Quantity q : {units::Height, units::qiHeight, units::CCHeight})
        EXPECT_DOUBLE_EQ(units::Factor(q), 0.3048) << q;
    EXPECT_DOUBLE_EQ(units::Factor(units::Area), 0.3048 * 0.3048);
    EXPECT_NEAR(units::Factor(units::Volume), 0.3048 * 0.3048 * 0.3048, 1e-7);
    // 1 mph = 1,609.344 m / 3,600 s.
    EXPECT_DOUBLE_EQ(units::Factor(units::Speed), 1609.344 / 3600);
    // 1 lbf = 4.4482216 N.
    EXPECT_NEAR(units::Factor(units::Force), 4.4482216e-3, 1e-9);
    // 1 psf = 4.4482216 N / 0.09290304 m^2 = 0.0478803 kPa. The result tables use 0.047893 and the
    // velocity pressure getter and the calculators 0.04788: both within 0.03 % of it, and both kept.
    const double psf = 4.4482216152605 / 0.09290304 / 1000;
    EXPECT_NEAR(units::Factor(units::Pressure), psf, 0.0003 * psf);
    EXPECT_DOUBLE_EQ(units::Factor(units::Pressure), 0.047893);
    EXPECT_NEAR(units::kPsfToKPaShortq, psf, 0.0003 * psf);
    EXPECT_DOUBLE_EQ(units::kPsfToKPaShortq, 0.04788);
    // The external pressure calculator's area factor is 0.3048 squared as a single.
    const double singleFt = static_cast<float>(0.3048);
    EXPECT_NEAR(units::kSqFtToSqMSingle, singleFt * singleFt, 1e-10);
    // The map's tool tip divides by a rounded inverse of the mph factor.
    EXPECT_NEAR(units::kMphPerMpsMap, 3600 / 1609.344, 1e-5);
    EXPECT_DOUBLE_EQ(units::Factor(units::Plain), 1.0);
}

TEST_F(UnitsTest, EachQuantityIsNamedAsTheProgramShowsIt) {
    struct Case {
        Quantity q;
        const char *us, *si, *usHeading, *siHeading;
    } cases[] = {
        {units::Plain, "", "", "", ""},
        {units::Length, "ft", "m", "(ft)", "(m)"},
        {units::Height, "ft", "m", "(ft)", "(m)"},
        {units::qiHeight, "ft", "m", "(ft)", "(m)"},
        {units::CCHeight, "ft", "m", "(ft)", "(m)"},
        // Area headings have always run the unit together: "(sqft)", "(sqm)".
        {units::Area, "sq ft", "sq m", "(sqft)", "(sqm)"},
        {units::Volume, "cu ft", "cu m", "(cu ft)", "(cu m)"},
        {units::Speed, "mph", "m/s", "(mph)", "(m/s)"},
        {units::Pressure, "psf", "kPa", "(psf)", "(kPa)"},
        {units::Force, "lbf", "kN", "(lbf)", "(kN)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(units::Name(c.q, kUSUnits), c.us) << c.q;
        EXPECT_EQ(units::Name(c.q, kSIUnits), c.si) << c.q;
        EXPECT_EQ(units::Heading(c.q, kUSUnits), c.usHeading) << c.q;
        EXPECT_EQ(units::Heading(c.q, kSIUnits), c.siHeading) << c.q;
        EXPECT_EQ(units::Row(c.q).Kind, c.q);
    }
    // The texts the table's columns do not give.
    EXPECT_STREQ(units::kClipboardForceHeadingSI, "(KN)");
    EXPECT_STREQ(units::kFtPerSecond, "ft/s");
    // The wind-tunnel advice's height in each system's length unit: 500 ft = 152.4 m, to the metre.
    EXPECT_EQ(units::kWindTunnelHeight[0], "500 " + units::Name(units::Length, kUSUnits));
    EXPECT_EQ(units::kWindTunnelHeight[1], "152 " + units::Name(units::Length, kSIUnits));
    EXPECT_NEAR(500 * units::Factor(units::Length), 152.4, 1e-9);
}

TEST_F(UnitsTest, TheNameInForceFollowsTheDesignsUnitSystem) {
    EXPECT_EQ(units::Name(units::Length), "ft");
    EXPECT_EQ(units::Heading(units::Pressure), "(psf)");
    DataContainer().SetSysofUnits(kSIUnits);
    EXPECT_EQ(units::Name(units::Length), "m");
    EXPECT_EQ(units::Heading(units::Pressure), "(kPa)");
    EXPECT_EQ(units::SystemInForce(), kSIUnits);
}

TEST_F(UnitsTest, AQuantityOutsideTheTableIsASubscriptError) {
    try {
        units::Row(static_cast<Quantity>(units::kQuantities));
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number, vbErrSubscript);
    }
}

TEST_F(UnitsTest, TheResultTablesShowEachQuantityByItsPattern) {
    struct Case {
        Quantity q;
        const char *us, *si;
    } cases[] = {
        {units::Height, "###0.0", "###0.0"},    {units::qiHeight, "##0.0", "##0.0"},
        {units::CCHeight, "###0.0", "###0.00"}, {units::Area, "###0.00", "###0.00"},
        {units::Pressure, "###0.0", "###0.00"}, {units::Force, "###0.0", "###0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(units::Row(c.q).Pattern[0], c.us) << c.q;
        EXPECT_STREQ(units::Row(c.q).Pattern[1], c.si) << c.q;
    }
    // The writers' view of the same table: singles of the factors, the patterns of each system.
    const units::DisplayUnits& us = units::DisplayUnits::ForSystem(kUSUnits);
    const units::DisplayUnits& si = units::DisplayUnits::ForSystem(kSIUnits);
    EXPECT_EQ(us.LengthFactor, 1.0f);
    EXPECT_EQ(si.LengthFactor, 0.3048f);
    EXPECT_EQ(si.AreaFactor, 0.09290304f);
    EXPECT_EQ(si.PressureFactor, 0.047893f);
    // 10 ft is 3.048 m; 20 psf is 0.95786 kPa; 100 sq ft is 9.290304 sq m.
    EXPECT_EQ(us.Height(10), "10.0");
    EXPECT_EQ(si.Height(10), "3.0");
    EXPECT_EQ(si.CCHeight(10), "3.05");
    EXPECT_EQ(si.qiHeight(10), "3.0");
    EXPECT_EQ(us.Pressure(20), "20.0");
    EXPECT_EQ(si.Pressure(20), "0.96");
    EXPECT_EQ(si.Area(100), "9.29");
    EXPECT_EQ(si.Band(0, 10), "0.0 - 3.0");
}

// ---- the parser ----------------------------------------------------------------------------

constexpr TypedRules kKeep = units::kKeepStored;
constexpr TypedRules kZeroAll = units::kZeroWhenNoNumber;
constexpr TypedRules kZeroEmpty = units::kZeroWhenEmpty;

TEST_F(UnitsTest, TheParserReadsATypedNumberToTheValueTheRecordKeeps) {
    struct Case {
        const char* text;
        Quantity q;
        int16_t system;
        double number;  // as typed
        double us;      // what the record keeps
    } cases[] = {
        {"12.5", units::Length, kUSUnits, 12.5, 12.5},
        {"-2.5", units::Length, kUSUnits, -2.5, -2.5},
        {"+5", units::Length, kUSUnits, 5, 5},
        {"1E3", units::Length, kUSUnits, 1000, 1000},
        {"1D2", units::Length, kUSUnits, 100, 100},  // the D exponent of double-precision literals
        {".5", units::Length, kUSUnits, 0.5, 0.5},
        {"5.", units::Length, kUSUnits, 5, 5},
        // Pasted text with blanks or tabs around the number.
        {" 12 ", units::Length, kUSUnits, 12, 12},
        {"\t7\t", units::Length, kUSUnits, 7, 7},
        // In SI the record keeps US units: 3 m = 9.8425197 ft, 40 m/s = 89.477452 mph,
        // 2 sq m = 21.527820 sq ft, 1 kPa = 20.879878 psf (by the tables' 0.047893), 10 cu m =
        // 353.14725 cu ft (by the program's 0.0283168).
        {"3", units::Length, kSIUnits, 3, 9.8425197},
        {"40", units::Speed, kSIUnits, 40, 89.477452},
        {"2", units::Area, kSIUnits, 2, 21.527820},
        {"1", units::Pressure, kSIUnits, 1, 20.879878},
        {"10", units::Volume, kSIUnits, 10, 353.14725},
        // A number without unit is the same in both systems.
        {"0.85", units::Plain, kSIUnits, 0.85, 0.85},
        {"3e38", units::Plain, kSIUnits, 3e38, 3e38},
        // 3e38 ft fits a single (largest 3.4e38).
        {"3e38", units::Length, kUSUnits, 3e38, 3e38},
    };
    for (const Case& c : cases) {
        const auto v = units::ParseTyped(c.text, c.q, c.system, kKeep);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(v->Number, c.number) << c.text;
        EXPECT_EQ(v->Shown, static_cast<float>(c.number)) << c.text;
        EXPECT_NEAR(v->US, c.us, std::fabs(c.us) * 1e-6) << c.text;
    }
}

TEST_F(UnitsTest, TextWithoutANumberStoresNothingOrZeroByTheBoxsRules) {
    // What each kind of box stores: -1 nothing, 0 zero.
    struct Case {
        const char* text;
        int keep, zeroAll, zeroEmpty;
    } cases[] = {
        {"", -1, 0, 0},
        {".", -1, 0, -1},
        {"-", -1, 0, -1},
        {"-.", -1, 0, -1},
        {"abc", -1, 0, -1},
        {"12abc", -1, 0, -1},
        {"1 2", -1, 0, -1},
        {"1,5", -1, 0, -1},
        {"1..5", -1, 0, -1},
        {"   ", -1, 0, -1},
        {"e5", -1, 0, -1},
        {"1e", -1, 0, -1},
        {"nan", -1, 0, -1},
        {"NaN", -1, 0, -1},
        {"inf", -1, 0, -1},
        {"-inf", -1, 0, -1},
        {"Infinity", -1, 0, -1},
        // Beyond a double: no number at all, as the old boxes read it.
        {"1e400", -1, 0, -1},
        {"-1e400", -1, 0, -1},
    };
    for (const Case& c : cases) {
        for (auto [rules, expected] :
             {std::pair{kKeep, c.keep}, std::pair{kZeroAll, c.zeroAll}, std::pair{kZeroEmpty, c.zeroEmpty}}) {
            const auto v = units::ParseTyped(c.text, units::Length, kUSUnits, rules);
            if (expected < 0) {
                EXPECT_FALSE(v.has_value()) << "'" << c.text << "'";
            } else {
                ASSERT_TRUE(v.has_value()) << "'" << c.text << "'";
                EXPECT_EQ(v->Number, 0.0);
                EXPECT_EQ(v->Shown, 0.0f);
                EXPECT_EQ(v->US, 0.0f);
            }
        }
        EXPECT_FALSE(units::TypedNumber(c.text).has_value()) << "'" << c.text << "'";
    }
}

TEST_F(UnitsTest, ANumberThatWouldOverflowTheRecordStoresNothingWhateverTheRules) {
    struct Case {
        const char* text;
        Quantity q;
        int16_t system;
    } cases[] = {
        // Beyond a single as typed.
        {"1e39", units::Length, kUSUnits},
        {"-1e39", units::Length, kUSUnits},
        {"4e38", units::Plain, kUSUnits},
        {"1e39", units::Length, kSIUnits},
        // Within a single as typed, beyond it once brought to US units: 3e38 m = 9.8e38 ft,
        // 3e38 kPa = 6.3e39 psf, 2e38 m/s = 4.5e38 mph, 1e38 sq m = 1.1e39 sq ft.
        {"3e38", units::Length, kSIUnits},
        {"-3e38", units::Length, kSIUnits},
        {"2e38", units::Length, kSIUnits},  // 6.6e38 ft
        {"3e38", units::Pressure, kSIUnits},
        {"2e38", units::Speed, kSIUnits},
        {"1e38", units::Area, kSIUnits},
    };
    for (const Case& c : cases)
        for (TypedRules rules : {kKeep, kZeroAll, kZeroEmpty})
            EXPECT_FALSE(units::ParseTyped(c.text, c.q, c.system, rules).has_value()) << c.text << " " << c.system;
    // The number itself is a number: a rule that limits it first (a percentage) reads it.
    EXPECT_EQ(units::TypedNumber("1e39"), 1e39);
}

TEST_F(UnitsTest, TheParserTakesTheUnitSystemInForceAndAFactorOfItsOwn) {
    EXPECT_FLOAT_EQ(units::ParseTyped("3", units::Length)->US, 3.0f);
    DataContainer().SetSysofUnits(kSIUnits);
    EXPECT_NEAR(units::ParseTyped("3", units::Length)->US, 9.8425197, 1e-5);
    EXPECT_FALSE(units::ParseTyped("3e38", units::Length).has_value());
    // By a factor of the caller's own, whatever the system in force.
    DataContainer().SetSysofUnits(kUSUnits);
    EXPECT_FALSE(units::ParseTypedByFactor("3e38", 0.3048, kZeroAll).has_value());
    EXPECT_NEAR(units::ParseTypedByFactor("1", 0.5, kKeep)->US, 2.0, 1e-6);
}

}  // namespace
}  // namespace brv
