#include "building/RoofSurfaces.h"

#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbError.h"
#include "platform/Windows1252.h"

namespace brv {

int16_t RoofSurfaceCount(int16_t RoofShapeIndex, bool IsMain) {
    switch (RoofShapeIndex) {
        case kFlatRoof:
        case kMonoslopeRoof:
        case kMultispanRoof:
        case kSawtoothRoof:
        case kArchedRoof: return 1;
        case kGabledRoof: return 2;
        case kHippedRoof: return 4;
        case kMansardRoof: return IsMain ? 2 : 1;  // mansard on the main section, arched on an attached one
        default: return 0;
    }
}

int16_t RoofLetterCount(int16_t RoofShapeIndex, bool IsMain) {
    return RoofShapeIndex == kMultispanRoof ? 2 : RoofSurfaceCount(RoofShapeIndex, IsMain);
}

int16_t RoofPlaneWall(int Plane, bool RidgeAlongW2) {
    static constexpr int16_t kWalls[2][4] = {{1, 3, 2, 4}, {2, 4, 1, 3}};
    return Plane >= 0 && Plane <= 3 ? kWalls[RidgeAlongW2 ? 1 : 0][Plane] : int16_t(0);
}

int16_t RoofPlaneOnWall(int16_t Wall, bool RidgeAlongW2) {
    for (int16_t plane = 0; plane <= 3; ++plane)
        if (RoofPlaneWall(plane, RidgeAlongW2) == Wall) return plane;
    return -1;
}

int16_t RoofPlaneSlopeRow(int16_t RoofShapeIndex, int16_t Plane) {
    return RoofShapeIndex == kHippedRoof && (Plane == 2 || Plane == 3) ? 2 : 1;
}

std::string RoofLetter(int32_t i) {
    const int32_t code = 65 + i;
    if (i < 0 || code > 255) Raise(vbErrInvalidCall);
    // Codes above 127 are those of Windows-1252, the character set of the design files.
    return Windows1252ToUtf8(std::string(1, static_cast<char>(static_cast<unsigned char>(code))));
}

int32_t AppendRoofSurfaces(std::vector<RoofSurface>& list, claDataSatBdg& Sect, int16_t Section, int32_t firstLetter) {
    const int16_t shape = Sect.RoofShapeIndex();
    const bool isMain = Sect.ISMainFlag;
    const int16_t count = RoofSurfaceCount(shape, isMain);
    int32_t letter = firstLetter;
    for (int16_t plane = 0; plane < count; ++plane) {
        RoofSurface s;
        s.Section = Section;
        s.Plane = plane;
        s.FirstLetter = static_cast<int16_t>(letter);
        if (shape == kMultispanRoof) {
            s.Letters = 2;
            s.Label = RoofLetter(letter) + "i&" + RoofLetter(letter + 1) + "i";
        } else if (shape == kSawtoothRoof) {
            s.Label = RoofLetter(letter) + "i";
        } else {
            s.Label = RoofLetter(letter);
        }
        letter += s.Letters;
        list.push_back(std::move(s));
    }
    return letter;
}

std::vector<RoofSurface> ListRoofSurfaces(claDataMainBdg& Building) {
    std::vector<RoofSurface> list;
    claDataFactors& factors = DataContainer().FactorData();
    if (factors.CommonRoofFlag() != 0) {
        AppendRoofSurfaces(list, factors.CommonRoof(), 0, 0);
        return list;
    }
    int32_t letter = 0;
    const long count = Building.SatCollection.Count();
    for (long i = 1; i <= count; ++i)
        letter = AppendRoofSurfaces(list, *Building.SatCollection.Item(i), static_cast<int16_t>(i), letter);
    return list;
}

int32_t FirstRoofSurfaceOf(const std::vector<RoofSurface>& list, int16_t Section) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Section == Section) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace brv
