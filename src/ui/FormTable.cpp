#include "ui/FormTable.h"

#include <map>

namespace brv {

namespace {
std::map<std::string, FormTable::Create>& Table() {
    static std::map<std::string, FormTable::Create> table;
    return table;
}
}  // namespace

bool FormTable::Add(const std::string& name, Create create) {
    Table()[name] = std::move(create);
    return true;
}

bool FormTable::Knows(const std::string& name) { return Table().count(name) != 0; }

Form* FormTable::Load(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    Form* form = it->second();
    if (form) form->Load();
    return form;
}

void FormTable::Install() {
    Forms::SetFactory([](const std::string& name) { return Load(name); });
}

}  // namespace brv
