#pragma once
// Designs built in code for the tests: plan data for the plan builders alone, buildings and the other
// structure kinds as the container's current design, and their component lists. Values are entered in
// the unit system and slope format in force (US and rise in 12 unless a test switches them).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "building/PlanData.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "model/Codes.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/Variant.h"

namespace brv::test {

// ---- the current design ----

inline claDataMainBdg& Building() { return *DataContainer().CurrentStructData()->AsBuilding(); }
inline claDataStructure& Structure() { return *DataContainer().CurrentStructData()->AsStructure(); }

// The site most tests calculate on: V = `speed` mph, category II.
inline void Site(float speed = 90) {
    claDataLocal& l = DataContainer().LocalData();
    l.SetBasicWindSpeed(1, speed);
    l.SetImportanceFactorIndex(1);
}

// ---- plan data ----

// A section of plan data: W1 (along y) and W2 (along x) in ft, one overhang on every wall.
inline PlanData::Section PlanSect(float W1, float W2, int16_t parent = 0, int16_t wall = 0, float P = 0,
                                  float overhang = 0) {
    PlanData::Section s;
    s.IsMain = parent == 0;
    s.Parent = parent;
    s.ConnWall = wall;
    s.Position = P;
    s.Length = {W1, W2, W1, W2};
    s.Overhang = {overhang, overhang, overhang, overhang};
    return s;
}

// ---- buildings ----

// A section's walls: W1 = W3 = w1, W2 = W4 = w2, the eave height. The lengths are stored as the
// number type passed (single or double), as a window or a design file would pass them.
template <class Length>
void Walls(claDataSatBdg& s, Length w1, Length w2, float eave) {
    static_assert(std::is_floating_point_v<Length>, "lengths are entered as single or double");
    s.SetWallDimen(0, 1, 1, Variant(w1));
    s.SetWallDimen(0, 1, 2, Variant(w2));
    s.SetWallHeight(0, eave);
}

// Walls longer than any path stores now (the setters, the section window and the design file's reader
// hold every wall to the farthest a plan reaches, 16,000 ft: model/LengthBound.h), put in place as the
// section's held sizes: for the guards that stay against sizes no single holds.
inline void UnboundedWalls(claDataSatBdg& s, double w1, double w2) {
    claDataSatBdg::Sizes sizes = s.HeldSizes();
    sizes.WallDimen[0] = {Variant(w1), Variant(w2), Variant(w1), Variant(w2)};
    s.PutBackSizes(sizes);
}

// A fresh building as the current structure, its main section (no sizes yet) in the collection.
inline claDataMainBdg& EmptyBuilding() {
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& b = Building();
    b.AddSection(b.MainBuildSect);
    return b;
}

// A fresh building as the current structure, its main section W1 by W2 ft in place.
inline claDataMainBdg& NewBuilding(float W1, float W2, float eave = 10) {
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& b = Building();
    Walls(*b.MainBuildSect, W1, W2, eave);
    b.AddSection(b.MainBuildSect);
    return b;
}

// A new section W1 by W2 ft appended to the building; attach it with Attach.
inline std::shared_ptr<claDataSatBdg> NewSection(claDataMainBdg& b, float W1, float W2, float eave = 10) {
    auto s = std::make_shared<claDataSatBdg>();
    s->SetEnclosureIndex(b.MainBuildSect->EnclosureIndex());  // as New Section makes it
    Walls(*s, W1, W2, eave);
    b.AddSection(s);
    return s;
}

// Stands `section` on wall W(wall+1) of section `parent` (SatCollection index) at offset P ft.
inline void Connect(claDataMainBdg& b, claDataSatBdg& section, long parent, int16_t wall, float P) {
    section.SetSectConnTo(b.SatCollection.Item(parent));
    section.SetMainConnWallIndex(wall);
    section.SetMainWallPosition(0, P);
}

// Stands section `child` on wall W(wall+1) of section `parent` (SatCollection indexes) at offset P.
inline void Attach(claDataMainBdg& b, long child, long parent, int16_t wall, float P) {
    Connect(b, *b.SatCollection.Item(child), parent, wall, P);
}

// A one-section building: W1 = w1, W2 = w2 ft, eave height ft, a roof shape and its two grid rows,
// on the common site; with `buildPlan` the plan's walls and openings table, as the enclosure window
// builds them.
inline claDataMainBdg& OneSectionBuilding(float w1 = 100, float w2 = 60, float eave = 20, int16_t shape = 2,
                                          double row1 = 6, double row2 = 0, bool buildPlan = true) {
    claDataMainBdg& b = EmptyBuilding();
    claDataSatBdg& s = *b.MainBuildSect;
    s.SetRoofShapeIndex(shape);
    Walls(s, w1, w2, eave);
    if (row1 != 0) s.SetRoofSlope(0, 1, Variant(row1));
    if (row2 != 0) s.SetRoofSlope(0, 2, Variant(row2));
    Site();
    if (buildPlan) b.DetermineEnclosureClass();
    return b;
}

// Appends a named section standing on wall `wall` (0..3) of section `parent` (1-based) at offset `pos` ft.
inline std::shared_ptr<claDataSatBdg> AttachSection(claDataMainBdg& b, long parent, int16_t wall, float pos, float w1,
                                                    float w2, float eave, const std::string& name) {
    auto s = std::make_shared<claDataSatBdg>();
    s->SetEnclosureIndex(b.MainBuildSect->EnclosureIndex());  // as New Section makes it
    b.AddSection(s);
    s->SetSectionName(name);
    Walls(*s, w1, w2, eave);
    Connect(b, *s, parent, wall, pos);
    return s;
}

// A 20 by 30 ft section, eave 12 ft, with an arched roof of rise 5 ft, appended to the building and
// standing on the main section's W3 at 10 ft; named first when a name is given.
inline std::shared_ptr<claDataSatBdg> ArchedWing(claDataMainBdg& b, const std::string& name = "") {
    auto wing = std::make_shared<claDataSatBdg>();
    wing->SetEnclosureIndex(b.MainBuildSect->EnclosureIndex());  // as New Section makes it
    if (!name.empty()) wing->SetSectionName(name);
    Walls(*wing, 20.0, 30.0, 12);
    wing->SetRoofShapeIndex(4);
    wing->SetRoofSlope(0, 1, Variant(5.0));
    b.AddSection(wing);
    Connect(b, *wing, 1, 2, 10);
    return wing;
}

// A T plan under a common gable of 3:12 laid as one rectangle over it (method 0), eave 20 ft: a flat
// main section 60 ft (W1) by 40 ft (W2) and a wing 30 ft deep on its W2 at `setBack`, 40 - 2 setBack
// wide, so that the wing's W1 and W3 stand `setBack` inside the rectangle's edge and the main W2
// beside the wing 30 ft. With `typed` those overhangs are entered as well: `setBack` on the wing's W1
// and W3, 30 ft on the main W2. The wing is SatCollection item 2.
inline claDataMainBdg& TPlanUnderARectangle(float setBack, bool typed) {
    claDataMainBdg& b = OneSectionBuilding(60, 40, 20, kFlatRoof, 0, 0, false);
    std::shared_ptr<claDataSatBdg> wing = AttachSection(b, 1, 1, setBack, 30, 40 - 2 * setBack, 20, "Wing");
    if (typed) {
        wing->SetWallDimen(0, 2, 1, Variant(setBack));
        wing->SetWallDimen(0, 2, 3, Variant(setBack));
        b.MainBuildSect->SetWallDimen(0, 2, 2, Variant(30.0));
    }
    claDataFactors& f = DataContainer().FactorData();
    f.SetCommonRoofFlag(1);
    f.SetCommonRoofMethod(0);
    claDataSatBdg& roof = f.CommonRoof();
    roof.SetWallHeight(0, 20);
    roof.SetRoofShapeIndex(kGabledRoof);
    roof.SetRoofSlope(0, 1, Variant(3.0));
    b.DetermineEnclosureClass();
    return b;
}

// An L of three sections: the main section 40 ft (W1) by 60 ft (W2), a 20 by 30 ft wing flush with
// its bottom on the main section's W3, and a second 20 by 30 ft wing on that wing's W3; nine exterior
// walls. The far wing is created first (SatCollection 2) and the near one second (3), so the plan
// meets the near wing first.
inline claDataMainBdg& LBuilding() {
    claDataMainBdg& b = NewBuilding(40, 60);
    NewSection(b, 20, 30);  // 2: far wing
    NewSection(b, 20, 30);  // 3: near wing
    Attach(b, 3, 1, 2, 0);
    Attach(b, 2, 3, 2, 0);
    return b;
}

// The largest building the program accepts: 25 sections, a main section 1000 ft square (eave 10 ft)
// with six 10 by 10 ft wings on each wall, none at a corner. Each wing adds its three free walls and
// splits its parent's wall once more: 4 + 24 x 4 = 100 exterior walls.
inline claDataMainBdg& LargestBuilding() {
    claDataMainBdg& b = NewBuilding(1000, 1000, 10);
    for (int16_t wall = 0; wall < 4; ++wall) {
        for (int k = 0; k < 6; ++k) {
            NewSection(b, 10, 10, 10);
            Attach(b, b.SatCollection.Count(), 1, wall, 100.0f + 150.0f * float(k));
        }
    }
    return b;
}

// A flat main section 100 ft (W1) by 60 ft (W2), eave 40 ft (h = 40 ft), with two flat wings of the
// same eave made as New Section makes them (enclosed as the main section, each standing on it by its
// wall facing the main section's): a short wing 8 ft (W1) by 12 ft (W2) on the main section's W3 at
// 10 ft, with 2 ft overhangs on its three free walls W2, W3 and W4, and a long wing 20 ft (W1) by
// 90 ft (W2) on the main section's W1 at 10 ft.
inline claDataMainBdg& ShortAndLongWings() {
    claDataMainBdg& b = OneSectionBuilding(100, 60, 40, kFlatRoof, 0, 0, false);
    auto wing = [&](int16_t wall, float w1, float w2) {
        std::shared_ptr<claDataSatBdg> s = input::NewSection(b);
        Walls(*s, w1, w2, 40);
        s->SetMainConnWallIndex(wall);
        s->SetSatConnWallIndex(OppositeWall(wall));
        s->SetMainWallPosition(0, 10);
        return s;
    };
    std::shared_ptr<claDataSatBdg> shortWing = wing(2, 8, 12);
    for (int16_t wall = 2; wall <= 4; ++wall) shortWing->SetWallDimen(0, 2, wall, Variant(2.0));
    wing(0, 20, 90);
    b.DetermineEnclosureClass();
    return b;
}

// An open building, 90 mph: a main section 60 by 60 ft, eave 20 ft, and a 30 by 30 ft wing on its W2,
// under a common roof of the shape given (3 in 12 where it slopes), laid as one rectangle over the plan
// (method 0).
inline void OpenBuildingUnderACommonRoof(int16_t shape) {
    claDataMainBdg& b = EmptyBuilding();
    b.MainBuildSect->SetEnclosureIndex(kOpenBuilding);
    Walls(*b.MainBuildSect, 60.0f, 60.0f, 20);
    std::shared_ptr<claDataSatBdg> wing = input::NewSection(b);  // open, as the main section
    Walls(*wing, 30.0f, 30.0f, 15);
    wing->SetMainConnWallIndex(1);
    wing->SetSatConnWallIndex(OppositeWall(1));
    wing->SetMainWallPosition(0, 5);
    claDataFactors& f = DataContainer().FactorData();
    input::SwitchCommonRoof(f, b, true);
    f.SetCommonRoofMethod(0);
    f.CommonRoof().SetWallHeight(0, 20);
    input::CopyCommonRoofHeights(f, b);
    f.CommonRoof().SetRoofShapeIndex(shape);
    if (shape != kFlatRoof) f.CommonRoof().SetRoofSlope(0, 1, Variant(3.0));
    Site();
    b.DetermineEnclosureClass();
}

// A partially enclosed wing beside an enclosed main section, 90 mph: the main section 100 ft (W1) by
// 60 ft (W2), eave 20 ft, gabled 6 in 12 (flat under a common roof), and a flat wing "Wing" 40 by 30 ft,
// eave 20 ft, on its W2 at 10 ft; a large unpartitioned volume, Vi 900,000 cu ft with Aog 400 sq ft.
// With `commonRoof`, a flat common roof at 20 ft over both, laid as one rectangle over the plan.
inline claDataMainBdg& PartlyEnclosedWing(bool commonRoof = false) {
    claDataMainBdg& b = OneSectionBuilding(100, 60, 20, kGabledRoof, 6, 0, false);
    b.MainBuildSect->SetSectionName("Main");
    std::shared_ptr<claDataSatBdg> wing = AttachSection(b, 1, 1, 10, 40, 30, 20, "Wing");
    wing->SetRoofShapeIndex(kFlatRoof);
    wing->SetEnclosureIndex(kPartiallyEnclosed);
    claDataFactors& f = DataContainer().FactorData();
    f.SetUnPartitionedVolume(1, 900000);
    f.SetTotalOpeningArea(1, 400);
    if (commonRoof) {
        f.CommonRoof().SetWallHeight(0, 20);
        f.CommonRoof().SetRoofShapeIndex(kFlatRoof);
        input::SwitchCommonRoof(f, b, true);
        f.SetCommonRoofMethod(0);
    }
    b.DetermineEnclosureClass();
    return b;
}

// The label index (position among the walls that take the loads) of the first exterior wall of
// section `section` (SatCollection index), as the component list stores a wall; -1 when none.
inline int16_t WallLabelOf(claDataMainBdg& b, long section) {
    for (int16_t label = 0; label < b.WallListCount(2); ++label) {
        const int16_t wall = b.WallCheckListIndexConv(label);
        if (wall >= 0 && wall < b.WallListCount(2) && b.WallList(2, wall, 1) == section) return label;
    }
    return -1;
}

// Appends one component row to the list as the editor stores it: kind 0 wall, 1 roof, 2 parapet; the
// surface label index; the zone index; the effective area in sq ft; the label and (when given) the zone
// as the list shows them. `convert` is the table's unit flag.
inline void Component(claDataMainBdg& b, const std::string& description, int16_t kind, int16_t label, int16_t zone,
                      double area, const std::string& labelText, const std::optional<std::string>& zoneText,
                      int16_t convert = 0) {
    const int16_t row = b.CompCladDataCurrCount;
    b.SetComponentandCladding_DataTable(convert, 0, row, Variant(description));
    b.SetComponentandCladding_DataTable(convert, 1, row, Variant(kind));
    b.SetComponentandCladding_DataTable(convert, 2, row, Variant(label));
    b.SetComponentandCladding_DataTable(convert, 3, row, Variant(zone));
    b.SetComponentandCladding_DataTable(convert, 6, row, Variant(area));
    b.SetComponentandCladding_DataTable(convert, 7, row, Variant(labelText));
    if (zoneText) b.SetComponentandCladding_DataTable(convert, 8, row, Variant(*zoneText));
    b.CompCladDataCurrCount = static_cast<int16_t>(row + 1);
    b.SetComponentandCladding_DataTable(convert, 0, b.CompCladDataCurrCount, Variant(""));
}

// Three sections in a chain (section 3 on section 2 on the main section), a common roof, a user
// height list, two components, openings, project texts and comments of two lines.
inline claDataMainBdg& ThreeSectionChain() {
    claDataMainBdg& b = OneSectionBuilding(100, 60, 20, 3, 5, 4, false);
    claDataContainer& c = DataContainer();
    c.SetProjName("Warehouse \"North\"");
    c.SetProjLocation(" Dock 7 ");
    c.SetProjDesigner("A. Müller");
    c.SetProjComments("First line\r\nSecond line");
    // The wing and the porch are open, through their boxes.
    AttachSection(b, 1, 1, 10, 40, 30, 14, "Wing")->SetEnclosureCheckBoxValue(1);
    AttachSection(b, 2, 0, 5, 20, 20, 12, "Porch")->SetEnclosureCheckBoxValue(1);
    b.SatCollection.Item(2)->SetRoofShapeIndex(1);
    b.SatCollection.Item(2)->SetRoofSlope(0, 1, Variant(2));
    b.SatCollection.Item(2)->SetParapetHeight(0, 3);
    b.SatCollection.Item(2)->SetParapetEnclosureIndex(1);
    claDataFactors& f = c.FactorData();
    f.SetCommonRoofFlag(1);
    f.SetCommonRoofMethod(1);
    f.CommonRoof().SetEnclosureIndex(2);
    f.CommonRoof().SetRoofShapeIndex(2);
    f.CommonRoof().SetWallHeight(0, 24);
    f.CommonRoof().SetRoofSlope(0, 1, Variant(3));
    f.CommonRoof().SetParapetEnclosureIndex(2);
    f.SetBeta(1.5f);
    f.SetNaturalFreq(0, 0.8f);
    f.SetNaturalFreq(1, 1.25f);
    f.SetKdFactorFlag(1);
    claDataLocal& l = c.LocalData();
    l.SetExposureIndexList(1, 1);
    l.SetExposureIndexList(3, 3);
    l.SetTopoShapeIndex(2);
    l.SetTopoShape_H(0, 80);
    l.SetTopoShape_Lh(0, 250);
    l.SetTopoShape_x(0, 50);
    l.SetIncrementIndex(1);
    l.SetHghtLstCounter(3);
    for (int16_t r = 1; r <= 3; ++r) l.SetHeightIncrementList(1, r, 0, 10.0f * r);
    Component(b, "Stud", 0, 0, 2, 25, "Wall", "(All)");
    Component(b, "Purlin", 1, 0, 1, 50, "Roof A", "2");
    b.DetermineEnclosureClass();
    b.SetEnclosureTable(0, 0, 2, Variant(12));
    b.SetRoofAo(0, Variant(5));
    return b;
}

// Three sections stepping down: a hipped main section 100 ft (W1) by 60 ft (W2), eave 20 ft (5 and 4
// in 12); a monoslope wing "Wing" (2 in 12, high side W1) 40 by 30 ft, eave 14 ft, on the main W2 at
// 10 ft; a flat porch "Porch" 20 by 20 ft, eave 12 ft, on the wing's W1 at 5 ft. Twelve walls on the
// outline; the main W2 rises above the wing's roof (14 + 30 x 2 / 12 = 19 ft < 20 ft), face 13, and
// the wing's W1 (19 ft) above the porch's (12 ft), face 14. Plan 60 ft (x) by 140 ft (y): the main
// section x 0..60, y 40..140 ft; the wing x 20..50, y 0..40; the porch x 0..20, y 5..25.
inline claDataMainBdg& SteppedBuilding() {
    claDataMainBdg& b = OneSectionBuilding(100, 60, 20, kHippedRoof, 5, 4, false);
    b.MainBuildSect->SetSectionName("Main Section");
    std::shared_ptr<claDataSatBdg> wing = AttachSection(b, 1, 1, 10, 40, 30, 14, "Wing");
    wing->SetRoofShapeIndex(kMonoslopeRoof);
    wing->SetRoofSlope(0, 1, Variant(2.0));
    AttachSection(b, 2, 0, 5, 20, 20, 12, "Porch");
    b.DetermineEnclosureClass();
    return b;
}

// The one-section building with a wall and a roof component.
inline claDataMainBdg& OneSectionWithComponents() {
    claDataMainBdg& b = OneSectionBuilding();
    Component(b, "Stud", 0, 0, 2, 40, "Wall", "(All)");
    Component(b, "Purlin", 1, 0, 0, 60, "Roof A", "1");
    return b;
}

// ---- the other structure kinds (1 chimney or tank, 2 sign, 3 trussed tower, 4 domed structure) ----

// A fresh record of a kind as the current structure, nothing entered.
inline claDataStructure& StructureOfKind(int16_t kind) {
    DataContainer().LoadDataClass(kind, true);
    return Structure();
}

// A fresh structure of a kind on the common site at V = `speed` mph.
inline claDataStructure& NewStructure(int16_t kind, float speed = 90) {
    DataContainer().LoadDataClass(kind, true);
    Site(speed);
    return Structure();
}

// A fresh structure of a kind with its sizes in ft (no site entered).
inline claDataStructure& SizedStructure(int16_t kind, double H, double W, double S = 0, double SW = 0, int16_t N = 0,
                                        int16_t shape = 0) {
    claDataStructure& st = StructureOfKind(kind);
    st.SetStructureHeight(0, Variant(H));
    st.SetStructureWidth(0, Variant(W));
    st.SetSupportHeight(0, Variant(S));
    st.SetSupportWidth(0, Variant(SW));
    st.SetNumSupports(N);
    st.SetStructureShapeIndex(shape);
    return st;
}

inline claDataStructure& Chimney() {
    claDataStructure& s = NewStructure(1);
    s.SetStructureHeight(0, Variant(120));
    s.SetStructureWidth(0, Variant(8));
    s.SetStructureShapeIndex(2);
    s.SetSurfaceRoughnessIndex(1);
    return s;
}

inline claDataStructure& Sign() {
    claDataStructure& s = NewStructure(2);
    s.SetStructureHeight(0, Variant(10));
    s.SetStructureWidth(0, Variant(30));
    s.SetSupportHeight(0, Variant(15));
    s.SetSupportWidth(0, Variant(1.5));
    s.SetNumSupports(2);
    s.SetEpsilon(0, 80);
    return s;
}

inline claDataStructure& Tower() {
    claDataStructure& s = NewStructure(3);
    s.SetStructureHeight(0, Variant(200));
    s.SetStructureWidth(0, Variant(12));
    s.SetMemberDiameter(0, Variant(0.5));
    s.SetRoundMembersFlag(1);
    s.SetEpsilon(0, 25);
    return s;
}

inline claDataStructure& Dome() {
    claDataStructure& s = NewStructure(4);
    s.SetStructureHeight(0, Variant(40));
    s.SetStructureWidth(0, Variant(100));
    s.SetSupportHeight(0, Variant(20));
    s.SetSupportWidth(0, Variant(100));
    s.SetEnclosureClassIndex(1);
    s.SetDomedAngleIncrement(10);
    return s;
}

}  // namespace brv::test
