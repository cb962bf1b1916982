#pragma once
// Fixture of the result-window tests: designs of every kind calculated in code, and a window
// factory that records the calculator windows the drill-down asks for (with the mode flag each
// found while it loaded).
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "cladding/claCompClad_MultiSectCalc.h"
#include "factors/claCompClad_DomedCalc.h"
#include "factors/claMWFRS_StructureCalc.h"
#include "model/claDataCalcDetails.h"
#include "mwfrs/claMWFRS_LowSectCalc.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"
#include "mwfrs/claMWFRS_SectCalc.h"
#include "platform/Forms.h"
#include "results/DrillDown.h"

namespace brv::test {

// A calculator window as the drill-down's request reaches it.
class FakeCalculator : public Form {
public:
    FakeCalculator(std::string name, bool detailsMode) : DetailsMode(detailsMode), name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    void Unload() override { Forms::Remove(this); }
    void Show() override { ++Shown; }
    bool DetailsMode;  // the window's mode flag was False (details mode) when it loaded
    int Shown = 0;

private:
    std::string name_;
};

inline bool CalcFlag(const std::string& window) {
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    if (window == results::kVelPres) return cd.CalFlagVelPres;
    if (window == results::kGust) return cd.CalFlagGust;
    if (window == results::kExternPres) return cd.CalFlagExternPres;
    if (window == results::kInternPres) return cd.CalFlagInternPres;
    if (window == results::kMWFRSPres) return cd.CalFlagMWFRS;
    if (window == results::kCompClad) return cd.CalFlagCompClad;
    return cd.CalFlagCompCladPres;
}

class ResultsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Forms::SetFactory([this](const std::string& name) -> Form* {
            if (name.rfind("frmDetails", 0) != 0) return nullptr;
            auto f = std::make_unique<FakeCalculator>(name, !CalcFlag(name));
            Forms::Add(f.get());
            Opened.push_back(std::move(f));
            return Opened.back().get();
        });
    }
    void TearDown() override {
        CoreFixture::TearDown();
        Opened.clear();
    }

    // The names of the calculator windows opened so far, joined by ",".
    std::string OpenedNames() const {
        std::string s;
        for (const auto& f : Opened) s += (s.empty() ? "" : ",") + f->Name();
        return s;
    }

    // MWFRS of the current building: one section all heights, several sections, or low-rise.
    static bool RunBuildingMWFRS() {
        claDataMainBdg& b = Building();
        if (DataContainer().MWFRSMethodIndex == 0)
            return claMWFRS_LowSectCalc().GetLowRiseSectMWFRSData(*b.MainBuildSect);
        if (b.SatCollection.Count() > 1) return claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b);
        return claMWFRS_SectCalc().GetSectMWFRSData(*b.MainBuildSect);
    }
    static bool RunStructureMWFRS() {
        claDataStructure& s = Structure();
        claMWFRS_StructureCalc calc;
        switch (DataContainer().StructureIndex()) {
            case 1: return calc.GetChimTankMWFRSData(s);
            case 2: return calc.GetSignMWFRSData(s);
            case 3: return calc.GetTowerMWFRSData(s);
            default: return calc.GetDomedMWFRSData(s);
        }
    }
    static bool RunCompClad() {
        if (DataContainer().StructureIndex() == 4) return claCompClad_DomedCalc().GetDomedCompCladData(Structure());
        return claCompClad_MultiSectCalc().GetMultiSectCompCladData(Building());
    }

    std::vector<std::unique_ptr<FakeCalculator>> Opened;
};

}  // namespace brv::test
