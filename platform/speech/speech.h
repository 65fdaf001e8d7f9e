// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace vexl::speech {

// A voice the speech engine offers.
struct Voice
{
    QString name;
    QString language; // a locale name such as "en_US"

    friend bool operator==(const Voice &, const Voice &) = default;
};

// The desktop's speech engine as the program sees it: one text read at a time, stopped at once on
// request, and a word back when a text has been read to its end. The program reads through the
// engine on Qt TextToSpeech; the tests through one that records what would be said.
class Speech
{
public:
    virtual ~Speech() = default;

    // Empty while texts can be read; otherwise why not, in words for the user (no engine, no
    // voice, no sound device).
    virtual QString unavailableReason() const = 0;
    bool available() const { return unavailableReason().isEmpty(); }
    virtual QList<Voice> voices() const = 0;
    // The voice in use, by name; setVoice with a name the engine does not offer (or none) keeps
    // the engine's own choice.
    virtual QString voice() const = 0;
    virtual void setVoice(const QString &name) = 0;
    // -1 slowest, 0 the engine's normal pace, 1 fastest; values beyond are held to that range.
    virtual void setRate(double rate) = 0;
    // Starts reading `text`, first stopping whatever is being read.
    virtual void say(const QString &text) = 0;
    // Stops reading at once, mid-word; the text stopped is not reported as spoken.
    virtual void stop() = 0;
    virtual bool speaking() const = 0;

    // Called when the text last given to say() has been read to its end.
    void onSpoken(std::function<void()> spoken) { m_spoken = std::move(spoken); }
    // Called when the engine could not read the text to its end; the reason in words. An engine
    // that cannot read any more says so in unavailableReason() from then on.
    void onFailed(std::function<void(const QString &reason)> failed) { m_failed = std::move(failed); }
    // Called when an engine that was still coming up has come up (its voices are known now) or has
    // given up (unavailableReason() says why). An engine that is there at once never calls it.
    void onReady(std::function<void()> ready) { m_ready = std::move(ready); }

protected:
    void notifySpoken() const
    {
        if (m_spoken) m_spoken();
    }
    void notifyFailed(const QString &reason) const
    {
        if (m_failed) m_failed(reason);
    }

    void notifyReady() const
    {
        if (m_ready) m_ready();
    }

private:
    std::function<void()> m_ready;
    std::function<void()> m_spoken;
    std::function<void(const QString &)> m_failed;
};

} // namespace vexl::speech
