#include "factors/LoadRules.h"

#include <algorithm>
#include <cmath>

namespace brv::factors {

bool IsFlexible(float n1, float beta) { return n1 != 0 && n1 < 1 && beta != 0; }

bool CCHighBuilding(float h) { return h > kCCLowBuildingHeightFt; }

double ArchedRoofAngle(double riseOverSpan) {
    const double r = riseOverSpan;
    return std::asin(std::min(1.0, 4 * r / (1 + 4 * r * r))) * 180 / 3.1415927;
}

bool MonoslopeFiveZones(float angleDeg) { return angleDeg > 3 && angleDeg <= 10; }

CCFigure CCWallFigure(bool high) { return high ? CCFigure::HighWalls : CCFigure::LowWalls; }

CCFigure CCRoofFigure(CCRoofKind roof, bool high) {
    if (high) return CCFigure::HighRoof;
    switch (roof) {
        case CCRoofKind::Gable: return CCFigure::GableRoof;
        case CCRoofKind::Monoslope: return CCFigure::MonoslopeRoof;
        case CCRoofKind::Multispan: return CCFigure::MultispanRoof;
        case CCRoofKind::Sawtooth: return CCFigure::SawtoothRoof;
        case CCRoofKind::Arched: return CCFigure::ArchedRoof;
        case CCRoofKind::None:
        default: return CCFigure::None;
    }
}

}  // namespace brv::factors
