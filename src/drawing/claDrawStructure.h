#pragma once
// Elevation sketches of the structures that are not buildings: a chimney or tank, a sign on its
// supports, a trussed tower and a domed structure. Each picture reads the current structure in ft,
// scales its governing dimension into the box it is given and draws a few lines on the surface.
//
//   claDrawStructure().PrintChimneyDrawing(canvas, "frmChimTank", 2500, 2500, 4950, 1800);
//
// The target kind names the one window a picture serves ("frmChimTank", "frmSigns",
// "frmTrussedTowers", "frmDomed"); any other text (the report passes "printer") draws for paper, with
// thicker lines and without clearing. The box is given height first, then width, in twips.
#include <string>

namespace brv {

class Surface;
class claDataStructure;

class claDrawStructure {
public:
    void PrintChimneyDrawing(Surface& dest, const std::string& destType, float BoxH, float BoxW, float CenX,
                             float CenY);
    void PrintDomedDrawing(Surface& dest, const std::string& destType, float BoxH, float BoxW, float CenX, float CenY);
    void PrintSignDrawing(Surface& dest, const std::string& destType, float BoxH, float BoxW, float CenX, float CenY);
    void PrintTowerPicture(Surface& dest, const std::string& destType, float BoxH, float BoxW, float CenX, float CenY);
};

}  // namespace brv
