#pragma once
// Designs of every kind built in code, for the design-file and results tests. Values are entered in
// the unit system and slope format in force (US and rise in 12 unless a builder says otherwise).
#include <memory>
#include <string>

#include "building/claDataMainBdg.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/Variant.h"

namespace brv::test {

inline claDataMainBdg& Building() { return *DataContainer().CurrentStructData()->AsBuilding(); }
inline claDataStructure& Structure() { return *DataContainer().CurrentStructData()->AsStructure(); }

inline void Site(float speed = 90) {
    claDataLocal& l = DataContainer().LocalData();
    l.SetBasicWindSpeed(1, speed);
    l.SetImportanceFactorIndex(1);
}

inline void Walls(claDataSatBdg& s, float w1, float w2, float eave) {
    s.SetWallDimen(0, 1, 1, Variant(w1));
    s.SetWallDimen(0, 1, 2, Variant(w2));
    s.SetWallHeight(0, eave);
}

// A one-section building: W1 = w1, W2 = w2 ft, eave height ft, a roof shape and its two grid rows.
inline claDataMainBdg& OneSectionBuilding(float w1 = 100, float w2 = 60, float eave = 20, int16_t shape = 2,
                                          double row1 = 6, double row2 = 0, bool buildPlan = true) {
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& b = Building();
    claDataSatBdg& s = *b.MainBuildSect;
    b.AddSection(b.MainBuildSect);
    s.SetRoofShapeIndex(shape);
    Walls(s, w1, w2, eave);
    if (row1 != 0) s.SetRoofSlope(0, 1, Variant(row1));
    if (row2 != 0) s.SetRoofSlope(0, 2, Variant(row2));
    Site();
    // The plan's walls and openings table, as the enclosure window builds them.
    if (buildPlan) b.DetermineEnclosureClass();
    return b;
}

// Appends a section standing on wall `wall` (0..3) of section `parent` (1-based) at offset `pos` ft.
inline std::shared_ptr<claDataSatBdg> AttachSection(claDataMainBdg& b, long parent, int16_t wall, float pos, float w1,
                                                    float w2, float eave, const std::string& name) {
    auto s = std::make_shared<claDataSatBdg>();
    b.AddSection(s);
    s->SetSectionName(name);
    Walls(*s, w1, w2, eave);
    s->SetSectConnTo(b.SatCollection.Item(parent));
    s->SetMainConnWallIndex(wall);
    s->SetMainWallPosition(0, pos);
    return s;
}

// One component row of the list (kind 0 wall, 1 roof, 2 parapet; zone index; area sq ft).
inline void Component(claDataMainBdg& b, const std::string& description, int16_t kind, int16_t label, int16_t zone,
                      double area, const std::string& labelText, const std::string& zoneText) {
    int16_t row = b.CompCladDataCurrCount;
    b.SetComponentandCladding_DataTable(0, 0, row, Variant(description));
    b.SetComponentandCladding_DataTable(0, 1, row, Variant(kind));
    b.SetComponentandCladding_DataTable(0, 2, row, Variant(label));
    b.SetComponentandCladding_DataTable(0, 3, row, Variant(zone));
    b.SetComponentandCladding_DataTable(0, 6, row, Variant(area));
    b.SetComponentandCladding_DataTable(0, 7, row, Variant(labelText));
    b.SetComponentandCladding_DataTable(0, 8, row, Variant(zoneText));
    b.CompCladDataCurrCount = static_cast<int16_t>(row + 1);
    b.SetComponentandCladding_DataTable(0, 0, b.CompCladDataCurrCount, Variant(""));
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
    AttachSection(b, 1, 1, 10, 40, 30, 14, "Wing");
    AttachSection(b, 2, 0, 5, 20, 20, 12, "Porch");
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

// The one-section building with a wall and a roof component.
inline claDataMainBdg& OneSectionWithComponents() {
    claDataMainBdg& b = OneSectionBuilding();
    Component(b, "Stud", 0, 0, 2, 40, "Wall", "(All)");
    Component(b, "Purlin", 1, 0, 0, 60, "Roof A", "1");
    return b;
}

// The other structure kinds, each with its own inputs.
inline claDataStructure& NewStructure(int16_t kind) {
    DataContainer().LoadDataClass(kind, true);
    Site();
    return Structure();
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
