#include "platform/ui/qtdialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace vexl {

MsgAnswer QtDialogs::messageBox(const MessageBoxRequest &r)
{
    QMessageBox box;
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
        case MsgAnswer::Ok: sb = QMessageBox::Ok; break;
        case MsgAnswer::Cancel: sb = QMessageBox::Cancel; break;
        case MsgAnswer::Abort: sb = QMessageBox::Abort; break;
        case MsgAnswer::Retry: sb = QMessageBox::Retry; break;
        case MsgAnswer::Ignore: sb = QMessageBox::Ignore; break;
        case MsgAnswer::Yes: sb = QMessageBox::Yes; break;
        case MsgAnswer::No: sb = QMessageBox::No; break;
        }
        made.emplace_back(box.addButton(sb), a);
    }
    const size_t def = r.defaultButton >= 1 && static_cast<size_t>(r.defaultButton) <= made.size()
                           ? static_cast<size_t>(r.defaultButton - 1)
                           : 0;
    box.setDefaultButton(static_cast<QPushButton *>(made[def].first));
    // Escape or the close box answers as Cancel would; a box without Cancel answers its last button.
    for (auto &[button, answer] : made) {
        if (answer == closeAnswerOf(r.buttons))
            box.setEscapeButton(button);
    }
    box.exec();
    for (auto &[button, answer] : made) {
        if (box.clickedButton() == button)
            return answer;
    }
    return closeAnswerOf(r.buttons);
}

void useQtDialogs()
{
    Dialogs::setWindowDialogs([] { return std::make_shared<QtDialogs>(); });
}

} // namespace vexl
