#pragma once
// Fixture of the structure window tests: a fresh design of one kind with its window open; the base
// fixture's actions and readings on that window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "../WindowFixture.h"
#include "Designs.h"
#include "model/claDataContainer.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"
#include "ui/QtForm.h"
#include "ui/SurfaceCanvas.h"

namespace brv::test {

class StructureWindowFixture : public WindowFixture {
protected:
    // A new design of the kind, its window loaded and shown, the design marked saved.
    QtForm* Open(int16_t kind, const char* window) {
        StructureOfKind(kind);
        window_ = dynamic_cast<QtForm*>(Forms::Load(window));
        window_->Show();
        DataContainer().SetSaveNeeded(false);
        return window_;
    }
    claDataStructure& Record() { return Structure(); }

    template <class W = QLineEdit>
    W* Control(const char* name) {
        return Child<W>(window_, name);
    }
    std::string Shown(const char* name) { return WindowFixture::Shown(window_, name); }
    bool Enabled(const char* name) { return Control<QWidget>(name)->isEnabled(); }

    // The base fixture's actions, on the window.
    void Type(const char* box, const char* keys) { WindowFixture::Type(window_, box, QString::fromLatin1(keys)); }
    void Leave(const char* box) { WindowFixture::Leave(window_, box); }
    void TypeAndLeave(const char* box, const char* keys) {
        WindowFixture::TypeAndLeave(window_, box, QString::fromLatin1(keys));
    }
    void Choose(const char* list, int index) { WindowFixture::Choose(window_, list, index); }

    // Lines and boxes of the sketch since it was last cleared.
    size_t SketchLines() {
        const RecordingSurface& r = Control<SurfaceCanvas>("picSketch")->Recording();
        return r.Find(SurfaceOpKind::Line).size() + r.Find(SurfaceOpKind::Box).size();
    }
    static float Ft(const Variant& v) { return CSng(v); }

    QtForm* window_ = nullptr;
};

}  // namespace brv::test
