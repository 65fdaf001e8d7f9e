// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmpic.h"

#include "platform/clock/clock.h"
#include "platform/variant/checked.h"
#include "windows/companionlayout.h"
#include "windows/vxlabel.h"

#include <QEvent>
#include <QHideEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace rosary {

namespace {

// The captions as written; each is shown in the windows' language.
const char *const Captions[frmPic::PictureCount] = {
    QT_TRANSLATE_NOOP("rosary::frmPic", "Our Lady of Mt. Carmel, pray for us!"),
    QT_TRANSLATE_NOOP("rosary::frmPic", "Our Lady of Fatima, pray for us!"),
    QT_TRANSLATE_NOOP(
        "rosary::frmPic",
        "Mary, you were crowned Queen of Heaven by Jesus.  Please pray for us in the hour of our need."),
    QT_TRANSLATE_NOOP("rosary::frmPic", "Sacred Heart of Jesus, we seek Thy intercession in our need!"),
    QT_TRANSLATE_NOOP("rosary::frmPic",
                      "Sacred Heart of Jesus, the Supreme Manifestation of God's tender Mercy, we "
                      "dedicate our lives to You!"),
    QT_TRANSLATE_NOOP("rosary::frmPic",
                      "Immaculate Heart of Mary, Most Precious Virgin, we fly to you for your true aid!"),
    QT_TRANSLATE_NOOP("rosary::frmPic", "Nuestra Señora de Guadalupe, ruega por nosotros peccadores.  Amen."),
    QT_TRANSLATE_NOOP(
        "rosary::frmPic",
        "St. Michael the Archangel, defend us in battle; be our safeguard against the wickedness and "
        "snares of the devil. May God rebuke him, we humbly pray. And do you, O prince of the heavenly "
        "host, by the power of God, cast into Hell Satan and all the evil spirits who prowl about the "
        "world seeking the ruin of souls. Amen"),
};

// The order in which a random draw picks the first picture.
constexpr qint32 FirstPictureOrder[frmPic::PictureCount] = {0, 1, 4, 2, 3, 5, 6, 7};

// Only the JPEG reader is asked: letting the reader guess the format would load and ask every
// image plug-in on the way.
QImage readPicture(qint32 number)
{
    QImageReader reader(QStringLiteral(":/pictures/picture%1.jpg").arg(number), "jpg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The picture drawn and decoded ahead for the next picture window, with its number.
std::optional<std::pair<qint32, QImage>> g_preparedPicture;

} // namespace

qint32 frmPic::prepareFirstPicture()
{
    const qint32 number = firstPicture(RandomInRange(0, 7));
    g_preparedPicture.emplace(number, readPicture(number));
    return number;
}

qint16 RandomInRange(qint16 low, qint16 high)
{
    const double u = vexl::Random::instance().next();
    const qint16 span = vexl::checked16(std::abs(qint32(high) - qint32(low)));
    const qint16 v = vexl::checked16(static_cast<qint64>(std::floor(span * u + 0.5)) + low);
    return v < high ? v : high;
}

qint32 firstPicture(qint16 r)
{
    if (r < 0 || r >= frmPic::PictureCount) vexl::raiseStandard(vexl::err::SubscriptOutOfRange);
    return FirstPictureOrder[r];
}

frmPic::frmPic(QWidget *parent)
    : QDialog(parent), m_pic(new QLabel(this)), m_lblCaption(new QLabel), m_cmdNext(new QPushButton(this)),
      m_cmdOkay(new QPushButton(this))
{
    setWindowTitle(tr("Pray the Rosary Daily!"));
    setModal(true);

    // The program prepares the greeting picture while it starts; a window made without that draws
    // and decodes its own here.
    if (!g_preparedPicture) prepareFirstPicture();
    m_picNo = g_preparedPicture->first;
    m_pic->setPixmap(QPixmap::fromImage(std::move(g_preparedPicture->second)));
    m_decoded = m_picNo;
    g_preparedPicture.reset();

    for (int i = 0; i < PictureCount; ++i)
        m_picCaption[i] = tr(Captions[i]);

    m_pic->setScaledContents(true);

    // The caption in the rich-text label's font. A caption longer than its frame takes room from the
    // picture above it (see layoutPicture); the scroll area is only the last resort.
    m_captionArea = new QScrollArea(this);
    m_captionArea->setFrameShape(QFrame::NoFrame);
    m_captionArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_captionArea->setWidgetResizable(true);
    m_captionArea->setFocusPolicy(Qt::NoFocus);
    m_lblCaption->setWordWrap(true);
    m_lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblCaption->setTextFormat(Qt::PlainText);
    m_captionArea->setWidget(m_lblCaption);

    m_cmdNext->setText(tr("Next picture"));
    m_cmdOkay->setText(tr("Done"));
    // Enter presses the button with the focus, and "Done" when none has it.
    m_cmdNext->setAutoDefault(true);
    m_cmdOkay->setAutoDefault(true);
    m_cmdOkay->setDefault(true);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmPic::cmdNext_Click);
    // Hidden, not discarded: "Images" shows the same picture again.
    connect(m_cmdOkay, &QPushButton::clicked, this, &QDialog::reject);

    applyZoom();
    showPicture();
}

void frmPic::applyZoom()
{
    setClientSizeTwips(*this, ClientWidth, ClientHeight);
    const QFont caption = VXLabel::labelFont(VXLabel::Weight::Regular);
    m_lblCaption->setFont(zoomedFont(caption, caption.pointSizeF()));
    applyZoomedFont(*m_cmdNext);
    applyZoomedFont(*m_cmdOkay);
    QRect next = twipsRect(*this, 120, 3996, 1200, 264);
    QRect okay = twipsRect(*this, 2052, 3996, 1200, 264);
    // A button's text longer than the design's button (a translation) widens the button, and the
    // window as much, so no text is cut; the picture and caption stay centred above them.
    const auto growth = [](const QPushButton &button, const QRect &place) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.rect = QRect(QPoint(), place.size());
        const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const int text = button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&'));
        return std::max(0, text - room.width());
    };
    const int growNext = growth(*m_cmdNext, next);
    const int growOkay = growth(*m_cmdOkay, okay);
    if (growNext + growOkay > 0) {
        setFixedWidth(width() + growNext + growOkay);
        next.setWidth(next.width() + growNext);
        okay.translate(growNext, 0);
        okay.setWidth(okay.width() + growOkay);
    }
    m_cmdNext->setGeometry(next);
    m_cmdOkay->setGeometry(okay);
    layoutPicture();
}

