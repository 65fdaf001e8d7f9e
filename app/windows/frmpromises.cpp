#include "windows/frmpromises.h"

#include "platform/errors/errors.h"
#include "windows/companionlayout.h"

#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace rosary {

namespace {

const QString DocumentResource = QStringLiteral(":/documents/promises.html");

// The document gives its hanging indents in pixels at 96 DPI. Rich text has no tab stops of its
// own, so each hanging paragraph gets one where its following lines begin, and the indents follow
// the screen's DPI.
void setHangingIndents(QTextDocument &document, double scale)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.textIndent() >= 0) continue;
        format.setLeftMargin(format.leftMargin() * scale);
        format.setTextIndent(format.textIndent() * scale);
        format.setTabPositions({QTextOption::Tab(-format.textIndent(), QTextOption::LeftTab)});
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace

QString promisesDocument()
{
    QFile file(DocumentResource);
    if (!file.open(QIODevice::ReadOnly)) vexl::raiseStandard(vexl::err::ResourceNotFound);
    return QString::fromUtf8(file.readAll());
}

frmPromises::frmPromises(QWidget *parent)
    : QDialog(parent), m_rtbPromises(new QTextBrowser(this)), m_cmdOkay(new QPushButton(tr("Okay"), this))
{
    setWindowTitle(QStringLiteral("Promises"));
    setModal(true);
    setClientSizeTwips(*this, 5184, 3492);

    m_rtbPromises->setGeometry(twipsRect(*this, 84, 180, 5052, 2820));
    m_rtbPromises->setOpenLinks(false);
    m_rtbPromises->setHtml(promisesDocument());
    setHangingIndents(*m_rtbPromises->document(), logicalDpiX() / 96.0);

    m_cmdOkay->setGeometry(twipsRect(*this, 2040, 3132, 996, 276));
    m_cmdOkay->setDefault(true);
    connect(m_cmdOkay, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace rosary
