#include "app/modResultsCommands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/GeometryMessage.h"
#include "building/ResultHeadings.h"
#include "building/claDataMainBdg.h"
#include "cladding/CompCladNotes.h"
#include "cladding/claCompClad_MultiSectCalc.h"
#include "factors/FactorInputs.h"
#include "factors/LoadRules.h"
#include "factors/claCompClad_DomedCalc.h"
#include "factors/claMWFRS_StructureCalc.h"
#include "factors/claVelocity_Pressure.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/LoadCaseTable.h"
#include "mwfrs/LoadCases.h"
#include "mwfrs/MWFRSCalcSupport.h"
#include "mwfrs/claMWFRS_LowSectCalc.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"
#include "mwfrs/claMWFRS_SectCalc.h"
#include "platform/Clipboard.h"
#include "platform/ErrorReport.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::modResultsCommands {

namespace {

constexpr const char* kWindow = "mdiVUDA798";
const std::string CR = "\r";

const std::string kNoWindSpeed =
    "You must enter in the Basic Wind Speed" + CR + "before the design calculations can be done. ";

std::function<void()>& MethodChoice() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& HeightWarning() {
    static std::function<void()> f;
    return f;
}

// Set by each components-and-cladding command.
bool& EveryComponentComputedFlag() {
    static bool computed = true;
    return computed;
}
// Set by each MWFRS command.
bool& EveryMWFRSPartComputedFlag() {
    static bool computed = true;
    return computed;
}

void ShowModal(const std::function<void()>& callback, const char* name) {
    if (callback) {
        callback();
    } else if (Form* f = Forms::Load(name)) {
        f->Show();
    }
}

// Loads a window when it is closed, restores it to its normal size and gives it the focus: in the box
// named, where a message has just asked for its value, so that what the user types next goes there.
Form* Restore(const char* name, const std::string& box = {}) {
    Form* f = Forms::Load(name);
    if (!f) return nullptr;
    f->SetWindowState(vbNormal);
    f->Show();
    f->SetFocusOn(box);
    return f;
}

// The boxes of the optional factors window that a flexible structure's gust effect factor asks for. A
// building has a natural frequency for wind directions 1 and 3 and one for 2 and 4; another structure
// one box for both.
constexpr const char* kDampingBox = "txtDampRatio";
const char* FrequencyBox(int16_t index, bool building) {
    return building && index == 1 ? "txtNatFreq24" : "txtNatFreq13";
}

// B1 / S1 / D1: no basic wind speed, or one whose velocity pressures cannot be computed (a design
// file's: the location window takes no such speed). Either is said once, and the location window
// comes up with the focus in its speed box.
bool WindSpeedMissing() {
    const float mph = DataContainer().LocalData().BasicWindSpeed(1);
    const std::optional<std::string> tooLarge = factors::WindSpeedTooLarge(mph);
    if (mph != 0 && !tooLarge) return false;
    MsgBox(tooLarge ? *tooLarge : kNoWindSpeed, vbOKOnly);
    Restore("frmLocalInput");
    return true;
}

// A topographic shape chosen without the height H or the length Lh of its hill: the factor library
// would take no speed-up at all (K1 or the length scale 0, so Kzt = 1, ASCE 7 Figure 6-4), which
// understates the loads of a site on a hill. The missing size is asked for, as a missing speed is. The
// sizes are read as the calculation reads them.
bool TopographyMissing() {
    claDataLocal& local = DataContainer().LocalData();
    if (local.TopoShapeIndex() < 1 || local.TopoShapeIndex() > 3) return false;
    std::vector<std::string> missing;
    if (!(local.TopoShape_H(1) > 0)) missing.emplace_back("H");
    if (!(local.TopoShape_Lh(1) > 0)) missing.emplace_back("Lh");
    if (missing.empty()) return false;
    MsgBox("You must enter a non zero value for " + missing.front() + (missing.size() > 1 ? " and " + missing[1] : "") +
               " of the topography," + CR + "before the design calculations can be performed.",
           vbOKOnly);
    Restore("frmLocalInput", missing.front() == "H" ? "txtH" : "txtLh");
    return true;
}

// What every calculation needs of the site: its wind speed, then the size of a hill chosen.
bool SiteMissing() { return WindSpeedMissing() || TopographyMissing(); }

// Where the site's topography gives no speed-up for the exposures a calculation took (ASCE 7 6.5.7.1),
// the results say why once they are shown, as the location window does.
void TopographyNotice(const std::vector<int16_t>& exposures) {
    const std::string note = factors::SiteTopographyNote(exposures);
    if (!note.empty()) MsgBox(note, vbOKOnly + vbInformation);
}

// A natural frequency under 1 Hz without a damping ratio, or a damping ratio or a natural frequency a
// flexible structure's gust effect factor cannot take (a damping ratio given, so the frequency is used):
// said once, with the factors window in front, rather than reported by every row's gust factor.
bool FlexibleGustInputsUnusable(bool building) {
    claDataFactors& f = DataContainer().FactorData();
    // A frequency under 1 Hz without a damping ratio: the flexible Gf cannot be formed, and the rigid G
    // would understate the loads. A building takes one frequency for wind directions 1 and 3, another
    // for 2 and 4; the other structures the first for both.
    for (int16_t i = 0; i < (building ? 2 : 1); ++i) {
        if (!factors::NeedsDampingRatio(f.NaturalFreq(i), f.Beta(), f.GustFactor())) continue;
        MsgBox(factors::DampingRatioMissing(f.NaturalFreq(i), building), vbOKOnly);
        Restore("frmBldgFactors", kDampingBox);
        return true;
    }
    // Whether the next run takes a damping ratio, or a gust effect factor, of 0 with the other input as
    // it stands: not where a frequency under 1 Hz would then need the damping ratio. Each refusal below
    // offers 0 only where it is taken.
    auto takesNone = [&](float beta, float G) {
        for (int16_t i = 0; i < (building ? 2 : 1); ++i)
            if (factors::NeedsDampingRatio(f.NaturalFreq(i), beta, G)) return false;
        return true;
    };
    // A gust effect factor entered stands for both: it is taken within its range alone.
    if (!factors::GustFactorInRange(f.GustFactor())) {
        MsgBox(factors::GustFactorRefusedMessage(f.GustFactor(), takesNone(f.Beta(), 0)), vbOKOnly);
        Restore("frmBldgFactors");
        return true;
    }
    if (f.Beta() == 0) return false;
    // The damping ratio of a structure the frequencies make flexible, which the factor divides by.
    for (int16_t i = 0; i < 2; ++i) {
        if (!factors::IsFlexible(f.NaturalFreq(i), f.Beta()) || factors::DampingRatioComputable(f.Beta())) continue;
        MsgBox(factors::DampingRatioRefusedMessage(f.Beta(), takesNone(0, f.GustFactor())), vbOKOnly);
        Restore("frmBldgFactors", kDampingBox);
        return true;
    }
    for (int16_t i = 0; i < 2; ++i) {
        const float hz = f.NaturalFreq(i);
        if (factors::NaturalFrequencyComputable(hz)) continue;
        MsgBox("The Natural Frequency of " + CStr(hz) +
                   " Hz is too low for the gust effect factor of ASCE 7 Eq. 6-8, " + "which" + CR +
                   "needs a frequency above 1/3600 Hz (" + Format(factors::kLeastNaturalFrequencyHz, "0.000000") +
                   " Hz). Enter 0 (not known) or a larger " + "Natural Frequency" + CR +
                   "before the design calculations can be done.",
               vbOKOnly);
        Restore("frmBldgFactors", FrequencyBox(i, building));
        return true;
    }
    return false;
}

// A structure with a size its calculation cannot do without: the message names it, nothing is
// calculated.
bool StructureSizeMissing(claDataStructure& s, int16_t kind) {
    const std::string message = StructureGeometryMessage(s, kind);
    if (message.empty()) return false;
    MsgBox(message, vbOKOnly);
    return true;
}

// The flexible-structure question; true when the user wants to enter the parameters first.
bool AskFlexible(bool building, bool threeWay) {
    claDataFactors& f = DataContainer().FactorData();
    const bool beta = f.Beta() != 0;
    const bool freq = f.NaturalFreq(0) != 0;
    const bool flexible = DataContainer().CurrentStructData()->PossiblyFlexible();
    const bool noGust = f.GustFactor() == 0;
    std::string prompt;
    if (!threeWay) {
        if (!(flexible && (!beta || !freq) && noGust)) return false;
        prompt = "Due to the dimensions of this structure it may be a flexible structure." + CR +
                 "Do you want to specify the flexible parameters for this structure?" + CR + CR +
                 "If No is selected then the structure will be treated as rigid.";
    } else if (!beta && !freq) {
        if (!(flexible && noGust)) return false;
        prompt = building ? "Due to the dimensions of this building it may be a flexible structure." + CR +
                                "Do you want to specify the flexible parameters for this building?" + CR + CR +
                                "If No is selected then the building will be treated as rigid."
                          : "Due to the dimensions of this structure it may be a flexible structure." + CR +
                                "Do you want to specify the flexible parameters for this Structure?" + CR + CR +
                                "If No is selected then the Structure will be treated as rigid.";
    } else if (beta && !freq) {
        prompt = building ? "A value for the Damping Ratio has been entered. In order " + CR +
                                "for the program to calculate the Gust Effect Factor, you" + CR +
                                "must enter in a Natural Frequency." + CR + CR +
                                "Do you want to enter in the Natural Frequency for this building?" + CR + CR + CR +
                                "If No is selected then the building will be treated as rigid."
                          : "A value for the Damping Ratio has been entered." + CR +
                                "In order for the program to calculate the Gust Effect Factor," + CR +
                                "   you must enter in a Natural Frequency." + CR + CR +
                                "Do you want to enter in the Natural Frequency for this Structure?" + CR + CR +
                                "If No is selected then the Structure will be treated as rigid.";
    } else if (!beta && freq) {
        prompt = building ? "A value for the Natural Frequency has been entered.  In order " + CR +
                                "for the program to calculate the Gust Effect Factor, you" + CR +
                                "must enter in the Damping Ratio." + CR + CR +
                                "Do you want to enter in the Damping Ratio for this building?" + CR + CR +
                                "If No is selected then the building will be treated as rigid."
                          : "A value for the Natural Frequency has been entered." + CR +
                                "In order for the program to calculate the Gust Effect Factor," + CR +
                                "   you must enter in the Damping Ratio." + CR + CR +
                                "Do you want to enter in the Damping Ratio for this Structure?" + CR + CR +
                                "If No is selected then the Structure will be treated as rigid.";
    } else {
        return false;
    }
    if (MsgBox(prompt, vbYesNo + (building ? vbInformation : 0)) != vbYes) return false;
    // In front, with the focus in the first box of the values asked for.
    Restore("frmBldgFactors", !beta ? kDampingBox : FrequencyBox(0, building));
    return true;
}

// A new MWFRS result window for each wind direction index in turn; the last one ends on top.
void OpenResultWindows(std::initializer_list<int16_t> directions) {
    claDataContainer& c = DataContainer();
    for (int16_t d : directions) {
        c.CurrWindDir = d;
        if (Form* f = Forms::New("frmWindPres")) {
            f->Show();
            f->SetFocus();
        }
    }
}

// The results exist now: the report may offer their pages.
void MarkResults(bool& flag) {
    claDataContainer& c = DataContainer();
    if (!flag) c.ResetPrintOptionsflag = true;
    flag = true;
}

void BuildingMWFRS(claDataMainBdg& b, const std::string& loadCaseNote) {
    claDataContainer& c = DataContainer();
    if (SiteMissing() || FlexibleGustInputsUnusable(true)) return;
    std::string geometry = GeometryMessage(b);
    if (!geometry.empty()) {
        MsgBox(geometry, vbOKOnly);
        return;
    }
    if (b.HighestBuildingMRH(1) > 500) ShowModal(HeightWarning(), "frmWarningHeight");
    claDataSatBdg& main = *b.MainBuildSect;
    const int16_t shape = main.RoofShapeIndex();
    const double mrh = main.MeanRoofHeight();
    const bool si = c.SysofUnits() == kSIUnits;
    if (IsMultiBay(shape) && mrh > factors::kMultiBayHeightLimitFt) {
        const std::string kind = shape == kMultispanRoof ? "multispan" : "sawtooth";
        MsgBox("The mean roof height of a building with a " + kind + " roof must be less than " +
                   (si ? std::string("18.3 m") : std::string("60 ft ")),
               vbOKOnly);
        return;
    }
    bool calculated = false;
    // A part the standard gives no values for (its rows name the reason) leaves the results incomplete.
    auto allHeights = [&](auto&& calc, auto run) {
        calculated = run(calc);
        EveryMWFRSPartComputedFlag() = calc.EveryPartComputed();
    };
    auto oneSection = [&](claMWFRS_SectCalc& calc) { return calc.GetSectMWFRSData(main); };
    if (b.SatCount == 1) {
        if (LowRiseOffered(b)) {
            ShowModal(MethodChoice(), "frmDesignMethod");
            if (c.MWFRSMethodIndex == kLowRiseMethod) {
                calculated = claMWFRS_LowSectCalc().GetLowRiseSectMWFRSData(main);
            } else if (c.MWFRSMethodIndex == kAllHeightsMethod) {
                allHeights(claMWFRS_SectCalc(), oneSection);
            } else {
                return;
            }
        } else {
            c.MWFRSMethodIndex = kAllHeightsMethod;
            if (AskFlexible(true, true)) return;
            allHeights(claMWFRS_SectCalc(), oneSection);
        }
    } else {
        c.MWFRSMethodIndex = kAllHeightsMethod;
        allHeights(claMWFRS_MultiSectCalc(),
                   [&](claMWFRS_MultiSectCalc& calc) { return calc.GetMultiSectMWFRSData(b); });
    }
    // The design wind load cases of an all-heights building, behind the direction windows.
    if (b.LoadCases.Computed) Restore("frmLoadCases");
    OpenResultWindows({3, 2, 1, 0});
    Form* plan = Restore("frmCompDraw");  // in front of the results it explains
    if (calculated) MarkResults(c.MWFRSCalculationsFlag);
    // The note names the load cases: an open building, whose roofs take their force coefficients alone, has
    // none.
    if (b.LoadCases.Computed && factors::LoadCaseNoteApplies(b.HighestBuildingMRH(1))) MsgBox(loadCaseNote, vbOKOnly);
    // The low-rise method takes one exposure for every direction; the other methods each direction's.
    TopographyNotice(factors::ResultExposures(kBuilding, c.MWFRSMethodIndex == kLowRiseMethod));
    if (plan) plan->Refreshdata();
}

void StructureMWFRS(claDataStructure& s, int16_t kind) {
    claDataContainer& c = DataContainer();
    if (SiteMissing() || StructureSizeMissing(s, kind) || FlexibleGustInputsUnusable(false)) return;
    if (s.MeanRoofHeight() > 500) ShowModal(HeightWarning(), "frmWarningHeight");
    if (AskFlexible(false, kind == kChimneyTank)) return;
    claMWFRS_StructureCalc calc;
    bool calculated = false;
    switch (kind) {
        case kChimneyTank: calculated = calc.GetChimTankMWFRSData(s); break;
        case kSign: calculated = calc.GetSignMWFRSData(s); break;
        case kTrussedTower: calculated = calc.GetTowerMWFRSData(s); break;
        default: calculated = calc.GetDomedMWFRSData(s); break;
    }
    EveryMWFRSPartComputedFlag() = calc.EveryPartComputed();
    // A dome shows its drum and its roof; a square chimney, tank or tower the diagonal wind too.
    if (mwfrs::StructureDirections(kind, s.StructureShapeIndex()) == 2)
        OpenResultWindows({mwfrs::kDiagonal, mwfrs::kNormalToFace});
    else
        OpenResultWindows({mwfrs::kNormalToFace});
    if (calculated) MarkResults(c.MWFRSCalculationsFlag);
    TopographyNotice(factors::SiteExposures(kind));
}

// A table's clipboard text: the titles, then each row, every cell followed by a tab.
template <class Cell>
std::string TableText(const std::vector<std::string>& titles, long lastRow, const TableMarks& marks, Cell cell) {
    std::string text;
    for (const std::string& t : titles) text += t + "\t";
    text += "\r\n";
    for (long r = 0; r <= lastRow; ++r) {
        for (size_t col = 0; col < titles.size(); ++col)
            text += MarkedText(cell(int16_t(col), int32_t(r)), marks.Marked(int32_t(r), int16_t(col))) + "\t";
        text += "\r\n";
    }
    return text;
}

}  // namespace

