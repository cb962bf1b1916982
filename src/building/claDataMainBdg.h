#pragma once
// The record of a building (structure kind 0): its sections, the building-wide data computed or
// edited by the plan geometry and the enclosure classification, the component list and the MWFRS
// and C&C result tables.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "building/Enclosure.h"
#include "building/LoadCaseResults.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/claCurrentStruct.h"
#include "platform/Collection.h"
#include "platform/Variant.h"
#include "platform/VariantTable.h"

namespace brv {

class claDataSatBdg;

class claDataMainBdg : public claCurrentStruct {
public:
    // Highest number of sections a building holds: the main section and 24 attached sections.
    static constexpr long kMaxSections = 25;

    claDataMainBdg();

    // The sections in order, item 1 the main section. Add and remove them through AddSection and
    // RemoveSection, which keep SatCount, the parent links and the changed state right.
    Collection<claDataSatBdg> SatCollection;
    int16_t SatCount = 0;
    int16_t SatCreatedCount = 0;
    std::shared_ptr<claDataSatBdg> CurrentSatobject;
    std::shared_ptr<claDataSatBdg> MainBuildSect;
    int16_t CompViewModeIndex = 0;
    int16_t NumWallLines = 2;
    int16_t NumRoofLines = 2;
    int16_t NumWallLabels = 2;
    int16_t SectionIndexlistCount = 0;
    int16_t EnclosureTableCount = 0;
    // Wind1CurrCount, Wind2CurrCount and CompCladCurrOutputCount come from claCurrentStruct.
    int16_t Wind3CurrCount = 0;
    int16_t Wind4CurrCount = 0;
    int16_t CompCladDataCurrCount = 1;
    // The number of exterior walls when walls were last left out of the loads (0: not known, as
    // after opening a design). The exclusions name walls by index, so they only hold while the
    // building keeps that many walls.
    int16_t WallCheckWallCount = 0;

    claDataMainBdg* AsBuilding() override { return this; }
    std::vector<std::shared_ptr<claDataSatBdg>> Sections() override;
    claDataSatBdg* MainSection() override { return MainBuildSect.get(); }
    // Along walls 1 and 3 the plan's total B of wind direction 1, along 2 and 4 its total L (ft).
    float PlanLength(int16_t wall) override;

    // The building's enclosure is its main section's: setting it sets the main section and passes
    // the value on to the attached sections and to the common roof over them.
    void SetEnclosureIndex(int16_t Value);

    // Appends a section; the 26th is refused with a message (result false), a section already held is
    // refused as an invalid call. Marks the building changed.
    bool AddSection(const std::shared_ptr<claDataSatBdg>& section);
    // Removes the section at position index (2..count; the main section stays). Sections attached to
    // it are attached to the first other section. Marks the building changed.
    bool RemoveSection(long index);

    bool SaveNeeded() override;
    void SetSaveNeeded(bool Value) override;
    std::string ValidInfo();

    // Plan outline per point type 0..2 (count: 0..3), stored as whole numbers.
    int16_t PointCoordsListCount(int16_t PointType);
    void SetPointCoordsListCount(int16_t PointType, int16_t Value);
    int16_t PointCoordsList(int16_t PointType, int16_t PointIndex, int16_t InfoIndex);
    void SetPointCoordsList(int16_t PointType, int16_t PointIndex, int16_t InfoIndex, int16_t Value);

    // Exterior walls per point type, the choice of walls that take part and the sections owning walls.
    int16_t WallListCount(int16_t PointType);
    void SetWallListCount(int16_t PointType, int16_t Value);
    int16_t WallList(int16_t PointType, int16_t WallIndex, int16_t InfoIndex);
    void SetWallList(int16_t PointType, int16_t WallIndex, int16_t InfoIndex, int16_t Value);
    Variant WallCheckList(int16_t WallIndex, int16_t InfoIndex);
    void SetWallCheckList(int16_t WallIndex, int16_t InfoIndex, const Variant& Value);
    int16_t WallCheckListIndexConv(int16_t CurrIndex);
    int16_t SectionIndexList(int16_t Index);
    void SetSectionIndexList(int16_t Index, int16_t Value);

