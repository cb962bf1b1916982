#pragma once
// The one design container: options, project information, flags, the records of the current design
// and the bookkeeping of open result and calculator windows. Reached through DataContainer()
// (model/modGlobalVariables.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/claFormControl.h"

namespace brv {

class Form;
class claDataLocal;
class claDataFactors;
class claDataCalcDetails;
class claCurrentStruct;

// A 1-based list of open windows (not owned). A window adds itself when it loads and removes itself
// when it unloads; removing a window that is not held does nothing.
class FormCollection {
public:
    long Count() const { return static_cast<long>(items_.size()); }
    Form* Item(long index) const;  // error 9 outside 1..Count
    void Add(Form* form);
    void Remove(long index);  // error 9 outside 1..Count
    void Remove(Form* form);
    bool Contains(const Form* form) const;
    void Clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Form*> items_;
};

class claDataContainer {
public:
    claDataContainer();
    ~claDataContainer();
    claDataContainer(const claDataContainer&) = delete;
    claDataContainer& operator=(const claDataContainer&) = delete;

    // Records of the design, created on first use.
    claDataLocal& LocalData();
    claDataFactors& FactorData();
    claDataCalcDetails& CalcDetails();
    void ReleaseLocalData();
    void ReleaseFactorData();
    bool LocalDataExists() const { return localData_ != nullptr; }
    // True while a record is being created with its defaults: that is no change of the design, so
    // UnloadResults keeps the results.
    bool RecordBeingCreated() const { return recordBeingCreated_; }
    bool FactorDataExists() const { return factorData_ != nullptr; }

    // The current structure (a building or another structure), none when no design is loaded.
    claCurrentStruct* CurrentStructData() const { return currentStruct_.get(); }
    void SetCurrentStructData(std::shared_ptr<claCurrentStruct> value);

    int16_t CurrWindDir = 0;
    int16_t PopupMenuIndex = 0;
    int16_t MWFRSMethodIndex = 1;
    claFormControl MWFRSOutWindDir1;
    claFormControl MWFRSOutWindDir2;
    claFormControl MWFRSOutWindDir3;
    claFormControl MWFRSOutWindDir4;
    bool MWFRSCalculationsFlag = false;
    int16_t CompCladMethodIndex = 0;
    bool CompCladCalculationsFlag = false;
    bool ResetPrintOptionsflag = false;
    bool PrintTitlePageFlag = false;
    // Project information; a changed value marks the design changed (results stay).
    const std::string& ProjName() const { return projName_; }
    const std::string& ProjLocation() const { return projLocation_; }
    const std::string& ProjDesigner() const { return projDesigner_; }
    const std::string& ProjDate() const { return projDate_; }
    const std::string& ProjComments() const { return projComments_; }
    void SetProjName(const std::string& Value);
    void SetProjLocation(const std::string& Value);
    void SetProjDesigner(const std::string& Value);
    void SetProjDate(const std::string& Value);
    void SetProjComments(const std::string& Value);
    // Open calculator windows in details mode and in calculator mode.
    FormCollection& DetailCollect() { return detailCollect_; }
    FormCollection& CalculatorCollect() { return calculatorCollect_; }
    int16_t MWFRS_CCFlag = 0;

    // The keeper of the MWFRS result window of wind-direction index 0..3 (error 9 outside).
    claFormControl& MWFRSOutWindDir(int16_t index);

    // Report page list, row from 0, col 0..2. The list has as many rows as the longest listing
    // stored (a building of many sections lists more than 31 pages); a row never written reads 0.
    int16_t DesignPrintOptions(int32_t row, int16_t col) const;
    void SetDesignPrintOptions(int32_t row, int16_t col, int16_t Value);

    // True when the container, the factor record, the site record or the current structure changed.
    bool SaveNeeded();
    // Clears the unsaved-change state of the design, whatever Value is.
    void SetSaveNeeded(bool Value);

    // MWFRS result windows ("frmWindPres") of direction index 0..4.
    Form* MWFRSOutFroms(int16_t Index) const;
    void SetMWFRSOutFroms(int16_t Index, Form* Value);

    int32_t StandardType() const;
    void SetStandardType(int32_t Value);
    int16_t SysofUnits() const { return sysofUnits_; }
    void SetSysofUnits(int16_t Value);
    int16_t SlopeFormat() const { return slopeFormat_; }
    void SetSlopeFormat(int16_t Value);
    int16_t StructureIndex() const;
    void SetStructureIndex(int16_t Value);

    // Switches the design to a structure kind; Initial forces a fresh design of the same kind.
    void LoadDataClass(int16_t StructIndex, bool Initial);

    // How the record of a new building is made. The container holds a building only as its
    // claCurrentStruct: the building record, made of the sections below it, lives in a folder
    // above the container's and gives it this maker (src/building/claDataMainBdg.cpp). Without one
    // a building cannot be created (object not set, 91).
    using BuildingMaker = std::shared_ptr<claCurrentStruct> (*)();
    static void SetBuildingMaker(BuildingMaker maker);
    // Resets the project information for a new design.
    void ClearProjectInfo();

private:
    std::unique_ptr<claDataLocal> localData_;
    std::unique_ptr<claDataFactors> factorData_;
    std::unique_ptr<claDataCalcDetails> calcDetails_;
    std::shared_ptr<claCurrentStruct> currentStruct_;
    std::string projName_;
    std::string projLocation_;
    std::string projDesigner_;
    std::string projDate_;
    std::string projComments_;
    FormCollection detailCollect_;
    FormCollection calculatorCollect_;
    int32_t standardType_ = 0;
    int16_t structureIndex_ = -1;
    int16_t sysofUnits_ = 0;
    int16_t slopeFormat_ = 1;
    bool saveNeeded_ = false;
    bool recordBeingCreated_ = false;
    std::vector<std::array<int16_t, 3>> printOptions_;
    std::array<Form*, 5> mwfrsOutForms_{};
};

}  // namespace brv
