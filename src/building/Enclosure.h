#pragma once
// Enclosure classification of a building by the definitions of ASCE 7-98/7-02 section 6.2, from the
// areas of openings entered per exterior wall and for the roof.
//
// The openings table (EnclosureTable of the building, 8 columns): for wind directions 1..4 in turn one
// row per wall of the envelope of the enclosed part of the building (the sections not marked open)
// facing that direction, then an empty separator row. The envelope's walls are the included exterior
// walls of those sections, then the walls where they meet another section: the part of a section's wall
// above a lower section's roof (a wall of the building, with wind rows of its own), and the part of a
// wall against a section marked open, under that section's roof or all of it (air flows in through the
// open section, so the wall behind it bounds the enclosed space as an outer wall does). Columns:
// 0 direction, 1 the wall's number as its wind rows show it (ListWallFaces; a wall behind an open
// section has no such rows and is numbered on after them), 2 Ao and 3 Ag as entered (Ag defaults to the
// wall's area up to its own top as the roof over it draws it, a gable's end triangle and a monoslope's
// high wall included: from the ground, from the lower roof it rises above, or up to the roof of the open
// section it stands behind where it rises above that roof), 4 Aoi and 5 Agi of the rest of the envelope
// (the other directions' walls and the roof, roofareas::DefaultRoofArea while none is entered), 6 the
// direction's label: "0" open, "1" partially enclosed, "2" enclosed.
//
// A wall where sections meet that stands below the neighbour's roof while the neighbour is enclosed is
// inside the building, no part of the envelope; where openings were entered for it (typed while the
// neighbour was marked open, or the share of a wall split by the neighbour, ReshareWalls) it keeps a row
// in its direction all the same, so that they are seen and can be changed: its Wall # column reads
// kInsideWall, and its areas are in no sum and no test of the classification.
//
// The areas the user enters belong to walls, not to rows: the rows change whenever a section is marked
// open or back, a wall is left out or taken in, or sections are added, and each entered area stays with
// its wall through all of it (a wall out of the table keeps its areas for when it comes back).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Variant.h"

namespace brv {
class claDataMainBdg;
class claDataSatBdg;
}  // namespace brv