    // The design wind load cases of Figure 6-9 that the all-heights MWFRS calculation leaves with its
    // tables (not computed after any other method); blanked with them.
    loadcases::Results LoadCases;

    // Result tables (20 columns; rows grow on write).
    Variant MWFRSTable(int16_t WindDir, int16_t col, int16_t row) override;
    void SetMWFRSTable(int16_t WindDir, int16_t col, int16_t row, const Variant& Value) override;
    Variant CompCladTable(int16_t col, int32_t row) override;
    void SetCompCladTable(int16_t col, int32_t row, const Variant& Value) override;

    // Component list: 9 columns, rows 1..CompCladDataCurrCount - 1 hold components.
    Variant ComponentandCladding_DataTable(int16_t Convert, int16_t col, int16_t row);
    void SetComponentandCladding_DataTable(int16_t Convert, int16_t col, int16_t row, const Variant& Value);
    int16_t LastCompCladInputIndex();
    // Row commands of the component list. Rows move whole, every cell as stored (no unit conversion,
    // no deriving of the area). Insert: a new-row component at `row`, the rows from there one further
    // down (row 0 or beyond the list: appended); Delete: row `row` goes and the later rows move up
    // (row 0 or beyond the list: nothing). Both mark the design changed.
    void InsertComponentRow(int16_t row);
    void DeleteComponentRow(int16_t row);
    // Gives a list row the values of a new row: empty description, 0 in columns 1 to 6, no label or
    // zone text, whatever an earlier component left there.
    void ResetComponentRow(int16_t row);
    bool CompCladInputFlag();
    // The last code each code cell of the component list offers (-1: none chosen): surface types wall 0,
    // roof 1, parapet 2; a surface label among at most 101 walls or 100 roof surfaces; zones up to
    // (All) of a roof, 3. Any other code would drop the component from the results.
    static constexpr int16_t kLastSurfaceType = kParapetComponent;
    static constexpr int16_t kLastSurfaceLabel = 100;
    static constexpr int16_t kLastZone = 3;
    // The one rule for what a cell of the component list holds, in the record's setter, the list
    // editor and the design file's reader: a code (surface type, surface label, zone) is a whole number
    // from -1 to its list's last code; a span, width or area (as kept, ft and sq ft) is not negative;
    // both are numbers that fit a single. An empty cell is none given; the texts (description, label
    // and zone texts) hold any text. "" when the cell may hold `cell`; else why not ("is negative",
    // "is not a code (-1 to 2)", "is not a number", "is out of range").
    static std::string ComponentCellRefusal(int16_t col, const Variant& cell);
    // The one rule for a component's sizes, in the record's setter, the list editor and the design
    // file's reader: the span and width cells (ft, as kept) give an effective area, max(span x width,
    // span^2 / 3) as ASCE 7 defines it, that the list can hold (a single). A width not given (an entered
    // area clears it) counts as 0: whatever width follows, the area is at least span^2 / 3. No span, no
    // area to hold.
    static bool ComponentSizesHeld(const Variant& span, const Variant& width);
    static bool EffectiveAreaHeld(double span, double width);
    // A size or area cell (of the component list or the openings table) that holds a number: not empty,
    // not a blank text, not a text that is no number.
    static bool SizeGiven(const Variant& cell);
    // A component row with a span or a width but not both: the list shows an area of 0 for it that is
    // no area.
    static bool OneSizeAlone(const Variant& span, const Variant& width);
    // The effective area of a component, ASCE 7's span x effective width, the width at least a third of
    // the span: max(span x width, span^2 / 3).
    static double EffectiveArea(double span, double width);
    // The one rule for an area entered beside a span and a width, in the record's setter (the list
    // editor stores through it) and the design file's reader: the area keeps them while both are given
    // and their effective area is the area to within 1 sq ft (or the seven digits a design file keeps
    // of a large one); otherwise the area stands alone and they are cleared.
    static bool AreaKeepsSizes(const Variant& span, const Variant& width, double area);
    // The message of openings cut back to their surface's gross area as a design file is read: the
    // openings window's words, then the key, the value the file holds and the area kept (sq ft, and in a
    // design of SI units, `SysofUnits`, in sq m beside it).
    static std::string OpeningCutBackMessage(const std::string& key, const std::string& held, float kept,
                                             int16_t SysofUnits);
    // An area of the openings (sq ft as kept) as every message about them gives it: with the digits the
    // openings table shows ("##0.0"), in the unit system in force, and the unit's name ("13.3 sq ft").
    static std::string OpeningAreaText(double sqft);
    // Two areas (sq ft as kept), one changed into the other, as a message gives them: with the digits the
    // openings table shows, and more where those show no change (6 cut back to 5.96, not to 6.0), in the
    // unit system given (SysofUnits) or in force.
    static std::pair<std::string, std::string> OpeningAreaTexts(double from, double to, int16_t SysofUnits);
    static std::pair<std::string, std::string> OpeningAreaTexts(double from, double to);
    // The span, width and area cells of a row as stored, and the same put back (an edit refused half
    // way: what its keys stored on the way, an entered area the span replaced, is undone).
    std::array<Variant, 3> ComponentSizeCells(int16_t row);
    void PutBackComponentSizeCells(int16_t row, const std::array<Variant, 3>& kept);
    // Every cell of a row as stored (a row beyond the list: empty cells), and the same put back: an edit
    // of a cell the user cancels undoes what its keys stored, the cells a typed size or area cleared
    // included.
    using ComponentRow = std::array<Variant, kComponentDataCols>;
    ComponentRow ComponentRowCells(int16_t row);
    void PutBackComponentRow(int16_t row, const ComponentRow& kept);

