#include "platform/GlobalReset.h"

#include <algorithm>
#include <vector>

namespace brv {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> list;
    return list;
}
}  // namespace

void RegisterGlobalReset(void (*reset)()) {
    auto& l = Resets();
    if (std::find(l.begin(), l.end(), reset) == l.end()) l.push_back(reset);
}

void ResetAllGlobals() {
    // Newest first: later globals may hold on to earlier ones.
    auto copy = Resets();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace brv
