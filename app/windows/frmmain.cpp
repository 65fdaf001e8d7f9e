// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmmain.h"

#include "engine/beadtable.h"
#include "engine/progress.h"
#include "journal/journal.h"
#include "platform/app/application.h"
#include "platform/dialogs/dialogs.h"
#include "session/module1.h"
#include "texts/prayerlanguage.h"
#include "texts/prayertexts.h"
#include "vexl/chelp.h"
#include "vexl/cshell1.h"
#include "vexl/cutil.h"
#include "vexl/enums.h"
#include "windows/accessible.h"
#include "windows/application.h"
#include "windows/companionlayout.h"
#include "windows/desktoptheme.h"
#include "windows/frmextra.h"
#include "windows/frmintention.h"
#include "windows/frmjournal.h"
#include "windows/frmnovena.h"
#include "windows/frmpic.h"
#include "windows/frmpromises.h"
#include "windows/frmspeech.h"
#include "windows/frmstate.h"
#include "windows/placement.h"
#include "windows/rosarypicture.h"
#include "windows/sayprayer.h"
#include "windows/sessionsave.h"
#include "windows/translations.h"
#include "windows/vxlabel.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace rosary {

namespace {

// Design positions in twips: left, top, width, height.
struct DesignRect
{
    int left, top, width, height;
};
constexpr DesignRect kPic{24, 60, 4296, 4488};
constexpr DesignRect kTxtPray{4356, 48, 3600, 2796};
constexpr DesignRect kTxtMystery{4368, 2856, 3600, 1704};
// The progress line under the picture, across the window; the client area grows by its height
// and margins only while it is shown.
constexpr DesignRect kLblProgress{24, 4560, 7956, 300};
constexpr int kProgressExtraHeight = 336;

// One item of a menu control array. A caption of "-" is a separator.
struct MenuItem
{
    int index;
    const char *caption; // untranslated; "-" for a separator
    int shortcut;        // combined key code, 0 for none
    bool checkable;
    int alternate = 0; // a second shortcut, 0 for none
};

constexpr int key(QKeyCombination combination)
{
    return combination.toCombined();
}

constexpr MenuItem kFileItems[] = {
    {MenuState::ExitItem, QT_TRANSLATE_NOOP("rosary::frmMain", "E&xit"), key(Qt::CTRL | Qt::Key_X), false},
};
constexpr MenuItem kBeginItems[] = {
    {MenuState::NormalItem, QT_TRANSLATE_NOOP("rosary::frmMain", "&Normal Rosary"),
     key(QKeyCombination(Qt::Key_F2)), false},
    {MenuState::ProlifeItem, QT_TRANSLATE_NOOP("rosary::frmMain", "&Prolife Rosary"),
     key(QKeyCombination(Qt::Key_F3)), false},
    {MenuState::ChapletItem, QT_TRANSLATE_NOOP("rosary::frmMain", "&Chaplet of Divine Mercy"),
     key(QKeyCombination(Qt::Key_F4)), false},
    {MenuState::AfterModes, "-", 0, false},
    {MenuState::ResumeItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Resume"), 0, false},
    {MenuState::AfterResume, "-", 0, false},
    {MenuState::MysteryItem(mysteries::Joyful), QT_TRANSLATE_NOOP("rosary::frmMain", "Joyful Mysteries"), 0,
     true},
    {MenuState::MysteryItem(mysteries::Sorrowful),
     QT_TRANSLATE_NOOP("rosary::frmMain", "Sorrowful Mysteries"), 0, true},
    {MenuState::MysteryItem(mysteries::Glorious), QT_TRANSLATE_NOOP("rosary::frmMain", "Glorious Mysteries"),
     0, true},
    // Added later: shown under the three sets, numbered after the items that were already there.
    {MenuState::LuminousItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Luminous Mysteries"), 0, true},
    {MenuState::ScheduleItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Weekly Schedule with Luminous Mysteries"),
     0, true},
    {MenuState::AfterMysteries, "-", 0, false},
    {MenuState::NovenaItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Novena"), 0, true},
    {MenuState::EditIntentionItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Edit Novena Intention"), 0, false},
    {MenuState::JournalItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Prayer Journal"), 0, false},
};
constexpr MenuItem kPrayerItems[] = {
    {MenuState::NextItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Next prayer"), key(Qt::CTRL | Qt::Key_N),
     false},
    {MenuState::PreviousItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Previous Prayer"),
     key(Qt::CTRL | Qt::Key_P), false},
    {MenuState::AfterSteps, "-", 0, false},
    {MenuState::FatimaOneItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Fatima Prayer I"), 0, false},
    {MenuState::FatimaTwoItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Fatima Prayer II"), 0, false},
    {MenuState::MemorareItem, QT_TRANSLATE_NOOP("rosary::frmMain", "The Memorare"), 0, false},
    // Added later, after the prayers, so the items that were there keep their numbers.
    {MenuState::AfterPrayers, "-", 0, false},
    {MenuState::PrayAloudItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Pray Aloud"), 0, true},
    {MenuState::AdvanceItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Advance Automatically"), 0, true},
    {MenuState::SpeechSettingsItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Speech Settings..."), 0, false},
    {MenuState::AfterSpeech, "-", 0, false},
};
constexpr MenuItem kWindowItems[] = {
    {MenuState::Window1Item, QT_TRANSLATE_NOOP("rosary::frmMain", "Enable Window 1"),
     key(Qt::CTRL | Qt::Key_F1), true},
    {MenuState::Window2Item, QT_TRANSLATE_NOOP("rosary::frmMain", "Enable Window 2"),
     key(Qt::CTRL | Qt::Key_F2), true},
    {MenuState::AfterWindows, "-", 0, false},
    {MenuState::LargerItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Larger"), key(Qt::CTRL | Qt::Key_Equal),
     false, key(Qt::CTRL | Qt::Key_Plus)},
    {MenuState::SmallerItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Smaller"), key(Qt::CTRL | Qt::Key_Minus),
     false},
    {MenuState::NormalSizeItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Normal Size"),
     key(Qt::CTRL | Qt::Key_0), false},
    {MenuState::AfterSizes, "-", 0, false},
    {MenuState::FitItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Fit to Window"), 0, true},
    {MenuState::ContrastItem, QT_TRANSLATE_NOOP("rosary::frmMain", "High Contrast"), 0, true},
    {MenuState::NovenaWindowItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Show Novena Window"), 0, false},
    {MenuState::ShowProgressItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Show Progress"), 0, true},
};

constexpr MenuItem kHelpItems[] = {
    {MenuState::ContentsItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Contents"), 0, false},
    {MenuState::IndexItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Index"), 0, false},
    {MenuState::AfterIndex, "-", 0, false},
    {MenuState::EmailItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Contact author via Email"), 0, false},
    {MenuState::WebItem, QT_TRANSLATE_NOOP("rosary::frmMain", "Visit Vuridovur on the Web"), 0, false},
    {MenuState::AfterLinks, "-", 0, false},
    {MenuState::AboutItem, QT_TRANSLATE_NOOP("rosary::frmMain", "About"), 0, false},
};

// The author's address and web page are the build's (see the top CMakeLists).
const QString kAuthorEmail = QStringLiteral(ROSARY_AUTHOR_EMAIL);
const QString kWebTarget = QStringLiteral(ROSARY_WEB_PAGE);

// A mail-to address as mail programs read it (RFC 6068): the address and the subject
// percent-encoded, the space of the subject too, which a bare one would end the address at.
QString mailTarget()
{
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(kAuthorEmail, QByteArrayLiteral("!$'()*+,;:@"))) +
           QStringLiteral("?subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Ruvovodi v6.0")));
}
// The About topic's context number in the help file.
constexpr qint32 kAboutContext = 1;

// The prayers of the Prayer menu, by item index.
struct MenuPrayer
{
    int index;
    qint16 id;
    const char *title; // untranslated
};
constexpr MenuPrayer kMenuPrayers[] = {
    {MenuState::FatimaOneItem, 142, QT_TRANSLATE_NOOP("rosary::frmMain", "Fatima Prayer I")},
    {MenuState::FatimaTwoItem, 143, QT_TRANSLATE_NOOP("rosary::frmMain", "Fatima Prayer II")},
    {MenuState::MemorareItem, 144, QT_TRANSLATE_NOOP("rosary::frmMain", "The Memorare")},
};

const char *const kFirstPrayerHint = QT_TRANSLATE_NOOP(
    "rosary::frmMain", "You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to "
                       "go to the next prayer.   Press ESC to exit this program.");

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A user who prays aloud hears nothing once the engine cannot read: said once, in a note that waits
// for nobody, so the window and its keys go on as before.
void tellNothingIsRead(QWidget &window, const QString &reason)
{
    const QString name = QStringLiteral("speechUnavailable");
    if (window.findChild<QMessageBox *>(name)) return;
    auto *note =
        new QMessageBox(QMessageBox::Information, window.windowTitle(), reason, QMessageBox::Ok, &window);
    note->setObjectName(name);
    note->setWindowModality(Qt::NonModal);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->show();
}

} // namespace

frmMain::frmMain()
    : m_client(new QWidget(this)), m_pic(new RosaryPicture(m_client)), m_txtPray(new VXLabel(m_client)),
      m_txtMystery(new VXLabel(m_client)), m_lblProgress(new QLabel(m_client)), m_timer1(new QTimer(this)),
      m_ahead(new QTimer(this)), m_aloud(*this, *this), m_session(m_aloud, m_aloud)
{
    m_aloud.attach(m_session);
    m_session.setJournal([this] { return &journal(); });
    // An engine that fails while reading says why in the items, and disables them once it cannot
    // read at all.
    m_aloud.onFailed([this](const QString &reason) {
        showSpeechItems(reason);
        if (m_session.options().prayAloud && !m_aloud.available()) tellNothingIsRead(*this, reason);
    });
    m_aloud.onReady([this] { showSpeechItems(); });
    setWindowTitle(tr("Ruvovodi For Windows 95/98, v.6.0"));
    setObjectName(QStringLiteral("frmMain"));
    m_pic->setObjectName(QStringLiteral("Pic"));
    m_txtPray->setObjectName(QStringLiteral("txtPray"));
    m_txtMystery->setObjectName(QStringLiteral("txtMystery"));
    m_pic->setAccessibleName(tr("Rosary"));
    m_txtPray->setAccessibleName(tr("Prayer"));
    m_txtMystery->setAccessibleName(tr("Mystery"));
    m_lblProgress->setObjectName(QStringLiteral("lblProgress"));
    m_lblProgress->setAccessibleName(tr("Progress"));
    m_lblProgress->hide();
    m_pic->setFocusPolicy(Qt::StrongFocus);
    m_pic->installEventFilter(this);
    // A click on the prayer or the mystery takes the lead back from the reading, as one on the
    // picture does.
    m_txtPray->installEventFilter(this);
    m_txtMystery->installEventFilter(this);
    // While the picture is hidden the window's own area holds the focus, so the menu bar has a
    // widget to hand the keyboard back to after keyboard use, and Enter and Esc reach the window.
    m_client->setFocusPolicy(Qt::ClickFocus);
    // Fit to Window lays the content out again whenever the window's area changes size.
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    relayout();
    createMenus();

    m_timer1->setInterval(Timer1Interval);
    connect(m_timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    m_ahead->setSingleShot(true);
    connect(m_ahead, &QTimer::timeout, this, &frmMain::prepareAhead);
}

frmMain::~frmMain() = default;

qint16 frmMain::textMargin() const
{
    if (!m_textMargin && m_frmExtra) m_textMargin = TextMargin(*m_frmExtra);
    return m_textMargin.value_or(0);
}

void frmMain::relayout()
{
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    const double zoom = m_session.options().zoom / double(Preferences::NormalZoom);
    const int clientHeight = designClientHeight();
    // The controls keep their design positions at the zoom, so the design client area at the zoom
    // is the least the window needs.
    const QSize least(Module1::TwipsToPixels(ClientWidth * zoom, dpiX),
                      Module1::TwipsToPixels(clientHeight * zoom, dpiY));
    m_client->setMinimumSize(least);
    double scale = zoom;
    QPoint origin;
    if (m_session.options().fitToWindow) {
        const double width = Module1::TwipsToPixelsF(ClientWidth, dpiX);
        const double height = Module1::TwipsToPixelsF(clientHeight, dpiY);
        const QSize area = m_client->size().expandedTo(least);
        scale = std::max(zoom, std::min(area.width() / width, area.height() / height));
        origin = QPoint(int((area.width() - width * scale) / 2), int((area.height() - height * scale) / 2));
    }
    m_scale = scale;
    const auto place = [&](QWidget *control, const DesignRect &r) {
        control->setGeometry(origin.x() + Module1::TwipsToPixels(r.left * scale, dpiX),
                             origin.y() + Module1::TwipsToPixels(r.top * scale, dpiY),
                             Module1::TwipsToPixels(r.width * scale, dpiX),
                             Module1::TwipsToPixels(r.height * scale, dpiY));
    };
    place(m_pic, kPic);
    place(m_txtPray, kTxtPray);
    place(m_txtMystery, kTxtMystery);
    m_txtPray->setZoom(scale);
    m_txtMystery->setZoom(scale);
    place(m_lblProgress, kLblProgress);
    QFont progressFont = font();
    progressFont.setPointSizeF(progressFont.pointSizeF() * scale);
    m_lblProgress->setFont(progressFont);
}

int frmMain::designClientHeight() const
{
    return ClientHeight + (m_session.options().showProgress ? kProgressExtraHeight : 0);
}

bool frmMain::fitsAt(qint16 percent) const
{
    const QRect area = FreeArea(*this);
    if (area.isEmpty()) return true;
    const QMargins frame = FrameAllowance(*this);
    const QSize frameRoom(frame.left() + frame.right(), frame.top() + frame.bottom());
    const double zoom = percent / double(Preferences::NormalZoom);
    const auto pixels = [this, zoom](int width, int height) {
        return QSize(Module1::TwipsToPixels(width * zoom, logicalDpiX()),
                     Module1::TwipsToPixels(height * zoom, logicalDpiY()));
    };
    // Around the content: the menu bar and the frame, as they are once the window is on screen.
    const QSize around = isVisible() ? frameGeometry().size() - m_client->size()
                                     : QSize(0, menuBar()->sizeHint().height()) + frameRoom;
    const QSize window = pixels(ClientWidth, designClientHeight()) + around;
    const QSize greeting = pixels(frmPic::ClientWidth, frmPic::ClientHeight) + frameRoom;
    return window.boundedTo(area.size()) == window && greeting.boundedTo(area.size()) == greeting;
}

qint16 frmMain::fittingZoom(qint16 percent) const
{
    while (percent > Preferences::NormalZoom && !fitsAt(percent))
        percent = static_cast<qint16>(percent - Preferences::ZoomStep);
    return std::max(percent, Preferences::NormalZoom);
}

void frmMain::setZoom(qint16 percent)
{
    if (!Preferences::isZoomStep(percent)) return;
    // Larger steps stop where the window would no longer fit its screen.
    const qint16 current = m_session.options().zoom;
    if (percent > current) percent = std::max(current, fittingZoom(percent));
    const QSize before = m_client->minimumSize();
    const QSize window = size();
    if (!m_session.SetZoom(percent)) return;
    relayout();
    // The window's own least size follows at once, so a smaller window is not held at the old one.
    layout()->activate();
    // The window grows and shrinks by what its content did, unless it fills the screen.
    if (!isMaximized() && !isFullScreen()) {
        QSize grown = window + (m_client->minimumSize() - before);
        // No larger than the screen's free area (a window already filling it grows no more), and
        // grown near the screen's edge, it moves back inside.
        const QRect area = FreeArea(*this);
        const QMargins frame = FrameAllowance(*this);
        if (!area.isEmpty())
            grown = grown.boundedTo(area.size() -
                                    QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
        resize(grown);
        KeepInside(*this);
    }
    if (m_frmExtra) {
        m_frmExtra->applyZoom();
        m_textMargin.reset();
    }
    if (m_frmPic) m_frmPic->applyZoom();
    if (m_frmNovena) m_frmNovena->applyZoom();
}

void frmMain::setFitToWindow(bool fit)
{
    if (m_session.SetFitToWindow(fit)) relayout();
    if (QAction *item = m_mnuWindow[MenuState::FitItem]) item->setChecked(fit);
}

void frmMain::setShowProgress(bool show)
{
    const QSize before = m_client->minimumSize();
    const QSize window = size();
    if (!m_session.SetShowProgress(show)) return;
    relayout();
    layout()->activate();
    // The line takes room of its own under the picture, and gives it back; grown near the screen's
    // edge, the window moves back inside, and at a zoom too large for the line it comes down to
    // what fits, as at start-up.
    if (!isMaximized() && !isFullScreen()) {
        resize(window + (m_client->minimumSize() - before));
        KeepInside(*this);
        if (const qint16 fits = fittingZoom(m_session.options().zoom); fits < m_session.options().zoom)
            setZoom(fits);
    }
    showProgress();
    if (QAction *item = m_mnuWindow[MenuState::ShowProgressItem]) item->setChecked(show);
}

void frmMain::showProgress()
{
    const bool shown = m_session.options().showProgress && !m_pic->isHidden();
    const BeadEngine &e = engine();
    const BeadStep *step = BeadTableRow(e.BeadNo());
    if (!shown || !step) {
        m_lblProgress->setVisible(shown);
        m_lblProgress->clear();
        m_pic->setRing(std::nullopt);
        return;
    }
    const QString text = ProgressText(e.RosaryMode(), e.whichmystery(), e.BeadNo());
    m_lblProgress->setText(text);
    m_lblProgress->setAccessibleDescription(text);
    m_lblProgress->show();
    m_pic->setRing(RosaryLayout().point(step->BeadIndex));
}

void frmMain::setHighContrast(bool high)
{
    if (m_session.SetHighContrast(high)) applyContrast();
    if (QAction *item = m_mnuWindow[MenuState::ContrastItem]) item->setChecked(high);
}

Contrast frmMain::contrast() const
{
    if (!m_session.options().highContrast) return Contrast::Normal;
    // A dark desktop keeps its dark ground: white on black.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128 ? Contrast::Dark
                                                                                : Contrast::Light;
}

void frmMain::applyContrast()
{
    const Contrast look = contrast();
    m_pic->canvas().setContrast(look);
    for (QWidget *label : std::initializer_list<QWidget *>{m_txtPray, m_txtMystery, m_lblProgress}) {
        if (look == Contrast::Normal) {
            label->setPalette(QPalette());
        } else {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, ContrastText(look));
            label->setPalette(colours);
        }
    }
    setBackdrop(m_backdrop);
}

void frmMain::createMenus()
{
    const auto addItems = [this](QMenu *menu, auto &slots, const auto &items, auto click) {
        for (const MenuItem &item : items) {
            const QString caption = tr(item.caption);
            QAction *action = nullptr;
            if (caption == u"-") {
                // A separator only: a caption would be drawn beside the line.
                action = menu->addSeparator();
            } else {
                action = menu->addAction(caption);
                if (item.alternate != 0)
                    action->setShortcuts({QKeySequence(item.shortcut), QKeySequence(item.alternate)});
                else
                    action->setShortcut(QKeySequence(item.shortcut));
                action->setCheckable(item.checkable);
                const int index = item.index;
                connect(action, &QAction::triggered, this, [this, click, index] { (this->*click)(index); });
            }
            slots[item.index] = action;
        }
    };
    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFileRoot"));
    addItems(file, m_mnuFile, kFileItems, &frmMain::mnuFile_Click);
    QMenu *begin = bar->addMenu(tr("&Rosary"));
    begin->setObjectName(QStringLiteral("mnuBeginRoot"));
    addItems(begin, m_mnuBegin, kBeginItems, &frmMain::mnuBegin_Click);
    QMenu *prayer = bar->addMenu(tr("Prayer"));
    prayer->setObjectName(QStringLiteral("mnuPrayerRoot"));
    addItems(prayer, m_mnuPrayer, kPrayerItems, &frmMain::mnuPrayer_Click);
    // A disabled speech item says why in its tooltip.
    prayer->setToolTipsVisible(true);
    // Last, after the items that were there: the languages by their own names, so a user who
    // cannot read the desktop's language finds theirs.
    QMenu *languages = prayer->addMenu(tr("Prayer Language"));
    languages->setObjectName(QStringLiteral("mnuPrayerLanguage"));
    m_mnuPrayer[MenuState::PrayerLanguageItem] = languages->menuAction();
    auto *group = new QActionGroup(languages);
    QStringList choices{QString()};
    choices << prayerlanguage::Codes();
    for (const QString &code : choices) {
        QAction *item =
            languages->addAction(code.isEmpty() ? tr("Automatic") : prayerlanguage::NativeName(code));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { setPrayerLanguage(code); });
        m_prayerLanguageItems.emplace_back(code, item);
    }
    QMenu *window = bar->addMenu(tr("Windows"));
    window->setObjectName(QStringLiteral("mnuWindowRoot"));
    addItems(window, m_mnuWindow, kWindowItems, &frmMain::mnuWindow_Click);

    // Two commands right on the menu bar.
    m_mnuPromises = bar->addAction(tr("Pr&omises of the Rosary"));
    m_mnuPromises->setObjectName(QStringLiteral("mnuPromises"));
    connect(m_mnuPromises, &QAction::triggered, this, &frmMain::mnuPromises_Click);
    m_mnuImages = bar->addAction(tr("&Images"));
    m_mnuImages->setObjectName(QStringLiteral("mnuImages"));
    connect(m_mnuImages, &QAction::triggered, this, &frmMain::mnuImages_Click);
    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelpRoot"));
    addItems(help, m_mnuHelp, kHelpItems, &frmMain::mnuHelp_Click);
}

namespace {

template <size_t N> QAction *itemOf(const std::array<QAction *, N> &items, int index)
{
    return index >= 0 && index < int(N) ? items[index] : nullptr;
}

} // namespace

QAction *frmMain::mnuFile(int index) const
{
    return itemOf(m_mnuFile, index);
}

QAction *frmMain::mnuBegin(int index) const
{
    return itemOf(m_mnuBegin, index);
}

QAction *frmMain::mnuPrayer(int index) const
{
    return itemOf(m_mnuPrayer, index);
}

QAction *frmMain::mnuWindow(int index) const
{
    return itemOf(m_mnuWindow, index);
}

QAction *frmMain::mnuHelp(int index) const
{
    return itemOf(m_mnuHelp, index);
}

QAction *frmMain::prayerLanguageItem(const QString &code) const
{
    for (const auto &[itemCode, item] : m_prayerLanguageItems)
        if (itemCode == code) return item;
    return nullptr;
}

void frmMain::setPrayerLanguage(const QString &choice)
{
    m_session.SetPrayerLanguage(choice);
    applyPrayerLanguage();
    m_session.PrayerLanguageChanged();
    // A voice of the new language, where the engine has one.
    applySpeech();
}

void frmMain::applyPrayerLanguage()
{
    const QString stored = m_session.options().prayerLanguage;
    SetPrayerLanguage(prayerlanguage::Resolve(stored, QLocale()));
    // A stored code this version does not know checks Automatic, which it stands for.
    if (QAction *item = prayerLanguageItem(prayerlanguage::Choice(stored))) item->setChecked(true);
}

void frmMain::setVisible(bool visible)
{
    // Showing the window the first time loads it, before anything of it appears.
    if (visible && !m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QMainWindow::setVisible(visible);
}

void frmMain::Form_Load()
{
    Module1::InitLibrary();
    // The size and look chosen in an earlier run, before the window takes its stored place; a zoom
    // chosen on a larger screen than this one comes down to what fits here. Until the user has
    // chosen, the look follows a dark or high-contrast desktop.
    m_session.SetZoom(fittingZoom(m_session.options().zoom));
    if (!Module1::HighContrastChosen) m_session.SetHighContrast(DesktopAsksForContrast());
    relayout();
    applyContrast();
    RestoreWindow(*this, 0);
    m_timer1->start();

    // The random source the picture window draws from is seeded by the system when the program
    // starts; a seed from the seconds since midnight would only make runs alike.

    // Nothing of the rosary shows until a mode is entered.
    m_pic->hide();
    m_txtPray->hide();
    m_txtMystery->hide();
    m_client->setFocus();
    setBackdrop(Backdrop::ButtonFace);

    applyPrayerLanguage();
    applySpeech();

    m_day = InitVars(m_session.mysterySchedule());
    engine().setScheduleChecked(m_session.options().luminousSchedule);
    // A missing help file ends the start here, before the main window shows.
    Module1::WireHelpFile();
    m_session.Load(m_day.whichmystery, Module1::Today());

    m_frmExtra = new frmExtra(this);

    // The devotional picture greets the user before the main window appears; loading goes on when
    // it is closed.
    m_frmPic = new frmPic(this);
    m_frmPic->exec();
}

bool frmMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QMainWindow::event(event);
}

void frmMain::Form_Activate()
{
    if (m_activated) return;
    m_activated = true;
    // Today's rosary of a novena may start here: with praying aloud on, the program leads it.
    m_aloud.userStep();
    m_session.FirstActivation();
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(*event)) {
        event->accept();
        mnuPrayer_Click(0);
    } else if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) m_aloud.takeLead();
    if (watched == m_client && event->type() == QEvent::Resize && m_session.options().fitToWindow) relayout();
    if (watched == m_pic && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The same route as Enter on the window and "Next prayer".
        if (isEnter(*key)) {
            mnuPrayer_Click(0);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::mnuFile_Click(int index)
{
    if (index == MenuState::ExitItem) close();
}

void frmMain::mnuBegin_Click(int index)
{
    if (engine().which()) {
        // Ignored; a checkable item has flipped its own mark, which goes back.
        showMenuState(engine().menus());
        return;
    }
    // Entering a rosary is a step the program leads on from; any other command stops the reading.
    const bool entersRosary = index == MenuState::NormalItem || index == MenuState::ProlifeItem ||
                              index == MenuState::ChapletItem || index == MenuState::ResumeItem ||
                              index == MenuState::NovenaItem;
    if (entersRosary)
        m_aloud.userStep();
    else
        m_aloud.takeLead();
    switch (index) {
    case MenuState::NormalItem:
        m_session.EnterMode(RosaryKind::Normal);
        break;
    case MenuState::ProlifeItem:
        m_session.EnterMode(RosaryKind::Prolife);
        break;
    case MenuState::ChapletItem:
        m_session.EnterMode(RosaryKind::Chaplet);
        break;
    case MenuState::ResumeItem:
        m_session.Resume();
        break;
    case MenuState::ScheduleItem:
        m_session.SetMysterySchedule(!m_session.options().luminousSchedule, m_day);
        break;
    case MenuState::NovenaItem:
        m_session.NovenaCommand();
        break;
    case MenuState::EditIntentionItem:
        m_session.EditIntention();
        break;
    case MenuState::JournalItem:
        PrayerJournal_Click();
        break;
    default:
        for (const qint16 set :
             {mysteries::Joyful, mysteries::Sorrowful, mysteries::Glorious, mysteries::Luminous})
            if (index == MenuState::MysteryItem(set)) m_session.SetMysteries(set);
        break;
    }
    // The engine reports changed marks; an unchanged one still has to lose Qt's own flip.
    showMenuState(engine().menus());
}

void frmMain::mnuPrayer_Click(int index)
{
    switch (index) {
    case MenuState::NextItem:
        // The reading stops mid-word and a step waiting for the pause is dropped: one step only.
        m_aloud.userStep();
        m_session.NextPrayer();
        return;
    case MenuState::PreviousItem:
        m_aloud.userStep();
        m_session.PreviousPrayer();
        return;
    case MenuState::PrayAloudItem:
        m_session.SetPrayAloud(!m_session.options().prayAloud);
        applySpeech();
        return;
    case MenuState::AdvanceItem:
        m_session.SetAdvanceAutomatically(!m_session.options().advanceAutomatically);
        applySpeech();
        return;
    case MenuState::SpeechSettingsItem:
        SpeechSettings_Click();
        return;
    default:
        for (const MenuPrayer &prayer : kMenuPrayers) {
            if (prayer.index != index) continue;
            // Read aloud like every prayer, but the user asked for it: it stays until closed.
            m_aloud.takeLead();
            SayPrayer(m_aloud, prayer.id, tr(prayer.title));
        }
        return;
    }
}

void frmMain::mnuWindow_Click(int index)
{
    // Qt has already flipped the item's mark; the engine's state and the options decide what it
    // shows.
    if (!engine().which()) {
        switch (index) {
        case MenuState::Window1Item:
        case MenuState::Window2Item:
            m_session.ToggleWindow(index);
            break;
        case MenuState::LargerItem:
        case MenuState::SmallerItem:
            setZoom(m_session.nextZoom(index == MenuState::LargerItem ? 1 : -1));
            break;
        case MenuState::NormalSizeItem:
            setZoom(Preferences::NormalZoom);
            break;
        case MenuState::FitItem:
            setFitToWindow(!m_session.options().fitToWindow);
            break;
        case MenuState::ContrastItem:
            setHighContrast(!m_session.options().highContrast);
            break;
        case MenuState::NovenaWindowItem:
            if (m_frmNovena) {
                m_frmNovena->showAgain();
                // The novena may have moved on (or ended) since it was closed.
                m_session.novena().Refresh();
            }
            break;
        case MenuState::ShowProgressItem:
            setShowProgress(!m_session.options().showProgress);
            break;
        default:
            break;
        }
    }
    showMenuState(engine().menus());
}

void frmMain::setSpeech(vexl::speech::Speech *speech)
{
    m_aloud.setSpeech(speech);
    applySpeech();
}

void frmMain::setSpeechMaker(PrayAloud::SpeechMaker make)
{
    m_aloud.setSpeechMaker(std::move(make));
    applySpeech();
}

void frmMain::applySpeech()
{
    m_aloud.setChoices(m_session.speechChoices());
    showSpeechItems();
}

void frmMain::showSpeechItems(const QString &failure)
{
    QAction *aloud = m_mnuPrayer[MenuState::PrayAloudItem];
    QAction *advance = m_mnuPrayer[MenuState::AdvanceItem];
    QAction *settings = m_mnuPrayer[MenuState::SpeechSettingsItem];
    const Preferences &options = m_session.options();
    const QString unavailable = m_aloud.unavailableReason();
    const bool can = unavailable.isEmpty();
    const QString reason = can ? failure : unavailable;
    // The stored choices keep their marks while no engine can read; they work again once one can.
    aloud->setChecked(options.prayAloud);
    advance->setChecked(options.advanceAutomatically);
    aloud->setEnabled(can);
    advance->setEnabled(can && options.prayAloud);
    settings->setEnabled(can);
    for (QAction *item : {aloud, advance, settings}) {
        item->setToolTip(reason);
        item->setStatusTip(reason);
    }
    if (can && !options.prayAloud) advance->setToolTip(tr("Works while Pray Aloud is on."));
}

void frmMain::SpeechSettings_Click()
{
    m_aloud.takeLead();
    const Preferences &o = m_session.options();
    frmSpeech dialog(this);
    // The dialog needs the voices: the engine is made now if nobody has asked for it yet, and one
    // still coming up fills them in once it is there.
    const auto voices = [this] {
        vexl::speech::Speech *speech = m_aloud.engine();
        return speech ? speech->voices() : QList<vexl::speech::Voice>();
    };
    // Said when the engine has no voice of the prayer language: the prayers are then read in the
    // voice chosen here.
    const auto noteLanguage = [this, &dialog](const QList<vexl::speech::Voice> &known) {
        const QString language = CurrentPrayerLanguage();
        dialog.setLanguageNote(known.isEmpty() || PrayAloud::HasVoiceOf(known, language)
                                   ? QString()
                                   : tr("The speech engine has no voice for the prayer language (%1): the "
                                        "prayers are read in the voice chosen here.")
                                         .arg(prayerlanguage::NativeName(language)));
    };
    noteLanguage(voices());
    m_aloud.onReady([this, &dialog, voices, noteLanguage] {
        dialog.setVoices(voices());
        noteLanguage(voices());
        showSpeechItems();
    });
    const std::optional<SpeechSettings> chosen =
        dialog.Edit(voices(), {o.speechVoice, o.speechRate, o.speechPause});
    m_aloud.onReady([this] { showSpeechItems(); });
    if (!chosen) return;
    m_session.SetSpeechSettings(chosen->voice, chosen->rate, chosen->pause);
    applySpeech();
}

void frmMain::mnuPromises_Click()
{
    m_aloud.takeLead();
    // A fresh window for each display, so the document always starts at its top.
    frmPromises promises(this);
    promises.exec();
}

void frmMain::mnuImages_Click()
{
    m_aloud.takeLead();
    m_frmPic->exec();
}

Journal &frmMain::journal()
{
    // Opened when first needed: most starts never reach the end of a rosary.
    if (!m_journal) m_journal = std::make_unique<Journal>(Journal::defaultPath());
    return *m_journal;
}

void frmMain::PrayerJournal_Click()
{
    if (!m_frmJournal)
        m_frmJournal = new frmJournal(this, journal());
    else
        m_frmJournal->refresh();
    m_frmJournal->show();
    m_frmJournal->raise();
    m_frmJournal->activateWindow();
}

void frmMain::mnuHelp_Click(int index)
{
    // The help calls' answers are not used: a request the help window refuses is silent, and an
    // error the help object raises ends the program like any other.
    switch (index) {
    case MenuState::ContentsItem:
        Module1::Help().ShowContents(true);
        break;
    case MenuState::IndexItem:
        Module1::Help().ShowIndex(QString());
        break;
    case MenuState::EmailItem:
        // Not waited for: the window stays usable while the mail program starts.
        // A failure names the address, so it can still be copied into a program by hand.
        if (!Module1::Shell().ShellExecuteEx(vexl::EXECUTE_BY_ASSOCIATION, mailTarget(), 1, false).toBool())
            showMessage(tr("Unable to launch Email application\n\n%1").arg(kAuthorEmail));
        break;
    case MenuState::WebItem:
        if (!Module1::Shell().ShellExecuteEx(vexl::EXECUTE_BY_ASSOCIATION, kWebTarget, 1, false).toBool())
            showMessage(tr("Unable to launch Web Browser application\n\n%1").arg(kWebTarget));
        break;
    case MenuState::AboutItem:
        // The help file has not been translated: a user of another language is told before it opens.
        if (!InstalledLanguage().isEmpty()) showMessage(tr("Ruvovodi v6.0\n\nThe help file is in English."));
        Module1::Help().ShowContext(kAboutContext, false);
        break;
    default:
        break;
    }
}

void frmMain::Timer1_Timer()
{
    if (engine().BeadNo() == 1 && !m_hintShown) {
        m_txtMystery->setText(tr(kFirstPrayerHint));
        m_hintShown = true;
    }
}

void frmMain::setPrayerText(const QString &text)
{
    m_txtPray->setText(text);
    // The focused picture says where the pointer now is; a reader announces it.
    describePointer(*m_pic, engine().BeadNo(), engine().whichmystery(), m_txtMystery->shownText());
    // A text drawn for the first time (a long mystery, the Creed) takes a large part of a step;
    // the next step's texts are drawn while the user prays this one.
    m_ahead->start(0);
    showProgress();
}

void frmMain::prepareAhead()
{
    if (const auto ahead = engine().textsAhead()) {
        m_txtPray->prepare(ahead->prayer);
        if (!ahead->mystery.isEmpty()) m_txtMystery->prepare(ahead->mystery);
    }
}

void frmMain::setMysteryText(const QString &text)
{
    m_txtMystery->setText(text);
    describePointer(*m_pic, engine().BeadNo(), engine().whichmystery(), m_txtMystery->shownText());
    // A new set of mysteries renames the decade.
    if (m_session.options().showProgress) showProgress();
}

void frmMain::showExtraPrayer(const QString &title, const QString &text)
{
    ShowExtraPrayer(*m_frmExtra, title, text);
}

void frmMain::setRosaryVisible(bool visible)
{
    m_pic->setVisible(visible);
    m_txtPray->setVisible(visible);
    m_txtMystery->setVisible(visible);
    showProgress();
    if (!visible) {
        m_client->setFocus();
        return;
    }
    if (!m_timer1->isActive()) m_timer1->start();
    focusPicture(*m_pic);
}

void frmMain::setBackdrop(Backdrop backdrop)
{
    m_backdrop = backdrop;
    m_client->setAutoFillBackground(true);
    QPalette colours = m_client->palette();
    colours.setColor(QPalette::Window, backdrop == Backdrop::Rosary ? ContrastBackdrop(contrast())
                                                                    : palette().color(QPalette::Button));
    m_client->setPalette(colours);
}

Canvas &frmMain::Pic()
{
    return m_pic->canvas();
}

void frmMain::showNovena(const QString &caption, const QString &text)
{
    // Made the first time a novena shows it: most runs pray without one.
    if (!m_frmNovena) m_frmNovena = new frmNovena(this);
    m_frmNovena->showNovena(caption, text);
    showNovenaItem();
}

void frmMain::showNovenaItem()
{
    if (QAction *item = m_mnuWindow[MenuState::NovenaWindowItem])
        item->setEnabled(m_frmNovena && m_frmNovena->hasShown() &&
                         engine().settings().State.NovenaActive != 0);
}

void frmMain::hideNovena()
{
    if (m_frmNovena) m_frmNovena->hideNovena();
    showNovenaItem();
}

bool frmMain::novenaShown() const
{
    return m_frmNovena && m_frmNovena->novenaShown();
}

void frmMain::hideExtraPrayer()
{
    if (m_frmExtra && m_frmExtra->isVisible()) m_frmExtra->hide();
}

void frmMain::showMenuState(const MenuState &menus)
{
    for (int i = 0; i < MenuState::BeginItems; ++i)
        if (QAction *item = m_mnuBegin[i]; item && item->isCheckable())
            item->setChecked(menus.beginChecked[i]);
    for (int i = 0; i < int(menus.windowChecked.size()); ++i)
        m_mnuWindow[i]->setChecked(menus.windowChecked[i]);
    m_mnuWindow[MenuState::FitItem]->setChecked(m_session.options().fitToWindow);
    m_mnuWindow[MenuState::ContrastItem]->setChecked(m_session.options().highContrast);
    showNovenaItem();
    m_mnuWindow[MenuState::ShowProgressItem]->setChecked(m_session.options().showProgress);
    QAction *resume = m_mnuBegin[MenuState::ResumeItem];
    resume->setEnabled(menus.resumeEnabled);
    resume->setText(menus.resumeCaption);
    showSpeechItems();
}

bool frmMain::askYesNo(const QString &message, const QString &title)
{
    return Module1::Util().AreYouSure(message, vexl::Variant(title));
}

std::optional<RosaryKind> frmMain::chooseNovenaKind(RosaryKind lastMode)
{
    // Kept between novenas, so the options stay as the user last left them.
    if (!m_frmState) m_frmState = new frmState(this);
    // The options are the control array optType, indexed as the stored numbers.
    const std::optional<qint16> chosen = m_frmState->Choose(StoredKind(lastMode));
    if (!chosen) return std::nullopt;
    return KindFromStored(*chosen);
}

std::optional<QString> frmMain::editIntention(const QString &caption, const QString &intention)
{
    frmIntention editor(this);
    return editor.Edit(caption, intention);
}

void frmMain::showMessage(const QString &text)
{
    vexl::MessageBoxRequest box;
    box.text = text;
    const auto app = vexl::Application::current();
    box.title = app ? app->title() : QString();
    vexl::Dialogs::instance().messageBox(box);
}

void frmMain::Form_Unload()
{
    SaveWindow(*this, 0);
    m_session.SaveSession();
    SaveSessionSettings(this);
    UnloadOtherForms(*this);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_saving) {
        // A second request (a signal while the save asks Retry or Cancel) waits for the first.
        event->ignore();
        return;
    }
    if (m_loaded && !m_unloaded) {
        m_unloaded = true;
        m_aloud.takeLead();
        m_saving = true;
        m_timer1->stop();
        Form_Unload();
        m_saving = false;
    }
    event->accept();
    // The program ends with its main window. Only the program's own application object ends it:
    // a window shown by a test leaves its host running.
    if (auto *app = dynamic_cast<RosaryApplication *>(QCoreApplication::instance())) app->endProgram();
}

} // namespace rosary