    float TotalB(int16_t Convert, int16_t WindDir);
    float TotalL(int16_t Convert, int16_t WindDir);
    float HighestBuildingMRH(int16_t Convert);
    float HighestBuildingRidge(int16_t Convert);
    void InitializeMWFRSTables() override;
    void InitializeCompCladTables() override;
    bool PossiblyFlexible() override;

    // Enclosure classification: the roof's openings and gross area (sq ft; a gross area of 0 means
    // the sum of the sections' roof areas) and the openings table (105 rows by 8 columns).
    Variant RoofAo(int16_t Convert);
    void SetRoofAo(int16_t Convert, const Variant& Value);
    Variant RoofAg(int16_t Convert);
    void SetRoofAg(int16_t Convert, const Variant& Value);
    // The openings as entered (the table's cells and the wall of each row, the areas entered by wall,
    // the roof's openings and gross area) and the same put back: an edit of a cell the user cancels
    // undoes what its keys stored. The put-back marks the building changed where a value differs (the
    // results stay, as for every opening entered).
    struct Openings {
        enclosure::EnclosureCells Cells{};
        std::vector<std::pair<enclosure::WallKey, enclosure::EnteredAreas>> Entered;
        std::array<enclosure::WallKey, enclosure::kEnclosureRows> RowKeys{};
        int16_t Rows = 0;
        float RoofAo = 0, RoofAg = 0;
    };
    Openings HeldOpenings() const;
    void PutBackOpenings(const Openings& kept);
    Variant EnclosureTable(int16_t Convert, int16_t row, int16_t col);
    // Openings left larger than the gross area of their wall or of the roof when an edit of that gross
    // area ends (a gross area typed below them, which the keys typed on the way may not settle) are
    // cut back to it, and a message names each: what the design file reads back is what the window held.
    void SettleOpenings();
    void SetEnclosureTable(int16_t Convert, int16_t row, int16_t col, const Variant& Value);
    // True when openings are entered in the table, which it first rebuilds for the design as it stands.
    bool EnclosureCalculationFlag();
    // The building's class from a rebuilt table: 0 open, 1 partially enclosed, 2 enclosed.
    int16_t GetBuildingEnclosureClass();
    // GetBuildingEnclosureClass for the window that shows the table: the message of the rebuild is given
    // in `told` (empty when there is nothing to say) instead of shown, so that the window shows the
    // rows first and then the message beside them.
    int16_t EnclosureClassToShow(std::string& told);
    // Shows such a message (nothing for "").
    static void Say(const std::string& told);
    // The class the table gives with its rows where they stand, not rebuilt (an area typed into a row
    // is summed at once, SumEnclosureTable); -1 before the first rebuild. The openings window shows it
    // while a number is being typed: the rows do not move under the keys.
    int16_t ClassAsBuilt() const;
    // Rebuilds the openings table from the exterior walls; the gross areas nobody entered are their
    // walls' defaults again.
    void DetermineEnclosureClass();
    // After a design file is read: a wall's or the roof's gross area equal to its default counts as not
    // entered (the file holds the defaults as numbers), so that it follows the building; then the table
    // is rebuilt. A file of the earlier rule (`earlierRule`) held that rule's defaults too (a wall up to
    // its eave, the sum of the sections' roofs): those are replaced as well, and each is given back with
    // the area it held and the one the surface takes now (a roof's with no wall).
    struct AdoptedArea {
        std::optional<enclosure::WallKey> Wall;
        double Held = 0;
        float Now = 0;
    };
    std::vector<AdoptedArea> AdoptDefaultAreas(bool earlierRule);
    void InitializeEnclTable();
    // The areas entered for a wall, wherever the table shows it or whether it shows it at all (empty
    // when none were entered). Every area entered into a row of the table is its wall's.
    enclosure::EnteredAreas EnteredWallAreas(const enclosure::WallKey& wall) const;
    // The table as a design file holds it (enclosure::FileLayoutTable): every exterior wall, each with
    // its areas, whether or not the table shows it; `Count` its rows.
    enclosure::EnclosureCells EnclosureFileTable(int16_t& Count);
    // The design file's reader puts the table in that layout (by the selection for a file an earlier
    // version wrote) before it enters the areas of its rows; the next rebuild lays it out as usual.
    void LayOutFileTable(bool bySelection);
    // Enters the areas of a wall as a design file holds them (a wall where sections meet, which the
    // file holds apart from the table's rows).
    void EnterWallAreas(const enclosure::WallKey& wall, const enclosure::EnteredAreas& areas);

