#pragma once
// The pictures of the site's topographic shapes that the location window and the design report's
// location page show: the profile of a 2-D ridge or 3-D axisymmetric hill and of a 2-D escarpment,
// with the distances the user enters marked as ASCE 7 Figure 6-4 defines them: H, the height of the
// hill above the upwind terrain; Lh, the distance upwind of the crest to where the ground lies H/2
// below the crest; x, the distance of the building from the crest, upwind or downwind.
#include <cstdint>

#include "platform/Surface.h"

namespace brv::drawing {

// The picture of a shape code (1 2-D ridge, 2 2-D escarpment, 3 3-D axisymmetric hill); a picture
// that draws nothing for any other code. Drawn in 5535 x 3255 twips, the size of the window's frame.
Picture TopographyPicture(int16_t shape);

}  // namespace brv::drawing
