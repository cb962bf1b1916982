#pragma once
// The section list of the building: one row per section with the state of its window. From here the
// user creates sections, opens their windows and removes them. Loading the list opens (or brings
// back) the window of every section.
#include <vector>

#include "ui/QtForm.h"

namespace brv {

class claDataMainBdg;
class claDataSatBdg;

class frmSectionList : public QtForm {
    Q_OBJECT
public:
    frmSectionList();
    // Refills the list and lets every open section window refill its list of parent sections.
    void UpdateList();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // The refresh is the list's refill (UpdateList).
    void ShowData() override { UpdateList(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    claDataMainBdg* Building() const;
    // The selected rows from first to last (row 0 is the header, row 1 the main section).
    std::vector<long> SelectedRows(long first) const;
    void OpenSection(claDataMainBdg& building, const std::shared_ptr<claDataSatBdg>& section);
    void cmdNew_Click();
    void cmdOpen_Click();
    void cmdRemove_Click();

    QListWidget* lstSectionList_ = nullptr;
    QPushButton* cmdNew_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    QMenu* mnuSectionListPopup_ = nullptr;
};

}  // namespace brv
