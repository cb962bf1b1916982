#include "app/MenuToolbarState.h"

#include "model/Codes.h"

namespace brv {

MenuToolbarState MenuToolbarStateFor(MenuToolbarState s, int16_t kind, const DesignOptions& options) {
    s.mnuInput.Enabled = true;
    if (kind >= kBuilding && kind <= kDomedStructure) {
        const bool building = kind == kBuilding;
        // A design is there to save and print.
        for (ItemState* item :
             {&s.mnuFileSave, &s.mnuFileSaveAs, &s.mnuReportOptions, &s.mnuFilePrint, &s.Save, &s.Print})
            item->Enabled = true;
        s.mnuInputHghtIncre.Enabled = true;
        s.mnuInputCompClad.Enabled = building;
        s.mnuResultsCompClad.Enabled = building || kind == kDomedStructure;  // domes have C&C results of their roof
        s.mnuResultsMWFRS.Enabled = true;
        s.mnuDesignInputCommonRoof.Visible = building;
        s.mnuOptStandardsASCE7_98.Enabled = kind != kDomedStructure;
        s.mnuOptStandardsASCE7_02.Enabled = kind != kDomedStructure;
        s.Height.Enabled = true;
        s.CommonRoof.Enabled = building;
        s.Options.Enabled = true;
        s.CompDraw.Visible = building;
        s.SectList.Visible = building;
        s.Chim.Visible = kind == kChimneyTank;
        s.Sign.Visible = kind == kSign;
        s.Tower.Visible = kind == kTrussedTower;
        s.Domed.Visible = kind == kDomedStructure;
        s.CommonRoof.Visible = building;
    }
    // These buttons are enabled for every kind, also without a design.
    s.Domed.Enabled = true;
    s.Location.Enabled = true;
    s.Height.Enabled = true;
    SetOptionChecks(s, options);
    return s;
}

std::array<std::string, 3> StatusPanelTexts(const DesignOptions& o) {
    return {o.StandardType != kASCE7_98 ? "ASCE 7-02" : "ASCE 7-98", o.SysofUnits != kUSUnits ? "SI" : "US",
            o.SlopeFormat != kSlopeDegrees ? "X:12" : "Deg"};
}

void SetOptionChecks(MenuToolbarState& s, const DesignOptions& o) {
    s.mnuOptSysUnitSI.Checked = o.SysofUnits != kUSUnits;
    s.mnuOptSysUnitUS.Checked = o.SysofUnits == kUSUnits;
    s.mnuOptSlopeX12.Checked = o.SlopeFormat != kSlopeDegrees;
    s.mnuOptSlopeDeg.Checked = o.SlopeFormat == kSlopeDegrees;
    s.mnuOptStandardsASCE7_02.Checked = o.StandardType != kASCE7_98;
    s.mnuOptStandardsASCE7_98.Checked = o.StandardType == kASCE7_98;
}

std::string MenuItemText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c == '&') shown += '&';
        shown += c;
    }
    return shown;
}

std::string NumberedMenuItem(int number, const std::string& gap, const std::string& text) {
    return "&" + std::to_string(number) + gap + MenuItemText(text);
}

}  // namespace brv
