#include "maps/MapTablesUS.h"

namespace brv::ContUSMap {

#define BRV_MAP_POINTS(name, ...)                     \
    namespace {                                       \
    constexpr int16_t name##Points[] = {__VA_ARGS__}; \
    }                                                 \
    const MapTable name{std::span<const int16_t>(name##Points)};
#include "maps/ContUS_Tables.inc"
#undef BRV_MAP_POINTS

}  // namespace brv::ContUSMap
