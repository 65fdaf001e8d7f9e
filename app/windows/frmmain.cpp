#include "windows/frmmain.h"

#include "session/module1.h"
#include "windows/application.h"
#include "windows/frmextra.h"
#include "windows/frmpic.h"
#include "windows/placement.h"
#include "windows/vxlabel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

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

} // namespace

frmMain::frmMain()
    : m_client(new QWidget(this)), m_pic(new QLabel(m_client)), m_txtPray(new VXLabel(m_client)),
      m_txtMystery(new VXLabel(m_client))
{
    setWindowTitle(QStringLiteral("Ruvovodi For Windows 95/98, v.6.0"));
    setObjectName(QStringLiteral("frmMain"));
    m_pic->setObjectName(QStringLiteral("Pic"));
    m_txtPray->setObjectName(QStringLiteral("txtPray"));
    m_txtMystery->setObjectName(QStringLiteral("txtMystery"));
    m_pic->setScaledContents(true);
    m_pic->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_client);
    placeControls();
}

void frmMain::placeControls()
{
    const auto place = [this](QWidget *control, const DesignRect &r) {
        const double dpiX = logicalDpiX();
        const double dpiY = logicalDpiY();
        control->setGeometry(Module1::TwipsToPixels(r.left, dpiX), Module1::TwipsToPixels(r.top, dpiY),
                             Module1::TwipsToPixels(r.width, dpiX), Module1::TwipsToPixels(r.height, dpiY));
    };
    place(m_pic, kPic);
    place(m_txtPray, kTxtPray);
    place(m_txtMystery, kTxtMystery);
    // The controls never move, so the design client area is the least the window needs.
    m_client->setMinimumSize(Module1::TwipsToPixels(ClientWidth, logicalDpiX()),
                             Module1::TwipsToPixels(ClientHeight, logicalDpiY()));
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
    RestoreWindow(*this, 0);

    // Nothing of the rosary shows until a mode is entered.
    m_pic->hide();
    m_txtPray->hide();
    m_txtMystery->hide();
    m_client->setAutoFillBackground(true);
    QPalette idle = m_client->palette();
    idle.setColor(QPalette::Window, idle.color(QPalette::Button));
    m_client->setPalette(idle);

    m_bead = Module1::RestorePrayerPosition(Module1::Settings, Module1::Today());
    m_moved = false;

    m_frmExtra = new frmExtra(this);
    m_textMargin = TextMargin(*m_frmExtra);

    // The devotional picture greets the user before the main window appears; loading goes on when
    // it is closed.
    m_frmPic = new frmPic(this);
    m_frmPic->exec();
}

void frmMain::Form_Unload()
{
    SaveWindow(*this, 0);
    Module1::Settings.LastBead = m_bead;
    Module1::Settings.State.moved = m_moved ? kTrue : kFalse;
    Module1::SaveSettings();
    UnloadOtherForms(*this);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_loaded && !m_unloaded) {
        m_unloaded = true;
        Form_Unload();
    }
    event->accept();
    // The program ends with its main window. Only the program's own application object ends it:
    // a window shown by a test leaves its host running.
    if (auto *app = dynamic_cast<RosaryApplication *>(QCoreApplication::instance())) app->endProgram();
}

} // namespace rosary
