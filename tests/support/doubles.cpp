// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fake_speech.h"
#include "support/roman.h"
#include "support/scripted_dialogs.h"
#include "support/sequence_random.h"

#include <QTimer>

namespace vexl {

// Records every request, then answers with the next scripted answer in order, or with
// defaultAnswer(r) once the script runs out.
MsgAnswer ScriptedDialogs::messageBox(const MessageBoxRequest &r)
{
    m_requests.push_back(r);
    if (m_script.empty()) return defaultAnswer(r);
    const MsgAnswer a = m_script.front();
    m_script.pop_front();
    return a;
}

// Each scripted entry pairs a flag with an answer; a false flag or an empty script stands for a
// cancelled dialog and gives nullopt.
std::optional<FileDialogAnswer> ScriptedDialogs::fileDialog(const FileDialogRequest &r)
{
    m_fileRequests.push_back(r);
    if (m_files.empty()) return std::nullopt;
    const std::pair<bool, FileDialogAnswer> a = m_files.front();
    m_files.pop_front();
    return a.first ? std::optional<FileDialogAnswer>(a.second) : std::nullopt;
}

// Same steps as fileDialog, with a folder path as the answer.
std::optional<QString> ScriptedDialogs::folderDialog(const FolderDialogRequest &r)
{
    m_folderRequests.push_back(r);
    if (m_folders.empty()) return std::nullopt;
    const std::pair<bool, QString> a = m_folders.front();
    m_folders.pop_front();
    return a.first ? std::optional<QString>(a.second) : std::nullopt;
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontRequest &request)
{
    m_fontRequests.push_back(request);
    if (m_fonts.empty()) return std::nullopt;
    const ScriptedFont next = m_fonts.front();
    m_fonts.pop_front();
    // A scripted font whose chosen flag is false stands for a cancelled dialog.
    if (!next.chosen) return std::nullopt;
    return next.choice;
}

// Cycles through the scripted values: m_at keeps growing and the modulo wraps it, so {0.1, 0.9}
// gives 0.1, 0.9, 0.1 and so on; with no values every call returns 0.
double SequenceRandom::next()
{
    if (m_values.empty()) return 0;
    const double v = m_values[m_at % m_values.size()];
    ++m_at;
    return v;
}

namespace testing {

// A numeral smaller than the one after it is subtracted, so "xiv" is 10 - 1 + 5 = 14. Only
// lower-case letters are read; any other character takes the value -100000.
int parseRoman(const QString &numeral)
{
    auto value = [](QChar c) {
        switch (c.unicode()) {
        case u'i':
            return 1;
        case u'v':
            return 5;
        case u'x':
            return 10;
        case u'l':
            return 50;
        case u'c':
            return 100;
        case u'd':
            return 500;
        case u'm':
            return 1000;
        default:
            return -100000;
        }
    };
    int total = 0;
    for (qsizetype i = 0; i < numeral.size(); ++i) {
        const int v = value(numeral[i]);
        total += (i + 1 < numeral.size() && v < value(numeral[i + 1])) ? -v : v;
    }
    return total;
}

} // namespace testing
} // namespace vexl

namespace vexl::speech {

// Only a name present in voiceList is taken; an unknown name leaves the current voice as it was.
void FakeSpeech::setVoice(const QString &name)
{
    for (const Voice &v : voiceList)
        if (v.name == name) m_voice = name;
}

// A text still being read is recorded as stopped before the new one starts. The queued finish runs
// only if no later say, stop, finish or fail has bumped the generation, so a stale timer cannot
// end a newer text.
void FakeSpeech::say(const QString &text)
{
    if (!reading.isEmpty()) stopped.append(reading);
    said.append(text);
    reading = text;
    const quint64 generation = ++m_generation;
    if (finishByItself)
        QTimer::singleShot(0, &m_context, [this, generation] {
            if (generation == m_generation) finish();
        });
}

void FakeSpeech::stop()
{
    if (!reading.isEmpty()) stopped.append(reading);
    reading.clear();
    ++m_generation;
}

void FakeSpeech::finish()
{
    // With nothing being read, a second finish does not notify again.
    if (reading.isEmpty()) return;
    reading.clear();
    ++m_generation;
    notifySpoken();
}

// Clears the text being read without adding it to stopped; only a lasting failure sets reason,
// which unavailableReason() then reports.
void FakeSpeech::fail(const QString &why, bool lasting)
{
    if (lasting) reason = why;
    reading.clear();
    ++m_generation;
    notifyFailed(why);
}

} // namespace vexl::speech
