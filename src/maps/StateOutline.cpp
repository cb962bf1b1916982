#include "maps/StateOutline.h"

namespace brv::MapOutline {

namespace {
#define BRV_OUTLINE(name, ...) constexpr int16_t name[] = {__VA_ARGS__};
#include "maps/StateOutline.inc"
#undef BRV_OUTLINE
}  // namespace

std::span<const int16_t> ContUS() { return ContUSOutline; }
std::span<const int16_t> Alaska() { return AlaskaOutline; }

}  // namespace brv::MapOutline