namespace brv::enclosure {

// The table holds every wall of the largest building's envelope: its exterior walls (25 sections, up to
// 100 on the outline) and the walls where its sections meet (at most two for each two sections that
// stand against each other, and 25 rectangles side by side touch in at most 69 pairs), the four
// separator rows and the row one past the last, which the design file writes too. The design file holds
// a row for every exterior wall in the layout of FileLayoutTable, in at most kFileTableRows rows, and
// apart from them the areas of the two parts of each wall where a section meets another (at most one
// wall for each section and neighbour: kMaxSharedWalls, 2 x 25 x 24).
constexpr int16_t kMaxOutlineWalls = 100;
constexpr int16_t kMaxEnclosureWalls = 3 * kMaxOutlineWalls;
constexpr int16_t kEnclosureRows = kMaxEnclosureWalls + 5;
constexpr int16_t kFileTableRows = kMaxOutlineWalls + 5;
constexpr int16_t kMaxSharedWalls = 2 * 25 * 24;
using EnclosureCells = std::array<std::array<Variant, 8>, kEnclosureRows>;
// The Wall # of a row of a wall inside the building, and the test for such a row.
inline constexpr const char* kInsideWall = "inside";
bool InsideRow(const std::array<Variant, 8>& row);

// Which wall an entered area belongs to: the section that owns it, the side of that section it lies on
// (Code 0..3, W1..W4), and for an exterior wall which of that section's exterior walls on that side it
// is, counted in the order of the wall list from 0 (a wall split by a section standing on it is two);
// for a wall where the section meets another, that other section (Against) and the part of the wall
// (Segment 0 above the other's roof, 1 below it). The key stays the wall's whatever rows the table gives
// it.
struct WallKey {
    std::weak_ptr<claDataSatBdg> Section;
    int16_t Code = 0;
    int16_t Segment = 0;
    std::weak_ptr<claDataSatBdg> Against;
    bool Same(const WallKey& other) const;
    // The wall is one of this section's (the very record, not one of equal values).
    bool OnSection(const std::weak_ptr<claDataSatBdg>& section) const { return SameRecord(Section, section); }
    // A wall where the section meets another, not on the outline.
    bool Shared() const { return !SameRecord(Against, {}); }
    static bool SameRecord(const std::weak_ptr<claDataSatBdg>& a, const std::weak_ptr<claDataSatBdg>& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }
};

// The areas entered for a wall (sq ft): its openings Ao and its gross area Ag, each a number or the text
// as typed; empty, or 0 for Ag, when none was entered (the gross area is then the wall's default).
struct EnteredAreas {
    Variant Ao;
    Variant Ag;
};

// One wall as the openings table sees it: a type-2 exterior wall, or a wall where its section meets
// another.
struct EnclosureWall {
    int16_t Code = 0;  // faces wind direction Code + 1
    float Length = 0;  // ft
    // An exterior wall: WallCheckList column 1. A wall where sections meet: it bounds the enclosed part
    // (it rises above the neighbour's roof, or stands below it against a section marked open).
    bool Included = true;
    bool SectionOpen = false;  // its section's "Enclosure is Open" box is ticked
    // A wall where sections meet, below an enclosed neighbour's roof, with openings entered: a row of
    // its own outside the sums (kInsideWall).
    bool Inside = false;
    // The height it reaches, ft: its section's eave height.
    float EaveHeight = 0;
    // A wall where sections meet: the number its rows show, and the height it stands from (ft: the
    // lower roof it rises above, 0 from the ground). An exterior wall has Number 0 and is numbered
    // among the exterior walls included.
    int16_t Number = 0;
    float Bottom = 0;
    // A wall where sections meet: its area (sq ft) as the neighbour's roof divides the wall, above or
    // below the roof's outline; -1 for an exterior wall, whose area is its length times its height.
    float Gross = -1;
    // Its area above its section's eave, up to its top as the roof over it draws it (sq ft): a gable's
    // end triangle, a monoslope's high wall and sloped sides, an arch's end wall, the end of a
    // multispan; under a common roof the roof laid over the plan, whose height over the wall's line the
    // wall rises to. 0 for a wall whose top is the eave all along.
    float AboveEave = 0;
    EnteredAreas Entered;  // what the user entered for it
    WallKey Key;
    // Where it stands on the plan (type-2 coordinates, ft): along x (W2, W4) or y, on the line At, from
    // From to To (From < To).
    bool AlongX = false;
    float At = 0, From = 0, To = 0;
};

// The gross area of a wall nobody entered one for (sq ft): the wall from where it stands up to its own
// top as the roof over it draws it, its length times its height up to its section's eave and the part
// above the eave (AboveEave); a wall where sections meet, the part of the wall it is.
float DefaultGross(const EnclosureWall& w);
// Whether a gross area a design file holds for a wall is the wall's default: the file holds a number for
// every wall, the default where nobody entered one, and an earlier version took every wall only up to
// its section's eave (its length times its eave height), which such a file holds for a wall that rises
// above the eave. Equal but for the seven digits a file keeps. `earlierRule`: a file written before the
// gross areas ran to the walls' tops, whose defaults are either; a later file's only today's, so that an
// area typed equal to the earlier default stays.
bool IsDefaultGross(const EnclosureWall& w, double area, bool earlierRule = true);

// The wall of each row of a table (an index into the walls it was filled from), -1 for a separator row
// and the rows past the last.
using RowWalls = std::array<int16_t, kEnclosureRows>;

// Columns 0, 1, 4, 5 and 6 of every row become ""; the entered areas stay.
void InitializeEnclTable(EnclosureCells& Table);

// Rebuilds the rows from the walls (the exterior walls in wall-list order, then the walls where sections
// meet) and the roof's Ao and Ag: each wall row shows the areas entered for its wall (Ao 0 and the
// default Ag, DefaultGross, where none was entered). A wall of length 0 keeps its row but has no gross
// area and no opening. A wall Inside has its row in its direction, outside the direction's sums. The rows past the last
// are as a new building has them (Ao 0, Ag empty). Walls that need more than the table's rows (more than
// kMaxEnclosureWalls walls) raise error 9 with a message saying so, before the table changes. `rowWalls` (optional)
// gets the wall of each row.
void FillEnclosureTable(EnclosureCells& Table, int16_t& Count, const std::vector<EnclosureWall>& Walls, float RoofAo,
                        float RoofAg, RowWalls* rowWalls = nullptr);

// Columns 4 to 6 of the wall rows of a table as its rows stand (no row rebuilt): each direction's Aoi
// and Agi over the other directions' walls and the roof, and its label. FillEnclosureTable ends with it;
// an area typed into a row is summed so, with the rows where they stand while it is typed.
void SumEnclosureTable(EnclosureCells& Table, int16_t Count, float RoofAo, float RoofAg);

// Label of one wind direction: "0" open (Ao >= 0.8 Ag), else "1" partially enclosed when the test
// below holds, else "2" enclosed.
std::string GetEnclClassLabel(float Ao, float Ag, float Aoi, float Agi);

// The partially enclosed test of section 6.2: Ao > 1.10 Aoi, Ao > min(4 sq ft, 0.01 Ag) and
// Aoi / Agi <= 0.20 (a quotient with Agi = 0 is 0).
bool MeetsPartiallyEnclosed(float Ao, float Ag, float Aoi, float Agi);

// The building's class from a rebuilt table: 0 open when every wall row is labelled open; otherwise
// 1 partially enclosed when any wind direction meets the test of section 6.2, including directions
// labelled open; otherwise 2 enclosed. The rows of walls inside the building take no part.
int16_t BuildingEnclosureClass(const EnclosureCells& Table, int16_t Count);

// The walls of the building's type-2 wall list (built beforehand) for the openings table, each with its
// key and the areas the building holds entered for it.
std::vector<EnclosureWall> ReadWalls(claDataMainBdg& Building);

// The walls where the building's sections meet (ListWallContacts, the type-2 outline and walls built
// beforehand), in that order, two parts of each: the part above the neighbour's roof, a face of the
// building where the wall rises above it (ListWallFaces, which numbers it), and the part below that
// roof, or the whole wall where it does not rise above, which bounds the enclosed part while the
// neighbour is marked open (numbered on after the faces). Each with its key, the areas the building
// holds entered for it, whether it bounds the enclosed part now (Included), its number and its height.
std::vector<EnclosureWall> ReadSharedWalls(claDataMainBdg& Building);
// The same after building the type-2 outline and walls of the current structure's building: the walls
// whose areas the design file holds by their position in this list.
std::vector<EnclosureWall> SharedWalls(claDataMainBdg& Building);
// Every wall an area can be entered for, the exterior walls (ReadWalls) and then the walls where sections
// meet (ReadSharedWalls), after building the type-2 outline and walls of the current structure's building.
std::vector<EnclosureWall> EveryWall(claDataMainBdg& Building);

// Where walls joined when a section went (the pieces of the wall it stood on, and the parts of that wall
// above and below its roof, are one exterior wall again): for each exterior wall of `after` that stands
// over walls of `before` other than itself, the areas entered for those walls as one, the sum of their
// openings, and where a gross area was entered for any, the sum of their gross areas (each entered, or
// its default). Each gives the wall it joined and the walls joined in it.
struct JoinedWall {
    WallKey Wall;
    EnteredAreas Entered;
    std::vector<WallKey> Joined;
};
std::vector<JoinedWall> JoinedWalls(const std::vector<EnclosureWall>& before, const std::vector<EnclosureWall>& after);

// Where the parts of a section's side changed between two rebuilds of the table (a section set on the
// wall, moved along it, widened or taken narrower; the wall made longer or shorter; the roof of the
// section beside it raised to the wall's eave): the openings entered for the side's parts are the
// wall's, and they are shared out over its parts as they stand now, wherever each stood. A part takes
// the openings that stood along its stretch of the side (measured from the side's first foot, so that
// a section moved whole keeps its own); the two parts of the wall where it meets another section,
// above and below that section's roof, share theirs as they did (by their areas where they are new).
// What stood where no part stands now is shared out over the parts by their lengths; a part that has
// no area now (above a roof raised to the eave) hands its openings to the part beside it; what no part
// can hold (a side with no area left) is said and dropped. A gross area entered for any part goes to
// the parts now along its stretch, likewise. Only sides whose parts' areas change are given.
struct ResharedWall {
    WallKey Wall;  // the side: its section and Code, Segment 0, no neighbour
    // What the side's parts held before, in all (sq ft): openings, and gross areas where any was
    // entered (each part's entered one, else its default), else 0.
    double Openings = 0, Gross = 0;
    bool Split = false;  // it was one wall on the outline before, and is several parts now
    std::vector<std::pair<WallKey, EnteredAreas>> Parts;  // its parts now and the areas each takes
    std::vector<WallKey> Before;                          // its parts before
    double Uncovered = 0;  // openings that stood where no part stands now, shared out by length
    // A part with no area now, the openings it held, and the part beside it that takes them (none where
    // they are shared out over the parts by their lengths).
    struct Emptied {
        WallKey Part;
        double Openings = 0;
        std::optional<WallKey> To;
    };
    std::vector<Emptied> NoArea;
    double Dropped = 0;  // openings no part can hold
};
std::vector<ResharedWall> ReshareWalls(const std::vector<EnclosureWall>& before,
                                       const std::vector<EnclosureWall>& after);

// Whether a wall where sections meet is inside the building and holds openings entered (Inside): below
// the roof of a neighbour that is not marked open, of a section that is not, with an area of openings
// entered, 0 too (a row whose openings are being typed keeps its row).
bool HoldsOpeningsInside(const EnclosureWall& w);

// Whether a section has a size, so that its walls stand on the plan the openings table is built on: both
// its walls longer than 0 and an eave above 0. A New Section has none until they are typed, nor has a
// section whose eave or wall is set to 0; the walls of such a section, and of the sections standing on
// it, are out of the table while the building's other walls keep their rows and their areas (a building
// valid as a whole has every section on its plan).
bool HasASize(claDataSatBdg& Section);

// The building's DetermineEnclosureClass: builds the type-2 outline and walls of the current
// structure's building, then rebuilds its table and EnclosureTableCount. RoofAo and RoofAg are the
// building's RoofAo(1) and RoofAg(1). `rowKeys` (optional) gets the wall of each row. Errors propagate
// to the caller, which reports them.
void DetermineEnclosureClass(claDataMainBdg& Building, EnclosureCells& Table, float RoofAo, float RoofAg,
                             std::array<WallKey, kEnclosureRows>* rowKeys = nullptr);

// The table as a design file holds it: a row for every exterior wall, whether it takes part or not (left
// out of the selection, or its section marked open), so that the areas of a wall out of the table are
// kept too; the reader puts them back before the selection and the marks, in this same layout. The
// walls where sections meet are held apart (SharedWalls). With `bySelection` the walls left out of the
// selection have no row, as in the files an earlier version wrote. Builds the outline and walls as
// DetermineEnclosureClass does; `rowKeys` (optional) gets the wall of each row.
void FileLayoutTable(claDataMainBdg& Building, EnclosureCells& Table, int16_t& Count, float RoofAo, float RoofAg,
                     bool bySelection = false, std::array<WallKey, kEnclosureRows>* rowKeys = nullptr);

}  // namespace brv::enclosure