bool EveryComponentComputed() { return EveryComponentComputedFlag(); }
bool EveryMWFRSPartComputed() { return EveryMWFRSPartComputedFlag(); }

void SetMethodChoice(std::function<void()> choice) { MethodChoice() = std::move(choice); }
void SetHeightWarning(std::function<void()> warning) { HeightWarning() = std::move(warning); }

bool LowRiseOffered(claDataMainBdg& b) {
    claDataSatBdg& s = *b.MainBuildSect;
    const double h = s.MeanRoofHeight();
    // ASCE 7 6.2: a low-rise building has h <= 60 ft and h not above its least horizontal dimension.
    const double least = std::min(CDbl(Variant(s.WallDimen(1, 1, 1))), CDbl(Variant(s.WallDimen(1, 1, 2))));
    return mwfrs::LowRiseRoofAndHeight(s) && h <= least && !s.IsOpen();
}

// A calculation changes no input: what it sorts or derives on the way (the height list with the
// roof heights merged in, the component list's label texts) leaves an unchanged design unchanged,
// so that only a change to what the design file holds asks for a save.
namespace {
class KeepUnchanged {
public:
    KeepUnchanged() : changed_(DataContainer().SaveNeeded()) {}
    ~KeepUnchanged() {
        if (!changed_) DataContainer().SetSaveNeeded(false);
    }
    KeepUnchanged(const KeepUnchanged&) = delete;
    KeepUnchanged& operator=(const KeepUnchanged&) = delete;

private:
    bool changed_;
};
}  // namespace

