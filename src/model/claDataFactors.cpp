#include "model/claDataFactors.h"

#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "model/Units.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

using namespace units;

namespace {
constexpr const char* kClass = "claDataFactors";

// Convert non-zero: the stored US value as it is; otherwise the value in the unit system in force,
// shown with one decimal.
float Display(float stored, int16_t Convert, double factor) {
    if (Convert != 0) return stored;
    double value = SIInForce() ? static_cast<double>(stored) * factor : static_cast<double>(stored);
    return static_cast<float>(ParseNumber(Format(value, "##0.0")));
}

float ToUS(float value, double factor) {
    return SIInForce() ? CheckedSingle(static_cast<double>(value) / factor) : value;
}
}  // namespace

claDataFactors::claDataFactors() {
    TrapClass(kClass, "Class_Initialize", [&] {
        saveNeeded_ = false;
        commonRoof_ = std::make_shared<claDataSatBdg>();
        commonRoof_->ISMainFlag = true;
        commonRoof_->SetRidgeDirect(0);
        commonRoof_->SetSectionName("CommonRoof");
        // Naming the new roof is part of its creation, not a change of the design.
        commonRoof_->SetSaveNeeded(false);
    });
}

claDataFactors::~claDataFactors() = default;

void claDataFactors::Changed(bool differs) {
    if (!differs) return;
    saveNeeded_ = true;
    modInterfaceStuff::UnloadResults();
}

void claDataFactors::SetCommonRoof(std::shared_ptr<claDataSatBdg> Value) {
    TrapClass(kClass, "CommonRoof_Set", [&] {
        if (!Value) Raise(vbErrObjectNotSet);
        commonRoof_ = std::move(Value);
    });
}

void claDataFactors::SetCommonRoofMethod(int16_t Value) {
    TrapClass(kClass, "CommonRoofMethod_Let", [&] {
        // The method changes the roof's plan and so the loads.
        Changed(Value != commonRoofMethod_);
        commonRoofMethod_ = Value;
    });
}

void claDataFactors::SetCommonRoofFlag(int16_t Value) {
    TrapClass(kClass, "CommonRoofFlag_Let", [&] {
        if (Value != commonRoofFlag_) saveNeeded_ = true;
        commonRoofFlag_ = Value;
    });
}

void claDataFactors::SetSaveNeeded(bool /*Value*/) {
    TrapClass(kClass, "SaveNeeded_Let", [&] {
        saveNeeded_ = false;
        if (commonRoof_) commonRoof_->SetSaveNeeded(false);
    });
}

bool claDataFactors::SaveNeeded() const {
    bool result = false;
    TrapClass(kClass, "SaveNeeded_Get", [&] { result = saveNeeded_ || (commonRoof_ && commonRoof_->SaveNeeded()); });
    return result;
}

void claDataFactors::SetGustFactor(float Value) {
    TrapClass(kClass, "GustFactor_Let", [&] {
        Changed(Value != gustFactor_);
        gustFactor_ = Value;
    });
}
float claDataFactors::GustFactor() const { return gustFactor_; }

void claDataFactors::SetBeta(float Value) {
    TrapClass(kClass, "Beta_Let", [&] {
        Changed(Value != beta_);
        beta_ = Value;
    });
}
float claDataFactors::Beta() const { return beta_; }

void claDataFactors::SetKdFactorFlag(int16_t Value) {
    TrapClass(kClass, "KdFactorFlag_Let", [&] {
        Changed(Value != kdFactorFlag_);
        kdFactorFlag_ = Value;
    });
}
int16_t claDataFactors::KdFactorFlag() const { return kdFactorFlag_; }

void claDataFactors::SetOpeningHeight(int16_t /*Convert*/, float Value) {
    TrapClass(kClass, "OpeningHeight_Let", [&] {
        float us = ToUS(Value, kFtToM);
        Changed(Value != openingHeight_ || us != openingHeight_);
        openingHeight_ = us;
    });
}

float claDataFactors::OpeningHeight(int16_t Convert) const {
    float result = 0;
    TrapClass(kClass, "OpeningHeight_Get", [&] { result = Display(openingHeight_, Convert, kFtToM); });
    return result;
}

void claDataFactors::SetNaturalFreq(int16_t Index, float Value) {
    TrapClass(kClass, "NaturalFreq_Let", [&] {
        CheckIndex(Index, 0, 2);
        float& entry = naturalFreq_[static_cast<size_t>(Index)];
        Changed(Value != entry);
        entry = Value;
    });
}

float claDataFactors::NaturalFreq(int16_t Index) const {
    // Index 1 falls back on index 0, so one frequency serves all four directions; index 2 is unused.
    if (Index == 0) return naturalFreq_[0];
    if (Index == 1) return naturalFreq_[1] != 0 ? naturalFreq_[1] : naturalFreq_[0];
    return 0;
}

float claDataFactors::UnPartitionedVolume(int16_t Convert) const {
    float result = 0;
    TrapClass(kClass, "UnPartitionedVolume_Get", [&] { result = Display(unPartitionedVolume_, Convert, kCuFtToCuM); });
    return result;
}

void claDataFactors::SetUnPartitionedVolume(int16_t /*Convert*/, float Value) {
    TrapClass(kClass, "UnPartitionedVolume_Let", [&] {
        float us = ToUS(Value, kCuFtToCuM);
        Changed(Value != unPartitionedVolume_ || us != unPartitionedVolume_);
        unPartitionedVolume_ = us;
    });
}

float claDataFactors::TotalOpeningArea(int16_t Convert) const {
    float result = 0;
    TrapClass(kClass, "TotalOpeningArea_Get", [&] { result = Display(totalOpeningArea_, Convert, kSqFtToSqM); });
    return result;
}

void claDataFactors::SetTotalOpeningArea(int16_t /*Convert*/, float Value) {
    TrapClass(kClass, "TotalOpeningArea_Let", [&] {
        float us = ToUS(Value, kSqFtToSqM);
        Changed(Value != totalOpeningArea_ || us != totalOpeningArea_);
        totalOpeningArea_ = us;
    });
}

}  // namespace brv
