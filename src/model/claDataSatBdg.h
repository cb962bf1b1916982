#pragma once
// One rectangular building section: the main section, an attached section or the common roof.
// Lengths are kept in ft and roof slopes as a rise per 12, whatever the unit system and slope format
// in force; getters convert for display and setters take values in the system in force.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/RecordChanges.h"
#include "platform/Variant.h"

namespace brv {

class claCurrentStruct;

class Form;

// The title cells, row count and column widths of a section's roof grid for its roof shape. The
// window applies them to its grid: Rows rows, each listed cell's text, and the two column widths.
struct RoofGridTitles {
    struct Cell {
        int16_t Row = 0;
        int16_t Col = 0;
        std::string Text;
    };
    bool Valid = false;  // false for an unknown roof shape: the grid is left as it is
    int16_t Rows = 0;    // title row + one row per roof row
    std::vector<Cell> Cells;
    int32_t ColWidth0 = 0;  // twips
    int32_t ColWidth1 = 0;  // twips
};

class claDataSatBdg {
public:
    claDataSatBdg();

    // Public fields (plain storage).
    bool ISMainFlag = false;  // main section and common roof: roof shape 4 is a mansard
    int16_t ViewModeIndex = 0;
    float FormPositionX = 0;  // last left and top of the section's window, twips
    float FormPositionY = 0;
    Form* ParentFrom = nullptr;  // the section's window while it is open (not owned)
    int16_t EnclosureFormLoaded = 1;
    int16_t RoofShapeRows = 0;

    // The parent section this section is attached to (none for the main section and the common
    // roof). Held weakly, so a removed parent never leaves a dangling link. A different parent marks
    // the section changed and discards the results.
    std::shared_ptr<claDataSatBdg> SectConnTo() const { return sectConnTo_.lock(); }
    void SetSectConnTo(const std::shared_ptr<claDataSatBdg>& Value);

    // True for the common roof, the section held by the optional factors record. The common roof
    // takes its wall lengths from the building's plan and skips the wall checks of ValidInfo; the
    // section's name plays no part in this.
    bool IsCommonRoof() const;

    std::string ValidInfo();

    int16_t EnclosureCheckBoxValue();
    void SetEnclosureCheckBoxValue(int16_t Value);
    bool SaveNeeded();
    void SetSaveNeeded(bool Value);
    // 0 open, 1 partially enclosed, 2 enclosed: the open box of an attached section reads 0, a stored
    // 3 ("Determine Classification") reads 2, and the common roof reads its building's main section.
    int16_t EnclosureIndex();
    void SetEnclosureIndex(int16_t Value);
    // The class under the open box: what EnclosureIndex reads once the box is cleared. A design file
    // keeps it, so that a section saved with its box ticked gets its class back when the box is cleared.
    int16_t OwnEnclosureIndex();
    // Whether the section is open: its box ticked, or its class open (the common roof: its building's
    // main section). The one rule every calculation, window and design file asks, on the record or on
    // the class and box a file holds (Own, Box).
    bool IsOpen();
    static bool IsOpen(int16_t Own, int16_t Box);
    // Whether the section stands open apart from its building through its "Enclosure is Open" box, out
    // of the enclosed part (its walls and roof leave the openings table, the walls behind it take the
    // wind): a section with its box ticked, or open beside a section of its building that is not (an
    // open main section beside an enclosed wing, as a design file may hold, as much as the reverse).
    bool OpenThroughItsBox();
    // The same among the sections of the building given (the current structure's for the call above).
    bool OpenThroughItsBox(claCurrentStruct& Building);
    // An attached section is open only through its box: the main section's class passes to every
    // section, and the box alone takes one out of it. So an attached section held open (Own 0) beside a
    // building that is not (Main) is the box ticked over the building's class. The rule of the design
    // file's reader and writer.
    static bool HeldOpenIsTheBox(int16_t Own, int16_t Main);
    int16_t ParapetEnclosureIndex();
    void SetParapetEnclosureIndex(int16_t Value);
    int16_t SatConnWallIndex();
    void SetSatConnWallIndex(int16_t Value);
    int16_t MainConnWallIndex();
    void SetMainConnWallIndex(int16_t Value);
    int16_t RidgeDirect();
    void SetRidgeDirect(int16_t Value);
    // The ridge code the common roof holds with a roof shape. Its ridge runs parallel to W1 and W3 (0)
    // or to W2 and W4 (1), the two ways its window turns it, and 2 and 3 are the same ways; but on a
    // monoslope or sawtooth roof the code names the high wall, W(code + 1), as on a section, and 2 (W3)
    // and 3 (W4) are kept. The shape setter, the window's ridge choice (input::TurnCommonRidge) and the
    // design file's reader hold the common roof to it.
    static int16_t CommonRoofRidge(int16_t Shape, int16_t Code);
    int16_t RoofShapeIndex();
    void SetRoofShapeIndex(int16_t Value);