void ResultsMWFRS() {
    const KeepUnchanged unchanged;
    TrapForm(kWindow, "mnuResultsMWFRS_Click", [] {
        claDataContainer& c = DataContainer();
        for (int16_t d = 0; d < 4; ++d)
            if (c.MWFRSOutWindDir(d).Status == 0)
                if (Form* f = c.MWFRSOutFroms(d)) f->Unload();
        if (LoadCasesFormControl().Status == 0)
            if (Form* f = Forms::Find("frmLoadCases")) f->Unload();
        const std::string note = mwfrs::LoadCaseNoteText(c.StandardType() != kASCE7_98);
        claCurrentStruct* current = c.CurrentStructData();
        // No results are shown from here until the calculation has filled the tables again.
        c.MWFRSCalculationsFlag = false;
        EveryMWFRSPartComputedFlag() = true;
        if (!current) return;
        current->InitializeMWFRSTables();
        const int16_t kind = c.StructureIndex();
        if (kind == kBuilding) {
            BuildingMWFRS(*current->AsBuilding(), note);
        } else if (kind >= kChimneyTank && kind <= kDomedStructure) {
            StructureMWFRS(*current->AsStructure(), kind);
        }
    });
}

void ResultsCompClad() {
    const KeepUnchanged unchanged;
    TrapForm(kWindow, "mnuResultsCompClad_Click", [] {
        claDataContainer& c = DataContainer();
        if (CompCladOutputFormControl().Status == 0)
            if (Form* f = Forms::Find("frmCompCladOutput")) f->Unload();
        claCurrentStruct* current = c.CurrentStructData();
        c.CompCladCalculationsFlag = false;
        EveryComponentComputedFlag() = true;
        if (!current) return;
        current->InitializeCompCladTables();
        const int16_t kind = c.StructureIndex();
        bool calculated = false;
        if (kind == kBuilding) {
            claDataMainBdg& b = *current->AsBuilding();
            if (SiteMissing()) return;
            std::string geometry = GeometryMessage(b);
            if (!geometry.empty()) {
                MsgBox(geometry, vbOKOnly);
                return;
            }
            if (b.LastCompCladInputIndex() == 1) {
                MsgBox("You must enter at least one entry into the Component and Cladding input list" + CR +
                           "before the calculations can be done.",
                       vbOKOnly);
                Restore("frmCompCladInput");
                return;
            }
            if (b.CheckCompCladInputData() == 1) return;
            if (Form* list = Forms::Load("frmCompCladInput")) list->Refreshdata();
            claCompClad_MultiSectCalc calc;
            calculated = calc.GetMultiSectCompCladData(b);
            EveryComponentComputedFlag() = calc.EveryComponentComputed();
        } else if (kind == kDomedStructure) {
            claDataStructure& dome = *current->AsStructure();
            if (SiteMissing() || StructureSizeMissing(dome, kind)) return;
            calculated = claCompClad_DomedCalc().GetDomedCompCladData(dome);
        } else {
            return;
        }
        if (current->CompCladCurrOutputCount > 1) {
            if (calculated) MarkResults(c.CompCladCalculationsFlag);
            if (Form* f = Forms::Load("frmCompCladOutput")) {
                f->Show();
                f->SetFocus();
            }
            // A building's components take the exposure of the highest loads, a dome's that of wind
            // direction 1.
            TopographyNotice({kind == kBuilding ? factors::CCExposure(factors::ExposuresByDirection())
                                                : c.LocalData().ExposureIndexList(0)});
        } else {
            // Too few rows to show: the report must not offer an empty page either.
            current->InitializeCompCladTables();
        }
    });
}

