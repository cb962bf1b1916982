#include "maps/claMap_VUDA798_US.h"

#include <optional>
#include <string>
#include <vector>

#include "maps/MapTablesUS.h"
#include "maps/StateOutline.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

using namespace ContUSMap;

namespace {
constexpr const char* kName = "claMap_VUDA798_US";
const Variant kSpecial("special region");

// The edges of the tables that carry speeds: the isotachs, the strips and the constant-speed regions.
const std::vector<MapOutline::Edge>& Edges() {
    static const std::vector<MapOutline::Edge> edges = [] {
        std::vector<MapOutline::Edge> e;
        for (const MapTable* line :
             {&Line90, &Line100, &Line110, &Line120, &Line130A, &Line130B, &Line140A, &Line140B, &Line140C, &Line150})
            MapOutline::AddPolyline(e, *line);
        MapOutline::AddQuads(e, Strip90to100, 4);
        for (const MapTable* strip :
             {&Strip100to110, &Strip110to120, &Strip120to130, &Strip130to140, &Strip140to150, &Zone85Strip})
            MapOutline::AddQuads(e, *strip, 2);
        for (const MapTable* quads : {&Zone85Quads, &Zone90Quads, &Zone100Quads, &Zone150Quad})
            MapOutline::AddQuads(e, *quads, 4);
        return e;
    }();
    return edges;
}

bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

struct StripStep {
    const MapTable* Strip;
    float Last;
    int16_t Stride;
    float Lo, Hi;
};

struct BetweenLines {
    const MapTable* First;
    float FirstLast;
    const MapTable* Second;
    float SecondLast;
    float Lo, Hi;
};
}  // namespace

claMap_VUDA798_US::claMap_VUDA798_US() = default;
claMap_VUDA798_US::~claMap_VUDA798_US() = default;

claMap_Calculations& claMap_VUDA798_US::Calc() {
    if (!calc_) calc_ = std::make_unique<claMap_Calculations>();
    return *calc_;
}

// Figure 6-1: islands and coastal areas outside the last contour use the last contour's speed. A
// point of land that the tables do not cover takes the speed of the tables nearest to it; only the
// sea and what lies beyond the map stay "outside map".
Variant claMap_VUDA798_US::MapVelocity(float Map_X_Coord, float Map_Y_Coord) {
    Variant result = TableVelocity(Map_X_Coord, Map_Y_Coord);
    if (result.IsString() && result.Str() == "outside map" && MapOutline::OnLandContUS(Map_X_Coord, Map_Y_Coord)) {
        const std::optional<float> v = nearby_.At(Map_X_Coord, Map_Y_Coord, Edges(), [&](float x, float y) {
            const Variant r = TableVelocity(x, y);
            return r.IsString() || r.IsEmpty() ? std::nullopt : std::optional<float>(CSng(r));
        });
        if (v) result = Variant(*v);
    }
    return result;
}

Variant claMap_VUDA798_US::TableVelocity(float Map_X_Coord, float Map_Y_Coord) {
    Variant result;
    TrapForm(kName, "MapVelocity", [&] {
        const float x = Map_X_Coord, y = Map_Y_Coord;
        claMap_Calculations& c = Calc();
        auto interpolated = [&](const BetweenLines& s) {
            return CSng(c.boxinterpolate(*s.First, s.FirstLast, *s.Second, s.SecondLast, x, y, s.Lo, s.Hi));
        };

        // Special wind regions come first: no speed is read off the map there.
        if (CStr(c.box(SpecialRegionQuads, x, y, 209, Variant(int16_t(4)), kSpecial)) == kSpecial.Str()) {
            result = kSpecial;
            return;
        }
        // The 85 mph west-coast zone.
        if (x < 453) {
            float strip = CSng(c.box(Zone85Strip, x, y, 90, Variant(int16_t(2)), Variant(int16_t(85))));
            float quads = CSng(c.box(Zone85Quads, x, y, 10, Variant(int16_t(4)), Variant(int16_t(85))));
            if (strip == 85 || quads == 85) {
                result = Variant(int16_t(85));
                return;
            }
        }
        if (x > 797) {
            float v = interpolated({&Line100, 85, &Line110, 71, 100, 110});
            if (Within(v, 100, 110)) {
                result = Variant(v);
                return;
            }
            if (x > 1342 && x < 1344 && y > 871 && y < 873) {
                result = Variant(int16_t(102));
                return;
            }
        }
        if (CSng(c.box(Zone100Quads, x, y, 19, Variant(int16_t(4)), Variant(int16_t(100)))) == 100) {
            result = Variant(int16_t(100));
            return;
        }
        // The Florida peninsula: strips between neighbouring isotachs.
        if (x > 1283 && x < 1448 && y > 750 && y < 1020) {
            static const StripStep strips[] = {
                {&Strip90to100, 3, 4, 90, 100},    {&Strip100to110, 29, 2, 100, 110}, {&Strip110to120, 48, 2, 110, 120},
                {&Strip120to130, 34, 2, 120, 130}, {&Strip130to140, 30, 2, 130, 140}, {&Strip140to150, 28, 2, 140, 150},
            };
            for (const StripStep& s : strips) {
                float v = CSng(c.boxint(*s.Strip, x, y, s.Last, Variant(s.Stride), s.Lo, s.Hi));
                if (Within(v, s.Lo, s.Hi)) {
                    result = Variant(v);
                    return;
                }
            }
        }
        // Between two isotachs along the Gulf and Atlantic coasts.
        struct Guarded {
            bool Applies;
            BetweenLines Lines;
        };
        const Guarded between[] = {
            {x > 797, {&Line90, 81, &Line100, 85, 90, 100}},
            {x > 797, {&Line110, 71, &Line120, 81, 110, 120}},
            {x > 797, {&Line120, 55, &Line130A, 52, 120, 130}},
            {x > 1360 && x < 1547 && y > 600, {&Line120, 81, &Line130B, 10, 120, 130}},
            {x > 876 && x < 1000, {&Line130A, 10, &Line140A, 7, 130, 140}},
            {x > 1073 && x < 1282, {&Line130A, 50, &Line140B, 13, 130, 140}},
            {x > 1381 && x < 1571, {&Line130B, 10, &Line140C, 7, 130, 140}},
            {x > 1077 && x < 1180, {&Line140B, 11, &Line150, 9, 140, 150}},
        };
        for (const Guarded& g : between) {
            if (!g.Applies) continue;
            float v = interpolated(g.Lines);
            if (Within(v, g.Lines.Lo, g.Lines.Hi)) {
                result = Variant(v);
                return;
            }
        }
        if (CSng(c.box(Zone90Quads, x, y, 307, Variant(int16_t(4)), Variant(int16_t(90)))) == 90) {
            result = Variant(int16_t(90));
            return;
        }
        if (CSng(c.box(Zone150Quad, x, y, 1, Variant(int16_t(4)), Variant(int16_t(150)))) == 150) {
            result = Variant(int16_t(150));
            return;
        }
        result = Variant("outside map");
    });
    return result;
}

}  // namespace brv
