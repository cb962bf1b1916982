#include "WindowFixture.h"

#include <QCoreApplication>

#include "platform/Forms.h"
#include "ui/FormTable.h"
#include "ui/QtForm.h"

namespace brv::test {

void WindowFixture::SetUp() {
    CoreFixture::SetUp();
    FormTable::Install();
    area_ = std::make_unique<QMdiArea>();
    area_->resize(1000, 700);
    area_->show();
    area_->activateWindow();
    QtForm::SetMdiArea(area_.get());
}

void WindowFixture::TearDown() {
    Forms::UnloadAll();
    DeletePending();
    area_.reset();
    DeletePending();
    CoreFixture::TearDown();
}

void WindowFixture::DeletePending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace brv::test
