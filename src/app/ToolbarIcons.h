#pragma once
// The pictures of the toolbar and the start dialog, drawn by the program as vector shapes (no picture
// file): toolbar pictures 1 to 15 as the image list numbers them, the building picture of the start
// dialog, and the program's own picture, which every window carries in its title bar.
#include <QIcon>
#include <QPixmap>

namespace brv {

enum ToolbarPicture : int {
    kPicNewDesign = 1,
    kPicCompositeDrawing = 2,
    kPicSectionList = 3,
    kPicOptionalFactors = 4,
    kPicTower = 5,
    kPicChimney = 6,
    kPicHeightList = 7,
    kPicLocation = 8,
    kPicUnused = 9,
    kPicSign = 10,
    kPicOpen = 11,
    kPicSave = 12,
    kPicPrint = 13,
    kPicCommonRoof = 14,
    kPicDome = 15,
    kPicBuilding = 16,
    kPicProgram = 17,
};

// The picture drawn at size x size pixels.
QPixmap DrawPicture(int picture, int size);
// The picture as an icon at 16, 24 and 32 pixels.
QIcon PictureIcon(int picture);
// The program's icon (kPicProgram) at 16 to 64 pixels.
QIcon ProgramIcon();

}  // namespace brv
