// The calculator hand-off record: defaults and the bounds of its five arrays.
#include <functional>

#include "CoreFixture.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"

namespace brv {
namespace {

using test::CoreFixture;
class CalcDetailsTest : public CoreFixture {};

TEST_F(CalcDetailsTest, NewRecordOpensEveryCalculatorInCalculatorMode) {
    const claDataCalcDetails& d = DataContainer().CalcDetails();
    for (bool flag : {d.CalFlagVelPres, d.CalFlagGust, d.CalFlagExternPres, d.CalFlagMWFRS, d.CalFlagInternPres,
                      d.CalFlagCompClad, d.CalFlagCompCladPres})
        EXPECT_TRUE(flag);
    EXPECT_FALSE(d.Gust.GRigidFlexStructFlag);
    EXPECT_EQ(d.VelPres.VelCurrZ, 0.0f);
    EXPECT_EQ(d.MWFRSPres.WPDimension(5), 0.0f);
}

TEST_F(CalcDetailsTest, ArraysStoreInsideTheirBoundsOnly) {
    claDataCalcDetails& d = DataContainer().CalcDetails();
    using Get = std::function<float(int16_t)>;
    using Set = std::function<void(int16_t, float)>;
    struct Case {
        const char* name;
        Get get;
        Set set;
        int16_t last;
    } cases[] = {
        {"GCpDimension", [&](int16_t i) { return d.CompClad.GCpDimension(i); },
         [&](int16_t i, float v) { d.CompClad.SetGCpDimension(i, v); }, 4},
        {"GCpiDimension", [&](int16_t i) { return d.InternPres.GCpiDimension(i); },
         [&](int16_t i, float v) { d.InternPres.SetGCpiDimension(i, v); }, 2},
        {"CCWPDimension", [&](int16_t i) { return d.CompCladPres.CCWPDimension(i); },
         [&](int16_t i, float v) { d.CompCladPres.SetCCWPDimension(i, v); }, 5},
        {"WPDimension", [&](int16_t i) { return d.MWFRSPres.WPDimension(i); },
         [&](int16_t i, float v) { d.MWFRSPres.SetWPDimension(i, v); }, 5},
        {"CpDimension", [&](int16_t i) { return d.ExternPres.CpDimension(i); },
         [&](int16_t i, float v) { d.ExternPres.SetCpDimension(i, v); }, 4},
    };
    for (const auto& c : cases) {
        test::Services().MsgBox.Reset();
        c.set(0, 1.5f);
        c.set(c.last, 2.5f);
        EXPECT_EQ(c.get(0), 1.5f) << c.name;
        EXPECT_EQ(c.get(c.last), 2.5f) << c.name;
        EXPECT_EQ(ErrorCount(), 0u) << c.name;

        c.set(static_cast<int16_t>(c.last + 1), 9);
        EXPECT_EQ(c.get(static_cast<int16_t>(c.last + 1)), 0.0f) << c.name;
        c.set(-1, 9);
        ASSERT_EQ(ErrorCount(), 3u) << c.name;
        EXPECT_EQ(Boxes().Errors()[0].Prompt, std::string("Class: claDataCalcDetails\nSource:   ") + c.name +
                                                  "\nDescrption:   Subscript out of range\n\nError:   9");
        EXPECT_EQ(c.get(c.last), 2.5f) << c.name;  // nothing stored by the bad writes
    }
}

TEST_F(CalcDetailsTest, TheRecordOutlivesADesignSwitch) {
    DataContainer().CalcDetails().Gust.Gh = 30;
    DataContainer().CalcDetails().CalFlagGust = false;
    DataContainer().LoadDataClass(2, true);
    EXPECT_EQ(DataContainer().CalcDetails().Gust.Gh, 30.0f);
    EXPECT_FALSE(DataContainer().CalcDetails().CalFlagGust);
}

}  // namespace
}  // namespace brv
