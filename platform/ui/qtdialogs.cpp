// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/ui/qtdialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>

namespace vexl {

namespace {
// The window that asks: the modal dialog in front, else the active window. A window that never
// takes the focus (one shown beside its owner) asks through its owner. None before any window is
// up: the box then opens in the middle of the screen.
QWidget *askingWindow()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    while (window && window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}
} // namespace

MsgAnswer QtDialogs::messageBox(const MessageBoxRequest &r)
{
    // Owned by the window that asks, so it opens centred on it and stays in front of it and of the
    // windows it keeps beside it.
    QMessageBox box(askingWindow());
    box.setText(r.text);
    box.setWindowTitle(r.title);
    switch (r.icon) {
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const auto answers = answersOf(r.buttons);
    std::vector<std::pair<QAbstractButton *, MsgAnswer>> made;
    for (MsgAnswer a : answers) {
        QMessageBox::StandardButton sb = QMessageBox::Ok;
        switch (a) {
        case MsgAnswer::Ok:
            sb = QMessageBox::Ok;
            break;
        case MsgAnswer::Cancel:
            sb = QMessageBox::Cancel;
            break;
        case MsgAnswer::Abort:
            sb = QMessageBox::Abort;
            break;
        case MsgAnswer::Retry:
            sb = QMessageBox::Retry;
            break;
        case MsgAnswer::Ignore:
            sb = QMessageBox::Ignore;
            break;
        case MsgAnswer::Yes:
            sb = QMessageBox::Yes;
            break;
        case MsgAnswer::No:
            sb = QMessageBox::No;
            break;
        }
        made.emplace_back(box.addButton(sb), a);
    }
    const size_t def = r.defaultButton >= 1 && static_cast<size_t>(r.defaultButton) <= made.size()
                           ? static_cast<size_t>(r.defaultButton - 1)
                           : 0;
    box.setDefaultButton(static_cast<QPushButton *>(made[def].first));
    // Escape or the close box answers as Cancel would; a box without Cancel answers its last button.
    for (auto &[button, answer] : made) {
        if (answer == closeAnswerOf(r.buttons)) box.setEscapeButton(button);
    }
    box.exec();
    for (auto &[button, answer] : made) {
        if (box.clickedButton() == button) return answer;
    }
    return closeAnswerOf(r.buttons);
}

void useQtDialogs()
{
    Dialogs::setWindowDialogs([] { return std::make_shared<QtDialogs>(); });
}

QStringList nameFiltersOf(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts.at(i);
        static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
        const QStringList patterns = parts.at(i + 1).split(separators, Qt::SkipEmptyParts);
        // Qt takes the patterns from the last parentheses of the text, separated by blanks; a
        // description that already ends in these very patterns ("All files (*.*)") would show them
        // twice, so its parentheses are given them in Qt's form instead.
        static const QRegularExpression trailing(QStringLiteral("\\(([^()]*)\\)\\s*$"));
        const QRegularExpressionMatch m = trailing.match(description);
        if (m.hasMatch() && m.captured(1).split(separators, Qt::SkipEmptyParts) == patterns) {
            out.append(description.left(m.capturedStart(1)) + patterns.join(u' ') + u')');
            continue;
        }
        out.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return out;
}

std::optional<FileDialogAnswer> QtDialogs::fileDialog(const FileDialogRequest &r)
{
    using namespace filedialog;
    QFileDialog dialog(askingWindow(), r.title);
    // The read-only box of an open dialog: the desktop's own dialogs take no widget of ours, so
    // Qt's dialog is shown where the box is asked for.
    const bool askReadOnly = r.kind == FileDialogRequest::Kind::Open && !(r.flags & HideReadOnly);
    if (askReadOnly) dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(r.kind == FileDialogRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                 : QFileDialog::AcceptOpen);
    if (r.kind == FileDialogRequest::Kind::Save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else if (r.flags & AllowMultiSelect)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode((r.flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!(r.flags & OverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!r.initialFolder.isEmpty()) dialog.setDirectory(r.initialFolder);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    const QStringList filters = nameFiltersOf(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(qMax(0, r.filterIndex - 1)));
    }
    if (!r.defaultExt.isEmpty()) dialog.setDefaultSuffix(r.defaultExt);
    QCheckBox *readOnly = nullptr;
    if (askReadOnly) {
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            readOnly = new QCheckBox(QObject::tr("Open as &read-only"), &dialog);
            readOnly->setObjectName(QStringLiteral("readOnly"));
            readOnly->setChecked(r.flags & ReadOnly);
            grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    QString name;
    if (chosen.size() == 1) {
        name = QDir::toNativeSeparators(chosen.first());
    } else {
        name = QDir::toNativeSeparators(QFileInfo(chosen.first()).absolutePath());
        for (const QString &f : chosen)
            name += QChar(u'\0') + QFileInfo(f).fileName();
    }
    if (name.size() > r.maxFileNameLength) return std::nullopt; // the control's buffer could not take it
    qint32 flags = r.flags;
    if (readOnly) flags = readOnly->isChecked() ? (flags | ReadOnly) : (flags & ~ReadOnly);
    return FileDialogAnswer{name, flags};
}

std::optional<QString> QtDialogs::folderDialog(const FolderDialogRequest &r)
{
    QFileDialog dialog(askingWindow(), r.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!r.initialPath.isEmpty()) dialog.setDirectory(r.initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

namespace {
// Colours travel as &HBBGGRR values.
QColor colorOf(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 colorValueOf(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
} // namespace

std::optional<FontChoice> QtDialogs::chooseFont(const FontRequest &request)
{
    using namespace fontdialog;
    QFont initial(request.name);
    if (request.size > 0) initial.setPointSizeF(request.size);
    initial.setUnderline(request.underline);
    QFontDialog dialog(askingWindow());
    // The colour and the Apply button go into the dialog's own boxes, which only Qt's dialog has.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(initial);

    // The colour asked with comes back as it was unless the user picks another, so a value that
    // is no plain colour is not lost by opening the dialog.
    qint32 color = request.color;
    QPushButton *colorButton = nullptr;
    auto *effects =
        dialog.findChild<QCheckBox *>() ? dialog.findChild<QCheckBox *>()->parentWidget() : nullptr;
    if ((request.flags & Effects) && effects && effects->layout()) {
        QLineEdit *sample = nullptr;
        for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
            if (box != effects && !sample) sample = box->findChild<QLineEdit *>();
        }
        colorButton = new QPushButton(QObject::tr("Colo&r..."), effects);
        colorButton->setObjectName(QStringLiteral("color"));
        const auto show = [colorButton, sample](const QColor &c) {
            QPixmap swatch(colorButton->iconSize());
            swatch.fill(c);
            colorButton->setIcon(QIcon(swatch));
            if (sample) {
                QPalette p = sample->palette();
                p.setColor(QPalette::Text, c);
                sample->setPalette(p);
            }
        };
        show(colorOf(color));
        effects->layout()->addWidget(colorButton);
        QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&dialog, &color, show] {
            QColorDialog picker(colorOf(color), &dialog);
            picker.setOption(QColorDialog::DontUseNativeDialog);
            if (picker.exec() != QDialog::Accepted) return;
            color = colorValueOf(picker.selectedColor());
            show(colorOf(color));
        });
    }
    const auto choice = [&dialog, &color] {
        const QFont f = dialog.currentFont();
        return FontChoice{f.family(), f.pointSizeF(), f.underline(), color};
    };
    if ((request.flags & Apply) && request.apply) {
        if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
            QPushButton *apply = buttons->addButton(QDialogButtonBox::Apply);
            QObject::connect(apply, &QPushButton::clicked, &dialog,
                             [&request, choice] { request.apply(choice()); });
        }
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont f = dialog.selectedFont();
    return FontChoice{f.family(), f.pointSizeF(), f.underline(), color};
}

} // namespace vexl
