#pragma once
// The table of the program's windows by class name, which Forms::Load uses to load a window that is
// not loaded yet. Each window file adds its own entry at namespace scope:
//
//     BRV_FORM(frmSection)          // in frmSection.cpp: Forms::Load("frmSection") creates one
//
// main.cpp (and the window-test fixture) installs the table as the Forms factory.
#include <functional>
#include <string>

#include "platform/Forms.h"

namespace brv {

class FormTable {
public:
    using Create = std::function<Form*()>;
    // Adds a window's constructor; returns true (for the static initialiser of BRV_FORM).
    static bool Add(const std::string& name, Create create);
    static bool Knows(const std::string& name);
    // Creates (loads) the window of that name and runs its Form_Load; none for an unknown name.
    static Form* Load(const std::string& name);
    // Makes the table the factory of Forms::Load.
    static void Install();
};

}  // namespace brv

#define BRV_FORM_CONCAT2(a, b) a##b
#define BRV_FORM_CONCAT(a, b) BRV_FORM_CONCAT2(a, b)
#define BRV_FORM(Class)                                                                                       \
    namespace {                                                                                               \
    [[maybe_unused]] const bool BRV_FORM_CONCAT(kFormTableEntry_, Class) = ::brv::FormTable::Add(#Class, [] { \
        return static_cast<::brv::Form*>(new Class);                                                          \
    });                                                                                                       \
    }
