// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/prayaloud.h"

#include "engine/session.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <type_traits>
#include <utility>

namespace rosary {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The first line of a text shown in a window: a novena window's heading.
QString firstLine(const QString &text)
{
    return text.section(kLineBreak, 0, 0).trimmed();
}

} // namespace

PrayAloud::PrayAloud(MainView &view, NovenaWindow &novenaWindow) : m_view(view), m_novenaWindow(novenaWindow)
{
    // The rest of a step (the pointer, the mystery) is shown in the same call; reading starts
    // once it is all on the screen.
    m_flush.setSingleShot(true);
    m_flush.setInterval(0);
    QObject::connect(&m_flush, &QTimer::timeout, &m_flush, [this] { flush(); });
    m_advance.setSingleShot(true);
    QObject::connect(&m_advance, &QTimer::timeout, &m_advance, [this] { advance(); });
}

PrayAloud::~PrayAloud()
{
    setSpeech(nullptr);
}

void PrayAloud::setSpeech(vexl::speech::Speech *speech)
{
    if (m_speech) {
        silence();
        m_speech->onSpoken({});
        m_speech->onFailed({});
        m_speech->onReady({});
    }
    m_speech = speech;
    if (!m_speech) return;
    m_speech->onSpoken([this] { spoken(); });
    m_speech->onFailed([this](const QString &reason) {
        // What was not read cannot be prayed along: the user leads again, and the window says why.
        m_current.clear();
        takeLead();
        if (m_failed) m_failed(reason);
    });
    m_speech->onReady([this] {
        // The voices are known now: one of the prayer language may be among them.
        if (m_speech->available()) m_speech->setVoice(prayerVoice());
        if (m_ready) m_ready();
    });
    m_speech->setVoice(prayerVoice());
    m_speech->setRate(m_choices.rate / 10.0);
}

void PrayAloud::setSpeechMaker(SpeechMaker make)
{
    m_makeSpeech = std::move(make);
    if (m_choices.aloud) engine();
}

vexl::speech::Speech *PrayAloud::engine()
{
    if (!m_speech && m_makeSpeech) {
        m_ownSpeech = std::exchange(m_makeSpeech, {})();
        setSpeech(m_ownSpeech.get());
    }
    return m_speech;
}

QString PrayAloud::unavailableReason() const
{
    // An engine still to be made is offered: the user finds out when asking for it.
    if (!m_speech && m_makeSpeech) return QString();
    if (!m_speech) return QCoreApplication::translate("rosary::PrayAloud", "No speech engine is installed.");
    return m_speech->unavailableReason();
}

void PrayAloud::setChoices(const Choices &choices)
{
    if (choices.aloud) engine();
    const Choices before = std::exchange(m_choices, choices);
    if (m_speech) {
        m_speech->setVoice(prayerVoice());
        m_speech->setRate(choices.rate / 10.0);
    }
    if (!active()) {
        silence();
        return;
    }
    if (!choices.advance) m_advance.stop();
    // Nothing changes while a window is open in front: the menus cannot be reached then.
    if (!m_inFront.isEmpty() || !m_rosaryVisible) return;
    if (!before.aloud) {
        m_leading = true;
        if (!m_shownLabel.isEmpty()) read({m_shownLabel});
    } else if (!before.advance && choices.advance && !reading()) {
        // The prayer shown has been read already: the rosary goes on from it.
        m_leading = true;
        allRead();
    }
}

namespace {

bool speaks(const vexl::speech::Voice &voice, const QString &language)
{
    return !voice.language.isEmpty() && QLocale(voice.language).language() == QLocale(language).language();
}

} // namespace

QString PrayAloud::VoiceFor(const QList<vexl::speech::Voice> &voices, const QString &chosen,
                            const QString &language)
{
    for (const vexl::speech::Voice &v : voices)
        if (v.name == chosen && speaks(v, language)) return chosen;
    for (const vexl::speech::Voice &v : voices)
        if (speaks(v, language)) return v.name;
    return chosen;
}

bool PrayAloud::HasVoiceOf(const QList<vexl::speech::Voice> &voices, const QString &language)
{
    return std::any_of(voices.begin(), voices.end(), [&](const auto &v) { return speaks(v, language); });
}

QString PrayAloud::prayerVoice() const
{
    return VoiceFor(m_speech ? m_speech->voices() : QList<vexl::speech::Voice>(), m_choices.voice,
                    CurrentPrayerLanguage());
}

void PrayAloud::userStep()
{
    silence();
    m_leading = true;
}

void PrayAloud::takeLead()
{
    silence();
    m_leading = false;
}

