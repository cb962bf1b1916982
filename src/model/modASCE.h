#pragma once
// Shut-down release of the program's single objects.
namespace brv::modASCE {

// Releases the design container and the keepers of the map, location, section list, factors,
// composite sketch, height list, sign, trussed tower and chimney windows, and the grid-row object.
void ClassCleanUp();

}  // namespace brv::modASCE
