// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialogs/dialogs.h"

#include <deque>
#include <vector>

namespace vexl {

// Records every request and gives scripted answers in order (then the default button's answer
// once the script runs out).
class ScriptedDialogs : public Dialogs
{
public:
    void push(MsgAnswer answer) { m_script.push_back(answer); }
    MsgAnswer messageBox(const MessageBoxRequest &request) override;
    const std::vector<MessageBoxRequest> &requests() const { return m_requests; }

    // Choosers: each answer in turn (nullopt is Cancel), then Cancel once the script runs out.
    void pushFile(const std::optional<FileDialogAnswer> &answer)
    {
        m_files.emplace_back(answer.has_value(), answer.value_or(FileDialogAnswer{}));
    }
    void pushFolder(const std::optional<QString> &answer)
    {
        m_folders.emplace_back(answer.has_value(), answer.value_or(QString()));
    }
    std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest &request) override;
    std::optional<QString> folderDialog(const FolderDialogRequest &request) override;
    const std::vector<FileDialogRequest> &fileRequests() const { return m_fileRequests; }
    const std::vector<FolderDialogRequest> &folderRequests() const { return m_folderRequests; }
    // Font choices in order (no value: the user cancels); a cancel once the script runs out.
    void pushFont(const std::optional<FontChoice> &choice)
    {
        m_fonts.push_back({choice.has_value(), choice.value_or(FontChoice{})});
    }
    std::optional<FontChoice> chooseFont(const FontRequest &request) override;
    const std::vector<FontRequest> &fontRequests() const { return m_fontRequests; }

private:
    struct ScriptedFont
    {
        bool chosen;
        FontChoice choice;
    };
    std::deque<ScriptedFont> m_fonts;
    std::vector<FontRequest> m_fontRequests;
    std::deque<MsgAnswer> m_script;
    std::vector<MessageBoxRequest> m_requests;
    // Each answer with whether it is a choice (false: Cancel).
    std::deque<std::pair<bool, FileDialogAnswer>> m_files;
    std::deque<std::pair<bool, QString>> m_folders;
    std::vector<FileDialogRequest> m_fileRequests;
    std::vector<FolderDialogRequest> m_folderRequests;
};

} // namespace vexl