QString frmPic::PicCaption(int index) const
{
    if (index < 0 || index >= PictureCount) vexl::raiseStandard(vexl::err::SubscriptOutOfRange);
    return m_picCaption[index];
}

void frmPic::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_cmdOkay->setFocus();
}

void frmPic::showEvent(QShowEvent *event)
{
    if (m_decoded != m_picNo) showPicture();
    QDialog::showEvent(event);
}

void frmPic::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Closed, the window holds no decoded picture (over half a megabyte, and the label's scaled
    // copy) through the rest of the run; showing it again decodes its picture anew.
    if (!event->spontaneous()) {
        m_pic->clear();
        m_decoded = -1;
    }
}

void frmPic::cmdNext_Click()
{
    m_picNo = m_picNo >= PictureCount - 1 ? 0 : m_picNo + 1;
    showPicture();
}

void frmPic::showPicture()
{
    m_lblCaption->setText(m_picCaption[m_picNo]);
    // Only the picture shown is held decoded: start-up pays for one picture, not all eight, and
    // going through them keeps one in memory.
    if (m_decoded != m_picNo) {
        m_pic->setPixmap(QPixmap::fromImage(readPicture(m_picNo)));
        m_decoded = m_picNo;
    }
    // A reader names the picture by its caption.
    m_pic->setAccessibleName(m_picCaption[m_picNo]);
    layoutPicture();
}

void frmPic::layoutPicture()
{
    // The caption's frame grows upward until the whole caption shows; the picture keeps its own
    // proportions, centred in what is left of its frame, instead of being stretched to fill it.
    // A window widened for its buttons keeps its picture and caption in the middle.
    const int offset = (width() - twipsToPixelsX(*this, 3336)) / 2;
    const QRect pictureFrame = twipsRect(*this, 72, 60, 3228, 3276).translated(offset, 0);
    QRect captionFrame = twipsRect(*this, 36, 3372, 3288, 576).translated(offset, 0);
    const int needed = m_lblCaption->heightForWidth(captionFrame.width());
    if (needed > captionFrame.height()) {
        const int grow = std::min(needed - captionFrame.height(), pictureFrame.height() / 2);
        captionFrame.setTop(captionFrame.top() - grow);
    }
    m_captionArea->setGeometry(captionFrame);

    QRect frame = pictureFrame;
    frame.setBottom(std::min(frame.bottom(), captionFrame.top() - 1 - twipsToPixelsY(*this, 3372 - 3336)));
    const QSize picture = m_pic->pixmap().size();
    if (picture.isEmpty()) {
        m_pic->setGeometry(frame);
        return;
    }
    const QSize fitted = picture.scaled(frame.size(), Qt::KeepAspectRatio);
    m_pic->setGeometry(QRect(QPoint(frame.left() + (frame.width() - fitted.width()) / 2,
                                    frame.top() + (frame.height() - fitted.height()) / 2),
                             fitted));
}

} // namespace rosary
