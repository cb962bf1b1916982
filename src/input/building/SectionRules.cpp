#include "input/building/SectionRules.h"

#include <algorithm>
#include <string>

#include "building/SectionSizes.h"
#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/LengthBound.h"
#include "model/RoofSlope.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/InputRefusal.h"
#include "platform/MessageText.h"
#include "platform/MsgBox.h"
#include "platform/Variant.h"
#include "platform/VbConvert.h"
#include "platform/modObectControls.h"

namespace brv::input {

namespace {
// True when `section` stands on `ancestor`, directly or through other sections. The walk stops after
// as many steps as there are sections, so a loop already stored cannot hold it.
bool StandsOn(const claDataMainBdg& building, const claDataSatBdg& section, const claDataSatBdg& ancestor) {
    auto parent = section.SectConnTo();
    for (long steps = 0; parent && steps < building.SatCollection.Count(); ++steps) {
        if (parent.get() == &ancestor) return true;
        parent = parent->SectConnTo();
    }
    return false;
}
}  // namespace

bool ApplyOpenEnclosure(claDataSatBdg& section) {
    if (!section.IsOpen()) return true;
    section.SetRoofShapeIndex(kMonoslopeRoof);
    return false;
}

std::shared_ptr<claDataSatBdg> NewSection(claDataMainBdg& building) {
    auto section = std::make_shared<claDataSatBdg>();
    section->SetSectionName(std::to_string(building.SatCreatedCount + 1));
    if (building.MainBuildSect) section->SetEnclosureIndex(building.MainBuildSect->EnclosureIndex());
    if (!building.AddSection(section)) return nullptr;
    // It stands on the main section until the user chooses another parent, and under a common roof it
    // takes the roof's heights and is flat, as the sections were made when the common roof was chosen.
    section->SetSectConnTo(building.SatCollection.Item(1));
    FollowCommonRoof(DataContainer().FactorData(), *section);
    ++building.SatCreatedCount;
    building.CurrentSatobject = section;
    return section;
}

int RemoveSections(claDataMainBdg& building, const std::vector<long>& positions) {
    int removed = 0;
    for (long position : positions) {
        if (position < 2) continue;  // the header and the main section are never removed
        const long index = position - removed;
        if (index > building.SatCollection.Count()) break;
        auto section = building.SatCollection.Item(index);
        building.CurrentSatobject = section;
        const int answer = MsgBox("All data for Section " + InQuotes(section->SectionName()) +
                                      " will be lost.\r\r    Are you sure you want to remove this section?",
                                  vbYesNoCancel | vbExclamation, "Warning");
        if (answer == vbCancel) break;
        if (answer != vbYes) continue;
        if (section->ParentFromLoaded() == "Opened" && section->ParentFrom) section->ParentFrom->Unload();
        if (building.RemoveSection(index)) ++removed;
    }
    return removed;
}

std::vector<std::shared_ptr<claDataSatBdg>> ParentCandidates(const claDataMainBdg& building,
                                                             const claDataSatBdg& section) {
    std::vector<std::shared_ptr<claDataSatBdg>> candidates;
    for (const auto& other : building.SatCollection) {
        if (other.get() == &section || StandsOn(building, *other, section)) continue;
        candidates.push_back(other);
    }
    return candidates;
}

void SwitchCommonRoof(claDataFactors& factors, claDataMainBdg& building, bool on) {
    factors.SetCommonRoofFlag(on ? 1 : 0);
    if (!on) return;
    CopyCommonRoofHeights(factors, building);
    for (const auto& section : building.SatCollection) section->SetRoofShapeIndex(kFlatRoof);
}

void CopyCommonRoofHeights(claDataFactors& factors, claDataMainBdg& building) {
    // As the common roof holds them: a height shown rounded in SI units would drift on its way back.
    for (const auto& section : building.SatCollection) section->CopyHeightsFrom(factors.CommonRoof());
}

std::vector<std::string> SectionListRows(claDataMainBdg& building) {
    std::vector<std::string> rows{modObectControls::Columnize(25, Variant(std::string("Section Name")), 11) + "Status"};
    for (const auto& section : building.SatCollection) {
        const std::string name = section->SectionName();
        rows.push_back(
            modObectControls::Columnize(26, Variant(name), static_cast<int16_t>(std::min<size_t>(name.size(), 26))) +
            section->ParentFromLoaded());
    }
    return rows;
}

void CheckOpeningHeight(const claDataFactors& factors) {
    const float feet = factors.OpeningHeight(1);
    if (feet == 0 || feet >= 60.0f) return;
    MsgBox(units::SIInForce() ? "The opening height must be at least 18.3 m high."
                              : "The opening height must be at least 60 ft high.",
           vbOKOnly);
}

}  // namespace brv::input