    // Corner points by point type 0..2, corner 0..4, coordinate 0..2 (0 x, 1 y).
    float PointCoords(int16_t PointType, int16_t Corner, int16_t Coord);
    void SetPointCoords(int16_t PointType, int16_t Corner, int16_t Coord, float Value);

    // Roof rows 1 and 2: slope (rise per 12), rise (ft) or number of spans, by roof shape. A slope follows
    // the roof-slope rule (model/RoofSlope.h): one no roof has (an angle of 90 degrees or more, a negative
    // rise) is reported as an invalid call (5) and not stored.
    Variant RoofSlope(int16_t Convert, int16_t row);
    void SetRoofSlope(int16_t Convert, int16_t row, const Variant& Value);

    // "Opened" while the section's window is open (stored 0), else "Closed".
    std::string ParentFromLoaded();
    void SetParentFromLoaded(int16_t Value);

    std::string SectionName();
    void SetSectionName(const std::string& Value);

    // kind 1 length, 2 overhang; wall 1..4. Text in the format "##0.0#".
    std::string WallDimen(int16_t Convert, int16_t kind, int16_t wall);
    void SetWallDimen(int16_t Convert, int16_t kind, int16_t wall, const Variant& Value);

    // The eave and parapet heights, and (WallDimen) the overhangs and the walls' lengths, are no larger
    // than such a length may be (model/LengthBound.h): a larger one is refused with error 5 and not stored.
    float WallHeight(int16_t Convert);
    void SetWallHeight(int16_t Convert, float Value);
    float ParapetHeight(int16_t Convert);
    void SetParapetHeight(int16_t Convert, float Value);
    // Takes another section's eave and parapet heights as it holds them, in ft (the common roof's heights
    // passed to the sections): no shown, rounded or converted value on the way.
    void CopyHeightsFrom(const claDataSatBdg& other);
    float MainWallPosition(int16_t Convert);
    void SetMainWallPosition(int16_t Convert, float Value);

    // The walls, eave height, roof rows and parapet height as held, and the same put back: an entry refused half way
    // undoes what the keys before it stored (the boxes and grids store every key as it is typed), by the
    // windows' one pattern (model/HeldValues.h), exactly, in the units they are kept in.
    struct Sizes {
        std::array<std::array<Variant, 4>, 2> WallDimen;
        float WallHeight = 0;
        std::array<Variant, 2> RoofSlope;
        float ParapetHeight = 0;
    };
    Sizes HeldSizes() const;
    void PutBackSizes(const Sizes& kept);

    // Derived heights and plan dimensions.
    float MeanRoofHeight(int16_t Convert = 0);  // m only when Convert is true (-1) and SI is in force
    float RidgeHeight();                        // ft
    // The row of the roof grid whose slope stands for the whole roof where ASCE 7 reads one roof angle
    // for the section: h is the eave height for roof angles of 10 degrees or less (6.2), and the walls'
    // GCp are 10 % less where the roof angle is 10 degrees or less (Figure 6-11A note 5). A hipped roof
    // is that flat only where every plane is: its steeper row, whichever row holds it. Row 1 of every
    // other roof. The mean roof height and the C&C walls both take it.
    int16_t WholeRoofSlopeRow();
    // The roof's rise R above the eave (ft) of a roof shape over the span across its ridge and the
    // length along it (ft), from its two roof rows; `main` for the main section and the common roof
    // (shape 4 a mansard). Only a hipped roof takes the length: its ridge stands where its planes meet
    // lower (HippedRidge, model/HipRidge.h).
    static double RoofRiseOf(int16_t shape, bool main, double span, double length, double s1, double s2);
    float B(int16_t Convert, int16_t CurWindDir);
    float L(int16_t Convert, int16_t CurWindDir);
    // Sets RoofShapeRows and returns the titles of the roof grid for the current roof shape.
    RoofGridTitles RowHeaderTitles();

private:
    // The roof rise R above the eave (ft) and the data both heights share.
    struct RoofData;
    RoofData ReadRoof();
    float RoofRise(const RoofData& d) const;
    // Kind of a roof row for the current shape: 0 fixed zero (flat), 1 slope, 2 rise, 3 spans.
    int RowKind(int16_t row) const;

    RecordChanges changes_{"claDataSatBdg"};
    int16_t enclosureIndex_ = 0;
    int16_t enclosureCheckBox_ = 0;
    int16_t parapetEnclosureIndex_ = 0;
    int16_t satConnWallIndex_ = 2;
    int16_t mainConnWallIndex_ = 0;
    int16_t ridgeDirect_ = 0;
    int16_t roofShapeIndex_ = 0;
    int16_t parentFromLoaded_ = 0;
    std::string sectionName_;
    float wallHeight_ = 0;
    float parapetHeight_ = 0;
    float mainWallPosition_ = 0;
    std::array<std::array<Variant, 4>, 2> wallDimen_;  // [kind-1][wall-1]
    std::array<Variant, 2> roofSlope_;                 // [row-1]
    std::array<std::array<std::array<float, 3>, 5>, 3> pointCoords_{};
    std::weak_ptr<claDataSatBdg> sectConnTo_;
};

}  // namespace brv
