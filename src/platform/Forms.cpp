#include "platform/Forms.h"

#include <algorithm>

namespace brv {

namespace {
std::vector<Form*>& List() {
    static std::vector<Form*> list;
    return list;
}
Forms::Factory& TheFactory() {
    static Forms::Factory factory;
    return factory;
}
}  // namespace

void Forms::Add(Form* form) {
    auto& l = List();
    if (form && std::find(l.begin(), l.end(), form) == l.end()) l.push_back(form);
}

void Forms::Remove(Form* form) {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), form), l.end());
}

const std::vector<Form*>& Forms::All() { return List(); }
int Forms::Count() { return static_cast<int>(List().size()); }

Form* Forms::Find(const std::string& name) {
    for (Form* f : List())
        if (f->Name() == name) return f;
    return nullptr;
}

Form* Forms::Load(const std::string& name) {
    if (Form* f = Find(name)) return f;
    if (!TheFactory()) return nullptr;
    return TheFactory()(name);
}

Form* Forms::New(const std::string& name) { return TheFactory() ? TheFactory()(name) : nullptr; }

void Forms::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

void Forms::UnloadAll() {
    std::vector<Form*> copy = List();
    for (Form* f : copy) {
        auto& l = List();
        if (std::find(l.begin(), l.end(), f) == l.end()) continue;  // gone with an earlier one
        f->Unload();  // a form leaves the registry itself; one whose unload was cancelled stays
    }
}

void Forms::Clear() { List().clear(); }

}  // namespace brv