namespace brv::input {

namespace {
int16_t Wrap4(int value) { return static_cast<int16_t>(((value % 4) + 4) % 4); }

float ShownLength(claDataSatBdg& section, int16_t wall) { return CSng(Variant(section.WallDimen(0, 1, wall))); }
}  // namespace

bool AttachToFirstCandidate(const claDataMainBdg& building, claDataSatBdg& section) {
    if (section.ISMainFlag) return false;
    const auto candidates = ParentCandidates(building, section);
    if (candidates.empty()) return false;
    const auto parent = section.SectConnTo();
    for (const auto& candidate : candidates)
        if (candidate == parent) return false;
    section.SetSectConnTo(candidates.front());
    return true;
}

std::optional<float> OffsetBound(claDataSatBdg& section, float position) {
    const auto parent = section.SectConnTo();
    const int16_t m = section.MainConnWallIndex();
    if (!parent || m < 0 || m > 3) return std::nullopt;
    const float parentLength = ShownLength(*parent, static_cast<int16_t>(m + 1));
    const float ownLength = ShownLength(section, static_cast<int16_t>(OppositeWall(m) + 1));
    if (position >= -ownLength && position <= parentLength) return std::nullopt;
    return position >= 0 ? parentLength : -ownLength;
}

void RotateSection(claDataSatBdg& section, int step) {
    section.SetSatConnWallIndex(Wrap4(section.SatConnWallIndex() + step));
    section.SetRidgeDirect(Wrap4(section.RidgeDirect() + step));
    const int apart = section.MainConnWallIndex() - section.SatConnWallIndex();
    if (apart == 1 || apart == 3 || apart == -1 || apart == -3) {
        // Read every value first (as shown), then write each kind in the order of its target walls:
        // the record copies a length to the opposite wall, and a hipped roof's overhang too.
        double values[2][4];
        for (int16_t kind = 1; kind <= 2; ++kind)
            for (int16_t wall = 1; wall <= 4; ++wall)
                values[kind - 1][wall - 1] = CDbl(Variant(section.WallDimen(0, kind, wall)));
        for (int16_t kind = 1; kind <= 2; ++kind) {
            for (int k = 0; k < 4; ++k) {
                // Right: W2, W3, W4, W1 each take the wall before. Left: W1..W4 each take the next.
                const int target = step > 0 ? (k + 1) % 4 : k;
                const int source = step > 0 ? k : (k + 1) % 4;
                section.SetWallDimen(0, kind, static_cast<int16_t>(target + 1), Variant(values[kind - 1][source]));
            }
        }
    }
    section.SetSatConnWallIndex(OppositeWall(section.MainConnWallIndex()));
}

void ChooseBuildingEnclosure(claDataMainBdg& building, claDataFactors& factors, int16_t enclosure) {
    if (!building.MainBuildSect) return;
    building.SetEnclosureIndex(enclosure);  // passes it on to the other sections and the common roof
    for (const auto& section : building.SatCollection) ChooseSectionEnclosure(factors, *section);
}

void ChooseSectionEnclosure(claDataFactors& factors, claDataSatBdg& section) {
    ApplyOpenEnclosure(section);
    // A common roof covers the sections whatever their enclosure: they stay flat under it.
    FollowCommonRoof(factors, section);
}

void TurnCommonRidge(claDataSatBdg& roof, int16_t way) {
    const int16_t code = roof.RidgeDirect() % 2 == way ? roof.RidgeDirect() : way;
    roof.SetRidgeDirect(claDataSatBdg::CommonRoofRidge(roof.RoofShapeIndex(), code));
}

void FollowCommonRoof(claDataFactors& factors, claDataSatBdg& section) {
    if (factors.CommonRoofFlag() == 0) return;
    section.CopyHeightsFrom(factors.CommonRoof());
    if (section.RoofShapeIndex() != kFlatRoof) section.SetRoofShapeIndex(kFlatRoof);
}

bool DropLoneCommonRoof(claDataFactors& factors, claDataMainBdg& building) {
    if (building.SatCollection.Count() > 1 || factors.CommonRoofFlag() != 1) return false;
    SwitchCommonRoof(factors, building, false);
    return true;
}

namespace {
// A roof row's name in a message: the roof's planes as the grid names them ("Roof slope A & B"), or the
// roof's one slope where the grid names the quantity of each row.
std::string RoofRowName(claDataSatBdg& section, int16_t row) {
    const RoofGridTitles titles = section.RowHeaderTitles();
    bool planes = false;
    std::string title;
    for (const auto& cell : titles.Cells) {
        if (cell.Row == 0 && cell.Col == 0) planes = cell.Text == "Roof";
        if (cell.Row == row && cell.Col == 0) title = cell.Text;
    }
    return planes && !title.empty() ? "Roof slope " + title : "Roof slope";
}

// The one message of an entry refused, naming the input as its window does.
RoofEntry Refuse(const std::string& name, const std::string& text, const std::string& reason) {
    MsgBox(InputRefusalMessage(name, text, reason), vbOKOnly | vbExclamation, "Input Error");
    return RoofEntry::Refused;
}

// A number typed for a height, an overhang, a parapet or a wall's length beyond their bound
// (bounds::LengthHeld), as typed in the unit system in force: refused, naming the input.
bool BeyondTheBound(const std::string& name, const std::string& text,
                    bounds::LengthKind kind = bounds::LengthKind::Height) {
    const auto number = units::TypedNumber(text);
    if (!number || bounds::LengthHeld(*number, units::SIInForce())) return false;
    Refuse(name, text, bounds::LengthRefusal(*number, kind));
    return true;
}

// Why sizes that can be computed with what the section holds could not be with `after` (a roof row, an
// eave height or a wall typed): "" when the entry may be stored. Sizes beyond a single already, and
// walls too long for any plan (the plan's own check names them), are left to the results commands.
std::string SizeRefusal(claDataSatBdg& section, const sectionsizes::Inputs& after) {
    if (!sectionsizes::Check(sectionsizes::Of(section)).Computable()) return "";
    const sectionsizes::Verdict v = sectionsizes::Check(after);
    return v.Computable() || v.What == sectionsizes::Input::Walls ? "" : v.Why;
}
}  // namespace

RoofEntry EnterRoofRow(claDataSatBdg& section, int16_t row, const std::string& text) {
    const roofslope::RowKind kind = roofslope::KindOfRow(section.RoofShapeIndex(), section.ISMainFlag, row);
    sectionsizes::Inputs after = sectionsizes::Of(section);
    double& kept = after.Rows[size_t(row - 1)];
    Variant value;
    if (kind == roofslope::RowKind::Slope) {
        const auto number = units::TypedNumber(text);
        if (!number) return RoofEntry::NoNumber;
        const roofslope::Entry entry = roofslope::Enter(*number, DataContainer().SlopeFormat() == kSlopeDegrees);
        if (!entry.Taken()) return Refuse(RoofRowName(section, row), text, entry.Refusal);
        kept = entry.Rise;
        value = Variant(*number);
    } else {
        // A rise or a number of spans: a number too large for the record stores nothing.
        const auto typed = units::ParseTyped(text, units::Length, units::kKeepStored);
        if (!typed) return RoofEntry::NoNumber;
        const double held = kind == roofslope::RowKind::Spans ? typed->Number : double(typed->US);
        if (const std::string why = roofslope::RowRefusal(kind, held); !why.empty())
            return Refuse(RoofRowName(section, row), text, why);
        kept = kind == roofslope::RowKind::Spans ? std::max(2.0, held) : held;
        value = Variant(typed->Number);
    }
    if (const std::string why = SizeRefusal(section, after); !why.empty())
        return Refuse(RoofRowName(section, row), text, why);
    section.SetRoofSlope(0, row, value);
    return RoofEntry::Stored;
}

RoofEntry EnterEaveHeight(claDataSatBdg& section, const std::string& text) {
    if (BeyondTheBound("Eave Height", text)) return RoofEntry::Refused;
    const auto typed = units::ParseTyped(text, units::Length, units::kKeepStored);
    if (!typed) return RoofEntry::NoNumber;
    sectionsizes::Inputs after = sectionsizes::Of(section);
    after.Eave = typed->US;
    if (const std::string why = SizeRefusal(section, after); !why.empty()) return Refuse("Eave Height", text, why);
    section.SetWallHeight(0, typed->Shown);
    return RoofEntry::Stored;
}

RoofEntry EnterWallLength(claDataSatBdg& section, int16_t wall, const std::string& text) {
    if (BeyondTheBound("Length of W" + std::to_string(wall), text, bounds::LengthKind::Wall)) return RoofEntry::Refused;
    const auto typed = units::ParseTyped(text, units::Length, units::kKeepStored);
    if (!typed) return RoofEntry::NoNumber;
    // A wall's length is its facing wall's too.
    sectionsizes::Inputs after = sectionsizes::Of(section);
    after.Walls[size_t(wall - 1)] = after.Walls[size_t(OppositeWall(wall - 1))] = typed->US;
    if (const std::string why = SizeRefusal(section, after); !why.empty())
        return Refuse("Length of W" + std::to_string(wall), text, why);
    section.SetWallDimen(0, 1, wall, Variant(typed->Number));
    return RoofEntry::Stored;
}

RoofEntry EnterCommonEaveHeight(claDataFactors& factors, claDataMainBdg* building, const std::string& text) {
    if (BeyondTheBound("Eave Height", text)) return RoofEntry::Refused;
    const auto typed = units::ParseTyped(text, units::Length, units::kKeepStored);
    if (!typed) return RoofEntry::NoNumber;
    claDataSatBdg& roof = factors.CommonRoof();
    // The common roof's own, and, while it covers them, every section's, which take its eave height.
    std::vector<claDataSatBdg*> covered{&roof};
    if (building)
        for (const auto& section : building->SatCollection) covered.push_back(section.get());
    for (claDataSatBdg* s : covered) {
        sectionsizes::Inputs after = sectionsizes::Of(*s);
        after.Eave = typed->US;
        if (const std::string why = SizeRefusal(*s, after); !why.empty()) return Refuse("Eave Height", text, why);
    }
    roof.SetWallHeight(0, typed->Shown);
    if (building) CopyCommonRoofHeights(factors, *building);
    return RoofEntry::Stored;
}

RoofEntry EnterParapetHeight(claDataSatBdg& section, const std::string& text) {
    if (BeyondTheBound("Parapet Height", text)) return RoofEntry::Refused;
    const auto typed = units::ParseTyped(text, units::Length, units::kKeepStored);
    if (!typed) return RoofEntry::NoNumber;
    section.SetParapetHeight(0, typed->Shown);
    return RoofEntry::Stored;
}

RoofEntry EnterOverhang(claDataSatBdg& section, int16_t wall, const std::string& text) {
    if (BeyondTheBound("Overhang of W" + std::to_string(wall), text)) return RoofEntry::Refused;
    Variant value;
    if (text.empty()) {
        value = Variant(std::string());  // an emptied cell: the record stores 0
    } else if (const auto typed = units::ParseTyped(text, units::Length, units::kKeepStored)) {
        value = Variant(typed->Number);  // kept as typed, in double
    } else {
        return RoofEntry::NoNumber;  // "." and the like store nothing
    }
    section.SetWallDimen(0, 2, wall, value);
    return RoofEntry::Stored;
}

void RoofRowEdit::Begin(claDataSatBdg& section, int16_t row) {
    Held.Take(row, [&] { return section.HeldSizes(); });
}

RoofEntry RoofRowEdit::Enter(claDataSatBdg& section, int16_t row, const std::string& text) const {
    const RoofEntry entry = EnterRoofRow(section, row, text);
    if (entry == RoofEntry::Refused) Held.PutBack(row, [&](const claDataSatBdg::Sizes& v) { section.PutBackSizes(v); });
    return entry;
}

int16_t ApplyEnclosureClass(claDataMainBdg& building, claDataFactors& factors) {
    if (!building.MainBuildSect) return -1;
    const int16_t cls = building.GetBuildingEnclosureClass();
    ChooseBuildingEnclosure(building, factors, cls);
    return cls;
}

}  // namespace brv::input
