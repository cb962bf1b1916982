#include "CoreFixture.h"

namespace brv::test {

void CoreFixture::SetUp() { ResetServicesAndGlobals(); }
void CoreFixture::TearDown() { ResetServicesAndGlobals(); }

}  // namespace brv::test
