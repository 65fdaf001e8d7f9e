/*
 * Turns a message-box request into one answer, however the program runs. answersOf gives a button
 * set's answers in shown order, closeAnswerOf the answer for a box dismissed without a choice, and
 * defaultAnswer the one a request's 1-based defaultButton picks. Dialogs::instance makes the
 * shared handler on first use, a QMessageBox when the application has widgets and a stderr prompt
 * otherwise, unless set() put one there first. ScriptedDialogs keeps each request and answers from
 * its queued list, then with the default.
 */
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace vexl {

// A button set outside the listed ones answers as a lone OK.
std::vector<MsgAnswer> answersOf(MsgButtons buttons)
{
    using A = MsgAnswer;
    switch (buttons) {
    case MsgButtons::Ok:
        return {A::Ok};
    case MsgButtons::OkCancel:
        return {A::Ok, A::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {A::Abort, A::Retry, A::Ignore};
    case MsgButtons::YesNoCancel:
        return {A::Yes, A::No, A::Cancel};
    case MsgButtons::YesNo:
        return {A::Yes, A::No};
    case MsgButtons::RetryCancel:
        return {A::Retry, A::Cancel};
    }
    return {A::Ok};
}

// Cancel wins wherever it stands; otherwise the last answer does, so YesNo closes as No,
// AbortRetryIgnore as Ignore and Ok alone as Ok.
MsgAnswer closeAnswerOf(MsgButtons buttons)
{
    const auto answers = answersOf(buttons);
    for (MsgAnswer a : answers) {
        if (a == MsgAnswer::Cancel)
            return a;
    }
    return answers.size() == 1 ? answers.front() : answers.back();
}

namespace {
// The process-wide handler, empty until instance() or set() fills it.
std::shared_ptr<Dialogs> &slot()
{
    static std::shared_ptr<Dialogs> d;
    return d;
}

// defaultButton counts from 1; zero or past the end picks the first: for YesNoCancel, 3 gives
// Cancel, while 0 or 4 gives Yes.
MsgAnswer defaultAnswer(const MessageBoxRequest &r)
{
    const auto answers = answersOf(r.buttons);
    const size_t i = r.defaultButton >= 1 && static_cast<size_t>(r.defaultButton) <= answers.size()
                         ? static_cast<size_t>(r.defaultButton - 1)
                         : 0;
    return answers[i];
}

QString answerName(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok:
        return QStringLiteral("OK");
    case MsgAnswer::Cancel:
        return QStringLiteral("Cancel");
    case MsgAnswer::Abort:
        return QStringLiteral("Abort");
    case MsgAnswer::Retry:
        return QStringLiteral("Retry");
    case MsgAnswer::Ignore:
        return QStringLiteral("Ignore");
    case MsgAnswer::Yes:
        return QStringLiteral("Yes");
    case MsgAnswer::No:
        return QStringLiteral("No");
    }
    return {};
}
} // namespace

Dialogs::~Dialogs() = default;

Dialogs &Dialogs::instance()
{
    // Chosen once, by whether the running application is a QApplication; set(nullptr) lets the
    // next call choose again.
    if (!slot()) {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            slot() = std::make_shared<QtDialogs>();
        else
            slot() = std::make_shared<ConsoleDialogs>();
    }
    return *slot();
}

void Dialogs::set(std::shared_ptr<Dialogs> dialogs)
{
    slot() = std::move(dialogs);
}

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
    // The same 1-based rule as defaultAnswer, with the first button when out of range.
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
    // No button matching the click answers as Escape would.
    for (auto &[button, answer] : made) {
        if (box.clickedButton() == button)
            return answer;
    }
    return closeAnswerOf(r.buttons);
}

MsgAnswer ConsoleDialogs::messageBox(const MessageBoxRequest &r)
{
    QTextStream err(stderr);
    err << (r.title.isEmpty() ? QString() : r.title + QStringLiteral(": ")) << r.text << '\n';
    const auto answers = answersOf(r.buttons);
    const MsgAnswer fallback = defaultAnswer(r);
    // With a lone button, or input that is not a terminal, nothing is read and the default is
    // answered.
    if (answers.size() == 1 || !isatty(STDIN_FILENO)) {
        err.flush();
        return fallback;
    }
    QStringList names;
    for (MsgAnswer a : answers)
        names << answerName(a);
    err << '[' << names.join(u'/') << "] (" << answerName(fallback) << ") " << Qt::flush;
    QTextStream in(stdin);
    const QString reply = in.readLine().trimmed();
    // A reply matches an answer by its start, in any case: "y" or "YES" gives Yes for YesNo.
    for (MsgAnswer a : answers) {
        if (!reply.isEmpty() && answerName(a).startsWith(reply, Qt::CaseInsensitive))
            return a;
    }
    // Enter alone takes the default shown in brackets; other text that matches nothing answers as
    // closing would, so "maybe" to YesNo gives No.
    return reply.isEmpty() ? fallback : closeAnswerOf(r.buttons);
}

MsgAnswer ScriptedDialogs::messageBox(const MessageBoxRequest &r)
{
    // Every request is kept, answered from the script or not; an empty script answers with the
    // request's default.
    m_requests.push_back(r);
    if (m_script.empty())
        return defaultAnswer(r);
    const MsgAnswer a = m_script.front();
    m_script.pop_front();
    return a;
}

} // namespace vexl
