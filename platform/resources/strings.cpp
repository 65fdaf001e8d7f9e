// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/resources/strings.h"

#include "platform/errors/errors.h"

#include <QFile>

namespace vexl {

StringTable::StringTable(QString resourcePath) : m_path(std::move(resourcePath)) {}

void StringTable::ensureLoaded() const
{
    // m_loaded is set before the open, so a missing resource is tried only once. The table then
    // stays empty, and every load() reports its id as not found.
    if (m_loaded) return;
    m_loaded = true;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString all = QString::fromUtf8(f.readAll());
    for (const QString &line : all.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // Skips comment lines and lines with no tab or a tab first, since these have no number
        // before the text.
        if (tab <= 0 || line.startsWith(u'#')) continue;
        bool ok = false;
        const qint32 id = line.left(tab).toInt(&ok);
        if (!ok) continue;
        QString text;
        const QString raw = line.mid(tab + 1);
        text.reserve(raw.size());
        // \n, \t and \r become control characters, and any other escaped character stands for
        // itself, so "\\" gives one backslash. "a\tb" becomes a, TAB, b.
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == u'\\' && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                text += next == u'n'   ? QChar(u'\n')
                        : next == u't' ? QChar(u'\t')
                        : next == u'r' ? QChar(u'\r')
                                       : next;
            } else {
                text += raw[i];
            }
        }
        // A later line with the same id replaces the earlier text.
        m_texts.insert(id, text);
    }
}

bool StringTable::contains(qint32 id) const
{
    ensureLoaded();
    return m_texts.contains(id);
}

QString StringTable::load(qint32 id) const
{
    ensureLoaded();
    auto it = m_texts.constFind(id);
    if (it == m_texts.constEnd())
        raise(err::ResourceNotFound, defaultSource(),
              QStringLiteral("Resource with identifier '%1' not found").arg(id));
    return *it;
}

} // namespace vexl