std::string MWFRSTableText() {
    claDataContainer& c = DataContainer();
    claCurrentStruct* current = c.CurrentStructData();
    if (!current) return "";
    const int16_t dir = c.CurrWindDir;
    const int16_t kind = c.StructureIndex();
    const std::vector<std::string> titles =
        MWFRSHeadings(MWFRSTableLayoutOf(kind, c.MWFRSMethodIndex, dir), kind, HeadingUse::Clipboard, c.SysofUnits());
    long last = 0;
    switch (dir) {
        case 0: last = current->Wind1CurrCount; break;
        case 1: last = current->Wind2CurrCount; break;
        case 2: last = current->AsBuilding() ? current->AsBuilding()->Wind3CurrCount : -1; break;
        default: last = current->AsBuilding() ? current->AsBuilding()->Wind4CurrCount : -1; break;
    }
    return TableText(titles, last, current->Minimum.MWFRS[static_cast<size_t>(dir & 3)], [&](int16_t col, int32_t row) {
        return mwfrs::SignHeadingRefCell(kind, dir, col, row) ? Variant() : current->MWFRSTable(dir, col, int16_t(row));
    });
}

std::string CompCladTableText() {
    claDataContainer& c = DataContainer();
    claCurrentStruct* current = c.CurrentStructData();
    if (!current) return "";
    const std::vector<std::string> titles =
        CompCladHeadings(c.StructureIndex() == kDomedStructure, HeadingUse::Clipboard, c.SysofUnits());
    std::string text = TableText(titles, current->CompCladCurrOutputCount - 1, current->Minimum.CompClad,
                                 [&](int16_t col, int32_t row) { return current->CompCladTable(col, row); });
    // The notes under the table, after an empty line, as the window shows them.
    const std::vector<std::string> notes = cladding::CompCladNotes(*current);
    if (!notes.empty()) text += "\r\n";
    for (const std::string& note : notes) text += note + "\r\n";
    return text;
}

std::string LoadCaseTableText() {
    claDataContainer& c = DataContainer();
    claCurrentStruct* current = c.CurrentStructData();
    claDataMainBdg* b = current ? current->AsBuilding() : nullptr;
    if (!b || !b->LoadCases.Computed) return "";
    return loadcases::LoadCaseText(b->LoadCases, c.SysofUnits());
}

void ClipboardCopy() {
    TrapForm(kWindow, "mnuClipboardCopy_Click", [] {
        const int16_t table = DataContainer().MWFRS_CCFlag;
        TrapForm("modInterfaceStuff", "SendtoClipBoard", [&] {
            ClipboardSetText(table == kCopyLoadCases  ? LoadCaseTableText()
                             : table == kCopyCompClad ? CompCladTableText()
                                                      : MWFRSTableText());
        });
    });
}

}  // namespace brv::modResultsCommands
