#pragma once
// The program's single objects: the design container and the keepers of the single windows. Each is
// created on first use; a release drops it and the next use creates a fresh one.
namespace brv {

class claDataContainer;
class claFormControl;
class ClaGridControl;

claDataContainer& DataContainer();
bool DataContainerExists();
void ReleaseDataContainer();

// Keepers of the single windows (and of the start dialog).
claFormControl& SectionListFormControl();
claFormControl& EnclosTypeFormControl();
claFormControl& HghtIncrmntFormControl();
claFormControl& LocalInputFormControl();
claFormControl& SignsFormControl();
claFormControl& TrussedTowersFormControl();
claFormControl& ChimTankFormControl();
claFormControl& DomedFormControl();
claFormControl& PrintDesignOptionsFormControl();
claFormControl& ProjInfoFormControl();
claFormControl& BldgFactorsFormControl();
claFormControl& CommonRoofFormControl();
claFormControl& CompCladOutputFormControl();
claFormControl& CompCladInputFormControl();
claFormControl& CompDrawFormControl();
claFormControl& VelMapFormControl();
claFormControl& DesignStartupFormControl();

// The grid-row object of the height-increment list's Insert Row and Delete Row commands.
ClaGridControl& GridControl();
bool GridControlExists();
void ReleaseGridControl();

// Drops one keeper, named by its accessor (e.g. ReleaseFormControl(VelMapFormControl)); the next use
// of the accessor creates a fresh keeper.
void ReleaseFormControl(claFormControl& (*keeper)());

}  // namespace brv
