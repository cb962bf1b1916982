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
#define BRV_KEEPER_INDEX(Name) k##Name,
    BRV_FORM_KEEPERS(BRV_KEEPER_INDEX)
#undef BRV_KEEPER_INDEX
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

#define BRV_KEEPER_ACCESSOR(Name) \
    claFormControl& Name##FormControl() { return KeeperAt(k##Name); }
BRV_FORM_KEEPERS(BRV_KEEPER_ACCESSOR)
#undef BRV_KEEPER_ACCESSOR

void ReleaseFormControl(claFormControl& (*keeper)()) {
#define BRV_KEEPER_POINTER(Name) &Name##FormControl,
    static constexpr std::array<claFormControl& (*)(), kKeeperCount> accessors = {BRV_FORM_KEEPERS(BRV_KEEPER_POINTER)};
#undef BRV_KEEPER_POINTER
    for (size_t k = 0; k < accessors.size(); ++k)
        if (accessors[k] == keeper) KeeperSlots()[k].reset();
}

}  // namespace brv
