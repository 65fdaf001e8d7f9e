// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmpromises.h"

#include "platform/errors/errors.h"
#include "windows/companionlayout.h"

#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <vector>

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

// Every point size of the document times `zoom`; at 1 the document stays exactly as read. The
// runs are collected first: setting a size may merge a run with its neighbour.
void zoomFonts(QTextDocument &document, double zoom)
{
    if (zoom == 1.0) return;
    struct Run
    {
        int position, length;
        double size;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const double size = fragment.charFormat().fontPointSize();
            if (size > 0) runs.push_back({fragment.position(), fragment.length(), size});
        }
    for (const Run &run : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontPointSize(run.size * zoom);
        cursor.mergeCharFormat(format);
    }
}

// Sets the heading's face smaller, in half points, until each of its lines fits `width` on a line of
// its own: a heading wrapped onto four lines left room for one and a half promises.
void fitHeading(QTextDocument &document, double width)
{
    const QTextBlock heading = document.begin();
    const int lines = heading.text().count(QChar::LineSeparator) + 1;
    std::unique_ptr<QTextDocument> probe(document.clone());
    probe->setTextWidth(width);
    double size = heading.begin().fragment().charFormat().fontPointSize();
    const auto linesLaidOut = [&] {
        probe->size(); // lays the probe out at its width
        return probe->begin().layout()->lineCount();
    };
    while (linesLaidOut() > lines && size > 9 * windowZoom()) {
        size -= 0.5;
        for (QTextDocument *d : {&document, probe.get()}) {
            QTextCursor cursor(d->begin());
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontPointSize(size);
            cursor.mergeCharFormat(format);
        }
    }
}

} // namespace

// The document's texts as it gives them. Each is read in the windows' language where it stands
// between two tags, so the document keeps its layout in every language and, with no translation
// installed, is exactly what the file holds.
const char *const DocumentTexts[] = {
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "The Fifteen Promises of Mary to Christians Who Recite the Rosary"),
    QT_TRANSLATE_NOOP("rosary::frmPromises", "The Fifteen Promises of Mary to"),
    QT_TRANSLATE_NOOP("rosary::frmPromises", "Christians Who Recite the Rosary:"),
    QT_TRANSLATE_NOOP(
        "rosary::frmPromises",
        "Whoever shall faithfully serve me by the recitation of the Rosary shall receive signal graces."),
    QT_TRANSLATE_NOOP(
        "rosary::frmPromises",
        "I promise my special protection and the greatest graces to all those who shall recite the Rosary."),
    QT_TRANSLATE_NOOP("rosary::frmPromises", "The Rosary shall be a powerful armor against hell; it will "
                                             "destroy vice, decrease sin, and defeat heresies."),
    QT_TRANSLATE_NOOP(
        "rosary::frmPromises",
        "It will cause virtue and good works to flourish; it will obtain for souls the abundant mercy of "
        "God; it will withdraw the hearts of men from the love of the world and its vanities, and will lift "
        "them to the desire of eternal things. Oh, that souls would sanctify themselves by this means."),
    QT_TRANSLATE_NOOP(
        "rosary::frmPromises",
        "The soul which recommends itself to me by the recitation of the Rosary shall not perish."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "Whoever shall recite the Rosary devoutly, applying himself to the consideration of "
                      "its sacred mysteries, shall never be conquered by misfortune. God will not chastise "
                      "him in His justice; he shall not perish by an unprovided death; if he be just, he "
                      "shall remain in the grace of God and become worthy of eternal life."),
    QT_TRANSLATE_NOOP("rosary::frmPromises", "Whoever shall have a true devotion for the Rosary shall not "
                                             "die without the sacraments of the Church."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "Those who are faithful to recite the Rosary shall have during their life and at their "
                      "death the light of God and the plenitude of His graces; at the moment of death they "
                      "shall participate in the merits of the saints in paradise."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "I shall deliver from purgatory those who have been devoted to the Rosary."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "The faithful children of the Rosary shall merit a high degree of glory in heaven."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "You shall obtain all you ask of me by the recitation of the Rosary."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "All those who propagate the holy Rosary shall be aided by me in their necessities."),
    QT_TRANSLATE_NOOP(
        "rosary::frmPromises",
        "I have obtained from my Divine Son that all the advocates of the Rosary shall have for intercessors "
        "the entire celestial court during their life and at the hour of death."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "All who recite the Rosary are my sons, and brothers of my only Son, Jesus Christ."),
    QT_TRANSLATE_NOOP("rosary::frmPromises", "Devotion of my Rosary is a great sign of predestination."),
    QT_TRANSLATE_NOOP("rosary::frmPromises",
                      "Given by Our Lady to Saint Dominic and Blessed Alan de la Roche"),
    QT_TRANSLATE_NOOP("rosary::frmPromises", "Imprimatur: Patrick J. Hayes, D.D., Archbishop of New York"),
};

QString promisesDocument()
{
    QFile file(DocumentResource);
    if (!file.open(QIODevice::ReadOnly)) vexl::raiseStandard(vexl::err::ResourceNotFound);
    QString document = QString::fromUtf8(file.readAll());
    for (const char *text : DocumentTexts) {
        const QString source = QString::fromUtf8(text);
        const QString shown = frmPromises::tr(text);
        if (shown != source) document.replace(u'>' + source + u'<', u'>' + shown.toHtmlEscaped() + u'<');
    }
    return document;
}

frmPromises::frmPromises(QWidget *parent)
    : QDialog(parent), m_rtbPromises(new QTextBrowser(this)), m_cmdOkay(new QPushButton(tr("Okay"), this))
{
    setWindowTitle(tr("Promises"));
    setModal(true);
    // It opens at its design size; a user who wants to read more of the promises at once can make
    // it larger, or maximize it, and the text flows to the new width.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(twipsToPixelsX(*this, ClientWidth), twipsToPixelsY(*this, ClientHeight));
    setMinimumSize(twipsToPixelsX(*this, ClientWidth / 2), twipsToPixelsY(*this, ClientHeight / 2));

    m_rtbPromises->setGeometry(twipsRect(*this, 84, 180, 5052, 2820));
    m_rtbPromises->setOpenLinks(false);
    m_rtbPromises->setHtml(promisesDocument());
    zoomFonts(*m_rtbPromises->document(), windowZoom());
    setHangingIndents(*m_rtbPromises->document(), logicalDpiX() / 96.0 * windowZoom());
    // The page is as wide as the box inside its frame, less the scroll bar the promises need.
    const int frame = m_rtbPromises->frameWidth();
    fitHeading(*m_rtbPromises->document(),
               m_rtbPromises->width() - 2 * frame - style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    applyZoomedFont(*m_rtbPromises);
    applyZoomedFont(*m_cmdOkay);
    m_cmdOkay->setDefault(true);
    connect(m_cmdOkay, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPromises::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The document keeps its margins to the window's edges and the room for the button below it;
    // the button keeps its place from the window's centre and its bottom edge.
    const QRect design = twipsRect(*this, 84, 180, 5052, 2820);
    const QRect button = twipsRect(*this, 2040, 3132, 996, 276);
    const QSize room(twipsToPixelsX(*this, ClientWidth), twipsToPixelsY(*this, ClientHeight));
    const QSize grown = size() - room;
    m_rtbPromises->setGeometry(QRect(design.topLeft(), design.size() + grown));
    m_cmdOkay->setGeometry(button.translated(grown.width() / 2, grown.height()));
}

} // namespace rosary
