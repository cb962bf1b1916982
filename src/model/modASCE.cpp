#include "model/modASCE.h"

#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"

namespace brv::modASCE {

void ClassCleanUp() {
    TrapForm("modASCE", "ClassCleanUp", [] {
        ReleaseDataContainer();
        ReleaseFormControl(VelMapFormControl);
        ReleaseFormControl(LocalInputFormControl);
        ReleaseFormControl(SectionListFormControl);
        ReleaseFormControl(BldgFactorsFormControl);
        ReleaseFormControl(CompDrawFormControl);
        ReleaseFormControl(HghtIncrmntFormControl);
        ReleaseFormControl(SignsFormControl);
        ReleaseFormControl(TrussedTowersFormControl);
        ReleaseFormControl(ChimTankFormControl);
        ReleaseGridControl();
    });
}

}  // namespace brv::modASCE
