/*
 * Implements the platform services on Qt. Message boxes are built from the flag bits, and file
 * dialogs pass paths through the file system's own byte spelling. Addresses go to the desktop's
 * browser, and modal runs use the dialog's own loop. RealServices hands out one function-local
 * instance, built on its first call and shared by every later call.
 */
#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QUrl>

#include "chart_qt/qt_text.h"
#include "ui/platform/dialog.h"
#include "ui/platform/platform_services.h"

namespace resonara {
namespace {

struct IconRow {
    unsigned flag;
    QMessageBox::Icon icon;
};

constexpr IconRow kIcons[] = {
    {MB_ICONERROR, QMessageBox::Critical},
    {MB_ICONQUESTION, QMessageBox::Question},
    {MB_ICONEXCLAMATION, QMessageBox::Warning},
    {MB_ICONINFORMATION, QMessageBox::Information},
};

const QString kSaveCaption = QStringLiteral("Save Design");
const QString kOpenCaption = QStringLiteral("Open Design");
const QString kDesignFilter = QStringLiteral("Design files (*.json);;All files (*)");

// Only the icon bits are compared, so an icon value the table lacks, or none at all, gives NoIcon.
// For example, MB_ICONQUESTION | MB_OKCANCEL is 0x21, which masks to 0x20 and picks Question.
QMessageBox::Icon IconFor(unsigned flags) {
    for (const IconRow& row : kIcons) {
        if ((flags & kMessageBoxIconMask) == row.flag) return row.icon;
    }
    return QMessageBox::NoIcon;
}

class QtServices final : public PlatformServices {
public:
    int MessageBox(const CDialog* owner, std::string_view text, std::string_view caption, unsigned flags) override {
        // A null owner gives a box with no parent window.
        QWidget* parent = owner != nullptr ? owner->Window() : nullptr;
        QMessageBox box(IconFor(flags), ToQString(caption), ToQString(text), QMessageBox::NoButton, parent);
        // Plain text shows markup-like characters in the message as they are instead of
        // interpreting them.
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        QPushButton* cancel = nullptr;
        // Only the OK/Cancel buttons value adds Cancel; every other value in the low bits shows OK
        // alone.
        if ((flags & kMessageBoxButtonsMask) == MB_OKCANCEL) cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(ok);
        // Esc presses Cancel when there is one, otherwise OK, so an OK-only box always ends with
        // IDOK.
        box.setEscapeButton(cancel != nullptr ? cancel : ok);
        box.exec();
        // Qt reports Esc or the close box as a click on the escape button, so those and a real
        // Cancel press are the only ways to get IDCANCEL.
        return cancel != nullptr && box.clickedButton() == cancel ? IDCANCEL : IDOK;
    }

    void ShellOpen(std::string_view address) override { QDesktopServices::openUrl(QUrl(ToQString(address))); }

    std::optional<std::string> AskFileName(const CDialog* owner, FileDialogKind kind,
                                           std::string_view suggested) override {
        QWidget* parent = owner != nullptr ? owner->Window() : nullptr;
        // The suggested path is held in the file system's byte spelling, so it is decoded with
        // QFile's local encoding. The chosen path is encoded back the same way, so the caller gets
        // the same spelling.
        const QString start = QFile::decodeName(QByteArray(suggested.data(), static_cast<qsizetype>(suggested.size())));
        const QString chosen = kind == FileDialogKind::Save
                                   ? QFileDialog::getSaveFileName(parent, kSaveCaption, start, kDesignFilter)
                                   : QFileDialog::getOpenFileName(parent, kOpenCaption, start, kDesignFilter);
        // Qt's file dialogs return an empty string on Cancel.
        if (chosen.isEmpty()) return std::nullopt;
        return QFile::encodeName(chosen).toStdString();
    }

    void RunModal(CDialog& dialog) override { dialog.RunModalLoop(); }
};

}  // namespace

PlatformServices& RealServices() {
    static QtServices services;
    return services;
}

}  // namespace resonara
