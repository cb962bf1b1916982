// The calculator hand-off record: defaults and the bounds of its five arrays.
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
    EXPECT_FALSE(d.GRigidFlexStructFlag);
    EXPECT_EQ(d.VelCurrZ, 0.0f);
    EXPECT_EQ(d.WPDimension(5), 0.0f);
}

TEST_F(CalcDetailsTest, ArraysStoreInsideTheirBoundsOnly) {
    using Get = float (claDataCalcDetails::*)(int16_t) const;
    using Set = void (claDataCalcDetails::*)(int16_t, float);
    struct Case {
        const char* name;
        Get get;
        Set set;
        int16_t last;
    } cases[] = {
        {"GCpDimension", &claDataCalcDetails::GCpDimension, &claDataCalcDetails::SetGCpDimension, 4},
        {"GCpiDimension", &claDataCalcDetails::GCpiDimension, &claDataCalcDetails::SetGCpiDimension, 2},
        {"CCWPDimension", &claDataCalcDetails::CCWPDimension, &claDataCalcDetails::SetCCWPDimension, 5},
        {"WPDimension", &claDataCalcDetails::WPDimension, &claDataCalcDetails::SetWPDimension, 5},
        {"CpDimension", &claDataCalcDetails::CpDimension, &claDataCalcDetails::SetCpDimension, 4},
    };
    claDataCalcDetails& d = DataContainer().CalcDetails();
    for (const auto& c : cases) {
        test::Services().MsgBox.Reset();
        (d.*c.set)(0, 1.5f);
        (d.*c.set)(c.last, 2.5f);
        EXPECT_EQ((d.*c.get)(0), 1.5f) << c.name;
        EXPECT_EQ((d.*c.get)(c.last), 2.5f) << c.name;
        EXPECT_EQ(ErrorCount(), 0u) << c.name;

        (d.*c.set)(static_cast<int16_t>(c.last + 1), 9);
        EXPECT_EQ((d.*c.get)(static_cast<int16_t>(c.last + 1)), 0.0f) << c.name;
        (d.*c.set)(-1, 9);
        ASSERT_EQ(ErrorCount(), 3u) << c.name;
        EXPECT_EQ(Boxes().Errors()[0].Prompt, std::string("Class: claDataCalcDetails\nSource:   ") + c.name +
                                                  "\nDescrption:   Subscript out of range\n\nError:   9");
        EXPECT_EQ((d.*c.get)(c.last), 2.5f) << c.name;  // nothing stored by the bad writes
    }
}

TEST_F(CalcDetailsTest, TheRecordOutlivesADesignSwitch) {
    DataContainer().CalcDetails().Gh = 30;
    DataContainer().CalcDetails().CalFlagGust = false;
    DataContainer().LoadDataClass(2, true);
    EXPECT_EQ(DataContainer().CalcDetails().Gh, 30.0f);
    EXPECT_FALSE(DataContainer().CalcDetails().CalFlagGust);
}

}  // namespace
}  // namespace brv
