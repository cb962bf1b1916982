#include "MwfrsTestSupport.h"
#include <iostream>
namespace brv { namespace {
using namespace test;
class Dump : public MwfrsFixture {};
TEST_F(Dump, Box) {
  DataContainer().SetStandardType(1);
  Section(100, 50, 20);
  Run();
  for (int16_t d = 0; d < 2; ++d) { for (int16_t r = 0; r <= Count(d)+1; ++r) { for (int16_t c = 0; c < 20; ++c) std::cout << T(d,c,r) << "\t"; std::cout << "\n"; } std::cout << "count " << Count(d) << "\n"; }
}
}}
