#include "app/modCalculators.h"

#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"

namespace brv::modCalculators {

namespace {

struct Entry {
    CalculatorKind Kind;
    bool claDataCalcDetails::*Flag;  // the mode flag the window reads while it loads (none: always calculator)
};

// The one list of calculators. A calculator whose window the program does not have yet is named
// here, so its menu item and its result cells say in words which one is missing.
const Entry kCalculators[] = {
    {{"frmDetailsVelPres", "velocity pressure calculator"}, &claDataCalcDetails::CalFlagVelPres},
    {{"frmDetailsGust", "gust effect factor calculator"}, &claDataCalcDetails::CalFlagGust},
    {{"frmDetailsEccentricity", "eccentricity calculator"}, nullptr},
    {{"frmDetailsExternPres", "external pressure coefficient calculator"}, &claDataCalcDetails::CalFlagExternPres},
    {{"frmDetailsInternPres", "internal pressure coefficient calculator"}, &claDataCalcDetails::CalFlagInternPres},
    {{"frmDetailsMWFRS", "MWFRS pressure calculator"}, &claDataCalcDetails::CalFlagMWFRS},
    {{"frmDetailsCompClad", "C&C external pressure coefficient calculator"}, &claDataCalcDetails::CalFlagCompClad},
    {{"frmDetailsCompCladPres", "C&C pressure calculator"}, &claDataCalcDetails::CalFlagCompCladPres},
};

const Entry* Find(const std::string& window) {
    for (const Entry& e : kCalculators)
        if (window == e.Kind.Window) return &e;
    return nullptr;
}

}  // namespace

const CalculatorKind* FindCalculator(const std::string& window) {
    const Entry* e = Find(window);
    return e ? &e->Kind : nullptr;
}

std::string NotAvailableText(const std::string& window) {
    const Entry* e = Find(window);
    return std::string("The ") + (e ? e->Kind.Title : "calculator") + " is not available yet.";
}

Form* OpenCalculator(const std::string& window, bool details, const std::function<Form*(const std::string&)>& create) {
    const Entry* e = Find(window);
    if (!e) return nullptr;
    claDataContainer& dc = DataContainer();
    claDataCalcDetails& cd = dc.CalcDetails();
    if (e->Flag) cd.*(e->Flag) = !details;
    Form* form = nullptr;
    {
        // The flag is back at rest however the window's creation ends.
        struct Rest {
            claDataCalcDetails& cd;
            bool claDataCalcDetails::*flag;
            ~Rest() {
                if (flag) cd.*flag = true;
            }
        } rest{cd, e->Flag};
        form = create ? create(window) : Forms::New(window);
    }
    if (!form) {
        MsgBox(NotAvailableText(window), vbInformation);
        return nullptr;
    }
    (details && e->Flag ? dc.DetailCollect() : dc.CalculatorCollect()).Add(form);
    form->Show();
    form->SetFocus();
    return form;
}

void CalculatorClosed(const Form* form) {
    claDataContainer& dc = DataContainer();
    dc.CalculatorCollect().Remove(const_cast<Form*>(form));
    dc.DetailCollect().Remove(const_cast<Form*>(form));
}

}  // namespace brv::modCalculators