    void UnloadAllForms() override;
    // The first incomplete component of the list: its row, the grid column of the cell to fill in
    // and the message naming it. Row 0 when every component is complete.
    struct CompCladInputFault {
        int16_t Row = 0;
        int16_t GridCol = 0;
        std::string Message;
    };
    CompCladInputFault FindCompCladInputFault();
    // Shows the fault's message, and the component list window puts its cursor on the cell; 1 when
    // a component is incomplete, 0 when none is.
    int16_t CheckCompCladInputData();

    // Tables numbered as the growth operation knows them: 0..3 MWFRS directions, 4 component list,
    // 5 C&C results.
    static constexpr int16_t kCompListTable = 4;
    static constexpr int16_t kCompCladTable = 5;

private:
    void ReDimArray(int16_t table, int32_t row);
    // Puts `count` cells back into a component row from column `first`; a changed cell marks the
    // design changed.
    void PutBackComponentCells(int16_t row, int16_t first, const Variant* kept, size_t count);
    float TotalExtent(int16_t Convert, bool alongY);

    RecordChanges changes_{"claDataMainBdg"};
    bool enclosureLatch_ = false;
    bool compCladInputFlag_ = false;
    // The last row of each table: the C&C results of the largest building pass row 32,767.
    std::array<int32_t, 6> tableBound_{-1, -1, -1, -1, -1, -1};
    // The four MWFRS result tables and the C&C results are as wide as a result row; the component list
    // keeps its 20.
    static constexpr int16_t kResultCols = mwfrs::kMWFRSCols;
    std::array<VariantTable, 6> tables_{VariantTable(kResultCols), VariantTable(kResultCols),
                                        VariantTable(kResultCols), VariantTable(kResultCols),
                                        VariantTable(20),          VariantTable(kResultCols)};
    std::array<int16_t, 4> pointCount_{};
    std::array<std::array<std::array<float, 11>, 101>, 3> points_{};
    std::array<int16_t, 4> wallCount_{};
    std::array<std::array<std::array<float, 11>, 101>, 3> walls_{};
    std::array<std::array<float, 3>, 101> wallCheck_{};
    std::array<int16_t, 26> sectionIndexList_{};
    // DetermineEnclosureClass without its trap and its message: an error reaches the caller, which
    // reports it once, and the message (where areas went, openings cut back or held, the class they give
    // now) is given back, "" when there is nothing to say.
    std::string RebuildEnclosureTable();
    // The openings window, where it is open, shows the table again.
    static void ShowTable();
    enclosure::EnclosureCells enclosure_{};
    // The areas entered, by wall; the table's rows show them. A gross area nobody entered is none here,
    // and each rebuild gives the row its wall's default anew.
    std::vector<std::pair<enclosure::WallKey, enclosure::EnteredAreas>> entered_;
    // The wall of each row of the table as last rebuilt (none for a separator and the rows past the last).
    std::array<enclosure::WallKey, enclosure::kEnclosureRows> rowKeys_{};
    // The walls as the table was last rebuilt, where they stood: a wall whose parts changed since (a
    // section set on it, moved along it, widened; the wall made longer or shorter) shares the areas
    // entered for it out over its parts as they stand (enclosure::ReshareWalls).
    std::vector<enclosure::EnclosureWall> lastWalls_;
    // The sections whose walls' areas are held out of the table, as last said (HeldMessage).
    std::vector<std::weak_ptr<claDataSatBdg>> heldSaid_;
    // Shares the areas out and gives the walls whose parts' areas changed.
    std::vector<enclosure::ResharedWall> ShareOutWalls(const std::vector<enclosure::EnclosureWall>& now);
    // The walls as they stand now, for the next rebuild to compare with.
    void RememberWalls(const std::vector<enclosure::EnclosureWall>& now);
    // What was moved where, by the table as rebuilt: for each wall whose parts changed with openings or a
    // gross area entered, the area each part took and the part by its row (its Wall #, or a wall inside
    // the building, whose openings are not counted), and what stood where no part holds it now. Empty
    // when no such wall changed.
    std::string MovedMessage(const std::vector<enclosure::ResharedWall>& moved);
    // Aoi, Agi and the labels of the table's rows as they stand, after an area is stored.
    void SumTable();
    // The sections off the plan the table was last built on (without a size, or standing on one without)
    // whose walls hold areas entered: their walls are out of the table and the areas held in entered_.
    // The message naming each when its walls leave the table (said once), or "".
    std::string HeldMessage();
    // The class the table gives now where it gave another before (`before`: -1 when it gave none), as a
    // line of a message; else "".
    std::string ClassChange(int16_t before);
    // A wall in a message: "'Main Section' W1", and for a wall where sections meet " above 'Wing'" or
    // " behind 'Wing'".
    static std::string WallInWords(const enclosure::WallKey& key);
    // A row whose openings exceed its gross area, the wall's default (the wall made smaller since they
    // were entered): they are cut back to it. The message naming the walls, or "". `typedGross`: a gross
    // area the user entered counts too, and so does the roof's (SettleOpenings).
    std::string CutBackOpenings(bool typedGross);
    enclosure::EnteredAreas& EnteredFor(const enclosure::WallKey& wall);
    float roofAo_ = 0;
    float roofAg_ = 0;
};

}  // namespace brv
