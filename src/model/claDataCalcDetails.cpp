#include "model/claDataCalcDetails.h"

#include "platform/ErrorReport.h"

namespace brv {

namespace {
constexpr const char* kClass = "claDataCalcDetails";

template <size_t N>
void Put(std::array<float, N>& a, const char* source, int16_t index, float value) {
    TrapClass(kClass, source, [&] {
        CheckIndex(index, 0, static_cast<long>(N) - 1);
        a[static_cast<size_t>(index)] = value;
    });
}

template <size_t N>
float Get(const std::array<float, N>& a, const char* source, int16_t index) {
    return TrapClass(kClass, source, [&]() -> float {
        CheckIndex(index, 0, static_cast<long>(N) - 1);
        return a[static_cast<size_t>(index)];
    });
}
}  // namespace

void CompCladContext::SetGCpDimension(int16_t Index, float Value) { Put(gcpDimension_, "GCpDimension", Index, Value); }
float CompCladContext::GCpDimension(int16_t Index) const { return Get(gcpDimension_, "GCpDimension", Index); }
void InternPresContext::SetGCpiDimension(int16_t Index, float Value) {
    Put(gcpiDimension_, "GCpiDimension", Index, Value);
}
float InternPresContext::GCpiDimension(int16_t Index) const { return Get(gcpiDimension_, "GCpiDimension", Index); }
void CompCladPresContext::SetCCWPDimension(int16_t Index, float Value) {
    Put(ccwpDimension_, "CCWPDimension", Index, Value);
}
float CompCladPresContext::CCWPDimension(int16_t Index) const { return Get(ccwpDimension_, "CCWPDimension", Index); }
void MWFRSPresContext::SetWPDimension(int16_t Index, float Value) { Put(wpDimension_, "WPDimension", Index, Value); }
float MWFRSPresContext::WPDimension(int16_t Index) const { return Get(wpDimension_, "WPDimension", Index); }
void ExternPresContext::SetCpDimension(int16_t Index, float Value) { Put(cpDimension_, "CpDimension", Index, Value); }
float ExternPresContext::CpDimension(int16_t Index) const { return Get(cpDimension_, "CpDimension", Index); }

}  // namespace brv
