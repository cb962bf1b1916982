#include "model/modGlobalVariables.h"

#include <array>
#include <memory>

#include "model/ClaGridControl.h"
#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "platform/GlobalReset.h"

namespace brv {

namespace {

std::unique_ptr<claDataContainer>& ContainerSlot() {
    static std::unique_ptr<claDataContainer> container;
    return container;
}

void ResetContainer() {
    // Move out first: the records' destructors may ask whether a container exists.
    std::unique_ptr<claDataContainer> old = std::move(ContainerSlot());
    old.reset();
}

enum Keeper : size_t {
    kSectionList,
    kEnclosType,
    kHghtIncrmnt,
    kLocalInput,
    kSigns,
    kTrussedTowers,
    kChimTank,
    kDomed,
    kPrintDesignOptions,
    kProjInfo,
    kBldgFactors,
    kCommonRoof,
    kCompCladOutput,
    kCompCladInput,
    kCompDraw,
    kVelMap,
    kDesignStartup,
    kKeeperCount
};

std::array<std::unique_ptr<claFormControl>, kKeeperCount>& KeeperSlots() {
    static std::array<std::unique_ptr<claFormControl>, kKeeperCount> slots;
    return slots;
}

void ResetKeepers() {
    for (auto& slot : KeeperSlots()) slot.reset();
}

claFormControl& KeeperAt(Keeper which) {
    auto& slot = KeeperSlots()[which];
    if (!slot) {
        RegisterGlobalReset(&ResetKeepers);
        slot = std::make_unique<claFormControl>();
    }
    return *slot;
}

std::unique_ptr<ClaGridControl>& GridControlSlot() {
    static std::unique_ptr<ClaGridControl> grid;
    return grid;
}

void ResetGridControl() { GridControlSlot().reset(); }

}  // namespace

claDataContainer& DataContainer() {
    auto& slot = ContainerSlot();
    if (!slot) {
        RegisterGlobalReset(&ResetContainer);
        slot = std::make_unique<claDataContainer>();
    }
    return *slot;
}

bool DataContainerExists() { return ContainerSlot() != nullptr; }

void ReleaseDataContainer() { ResetContainer(); }

ClaGridControl& GridControl() {
    auto& slot = GridControlSlot();
    if (!slot) {
        RegisterGlobalReset(&ResetGridControl);
        slot = std::make_unique<ClaGridControl>();
    }
    return *slot;
}

bool GridControlExists() { return GridControlSlot() != nullptr; }

void ReleaseGridControl() { ResetGridControl(); }

claFormControl& SectionListFormControl() { return KeeperAt(kSectionList); }
claFormControl& EnclosTypeFormControl() { return KeeperAt(kEnclosType); }
claFormControl& HghtIncrmntFormControl() { return KeeperAt(kHghtIncrmnt); }
claFormControl& LocalInputFormControl() { return KeeperAt(kLocalInput); }
claFormControl& SignsFormControl() { return KeeperAt(kSigns); }
claFormControl& TrussedTowersFormControl() { return KeeperAt(kTrussedTowers); }
claFormControl& ChimTankFormControl() { return KeeperAt(kChimTank); }
claFormControl& DomedFormControl() { return KeeperAt(kDomed); }
claFormControl& PrintDesignOptionsFormControl() { return KeeperAt(kPrintDesignOptions); }
claFormControl& ProjInfoFormControl() { return KeeperAt(kProjInfo); }
claFormControl& BldgFactorsFormControl() { return KeeperAt(kBldgFactors); }
claFormControl& CommonRoofFormControl() { return KeeperAt(kCommonRoof); }
claFormControl& CompCladOutputFormControl() { return KeeperAt(kCompCladOutput); }
claFormControl& CompCladInputFormControl() { return KeeperAt(kCompCladInput); }
claFormControl& CompDrawFormControl() { return KeeperAt(kCompDraw); }
claFormControl& VelMapFormControl() { return KeeperAt(kVelMap); }
claFormControl& DesignStartupFormControl() { return KeeperAt(kDesignStartup); }

void ReleaseFormControl(claFormControl& (*keeper)()) {
    static constexpr std::array<claFormControl& (*)(), kKeeperCount> accessors = {
        &SectionListFormControl,    &EnclosTypeFormControl,    &HghtIncrmntFormControl,
        &LocalInputFormControl,     &SignsFormControl,         &TrussedTowersFormControl,
        &ChimTankFormControl,       &DomedFormControl,         &PrintDesignOptionsFormControl,
        &ProjInfoFormControl,       &BldgFactorsFormControl,   &CommonRoofFormControl,
        &CompCladOutputFormControl, &CompCladInputFormControl, &CompDrawFormControl,
        &VelMapFormControl,         &DesignStartupFormControl};
    for (size_t k = 0; k < accessors.size(); ++k)
        if (accessors[k] == keeper) KeeperSlots()[k].reset();
}

}  // namespace brv