QString PrayAloud::MysteryTitle(const QString &mysteryText)
{
    // "1. The Annunciation (Lk 1:26-38; Is 7:10-15)": the references would be spelled out letter by
    // letter.
    static const QRegularExpression references(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
    return firstLine(mysteryText).remove(references);
}

bool PrayAloud::active() const
{
    return m_choices.aloud && m_speech && m_speech->available();
}

void PrayAloud::setPrayerText(const QString &text)
{
    m_view.setPrayerText(text);
    // A step made while the rosary is hidden (after its end) shows nothing to read.
    if (!m_rosaryVisible) return;
    m_shownLabel = text;
    m_label = text;
    scheduleFlush();
}

void PrayAloud::setMysteryText(const QString &text)
{
    m_view.setMysteryText(text);
    if (text.isEmpty()) {
        m_lastMystery.clear();
        return;
    }
    // The title is read where a decade's mystery first appears, not again on its every bead.
    if (text == m_lastMystery) return;
    m_lastMystery = text;
    if (!m_rosaryVisible) return;
    m_title = MysteryTitle(text);
    scheduleFlush();
}

void PrayAloud::setRosaryVisible(bool visible)
{
    m_view.setRosaryVisible(visible);
    m_rosaryVisible = visible;
    if (visible) return;
    m_label.reset();
    m_title.clear();
    m_shownLabel.clear();
    m_advance.stop();
}

template <typename Show> auto PrayAloud::inFront(const QStringList &texts, bool closes, Show show)
{
    m_flush.stop();
    m_advance.stop();
    // Read now: what the window in front shows, after a novena heading that opened just before it.
    QStringList toRead = std::exchange(m_intro, {}) + texts;
    m_inFront.append(closes);
    if (active())
        read(toRead);
    else
        silence();
    const auto finish = [&] {
        const bool byItself = std::exchange(m_closing, false);
        m_inFront.removeLast();
        m_advance.stop();
        m_queue.clear();
        stopReading();
        // A text that closes by itself, closed by the user instead: the user leads.
        if (closes && !byItself && advancing() && m_leading) takeLead();
        scheduleFlush();
    };
    if constexpr (std::is_void_v<std::invoke_result_t<Show>>) {
        show();
        finish();
    } else {
        auto result = show();
        finish();
        return result;
    }
}

void PrayAloud::showExtraPrayer(const QString &title, const QString &text)
{
    inFront({text}, true, [&] { m_view.showExtraPrayer(title, text); });
}

bool PrayAloud::askYesNo(const QString &message, const QString &title)
{
    return inFront({message}, false, [&] { return m_view.askYesNo(message, title); });
}

std::optional<RosaryKind> PrayAloud::chooseNovenaKind(RosaryKind lastMode)
{
    return inFront({}, false, [&] { return m_view.chooseNovenaKind(lastMode); });
}

std::optional<QString> PrayAloud::editIntention(const QString &caption, const QString &intention)
{
    return inFront({caption, intention}, false, [&] { return m_view.editIntention(caption, intention); });
}

void PrayAloud::showMessage(const QString &text)
{
    inFront({text}, false, [&] { m_view.showMessage(text); });
}

void PrayAloud::showNovena(const QString &caption, const QString &text)
{
    const bool opening = !m_novenaWindow.novenaShown();
    m_novenaWindow.showNovena(caption, text);
    // Read when it opens; every step brings it up to date, which is not read again.
    if (!opening || !active()) return;
    m_intro << firstLine(text);
    scheduleFlush();
}

void PrayAloud::read(QStringList texts)
{
    m_advance.stop();
    texts.removeAll(QString());
    m_queue = texts;
    // A text still being read is replaced by the first of these, or stopped when there is none.
    readNext();
}

void PrayAloud::readNext()
{
    if (m_queue.isEmpty()) {
        stopReading();
        allRead();
        return;
    }
    m_current = m_queue.takeFirst();
    // Each text replaces the one before: the engine reads one at a time.
    m_speech->say(m_current);
}

void PrayAloud::spoken()
{
    // The end of a text stopped already is no news.
    if (m_current.isEmpty()) return;
    m_current.clear();
    readNext();
}

void PrayAloud::allRead()
{
    if (!advancing() || !m_leading || m_flush.isActive()) return;
    if (!m_inFront.isEmpty()) {
        if (m_inFront.last()) m_advance.start(m_choices.pause);
        return;
    }
    if (m_rosaryVisible && m_session) m_advance.start(m_choices.pause);
}

void PrayAloud::advance()
{
    if (!advancing() || !m_leading) return;
    if (!m_inFront.isEmpty()) {
        if (!m_inFront.last()) return;
        m_closing = true;
        m_view.hideExtraPrayer();
        return;
    }
    if (m_rosaryVisible && m_session) m_session->NextPrayer();
}

void PrayAloud::silence()
{
    m_advance.stop();
    m_flush.stop();
    m_queue.clear();
    m_intro.clear();
    m_title.clear();
    m_label.reset();
    stopReading();
}

void PrayAloud::stopReading()
{
    if (m_current.isEmpty()) return;
    m_current.clear();
    if (m_speech) m_speech->stop();
}

void PrayAloud::scheduleFlush()
{
    // A window in front is read first; the step beneath is read once it has closed.
    if (m_inFront.isEmpty()) m_flush.start();
}

void PrayAloud::flush()
{
    if (!m_inFront.isEmpty()) return;
    QStringList texts = std::exchange(m_intro, {});
    if (!m_title.isEmpty()) texts << std::exchange(m_title, QString());
    if (m_label) texts << *std::exchange(m_label, std::nullopt);
    if (texts.isEmpty() || !active()) return;
    read(texts);
}

} // namespace rosary
