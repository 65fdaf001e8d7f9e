// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The companion windows: the picture window's pictures, captions and random first picture, the
// extra-prayer window sized to its text, the promises document, and the novena window.

#include "picture/resizeform.h"
#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "session/module1.h"
#include "support/sequence_random.h"
#include "texts/prayertexts.h"
#include "windows/companionlayout.h"
#include "windows/frmextra.h"
#include "windows/frmintention.h"
#include "windows/frmnovena.h"
#include "windows/frmpic.h"
#include "windows/frmpromises.h"
#include "windows/frmstate.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace rosary {
namespace {

// Fixes the program's random source for one test.
class RandomScope
{
public:
    explicit RandomScope(std::vector<double> values)
    {
        vexl::Random::set(std::make_shared<vexl::SequenceRandom>(std::move(values)));
    }
    ~RandomScope() { vexl::Random::set(nullptr); }
};

const std::array<int, 8> PictureHeights = {386, 386, 389, 389, 400, 389, 389, 389};

// The picture window shows picture `index` with its own caption.
void expectShowing(const frmPic &pic, int index)
{
    EXPECT_EQ(pic.PicNo(), index);
    EXPECT_EQ(pic.lblCaption()->text(), pic.PicCaption(index)) << index;
    EXPECT_EQ(pic.Pic()->pixmap().size(), QSize(349, PictureHeights[index])) << index;
}

// The companion windows convert twips as the main window does: halves of a pixel go to the even
// neighbour, at the widget's own density.
TEST(CompanionLayout, TwipsBecomePixelsAsInTheMainWindow)
{
    QWidget widget;
    const double dpiX = widget.logicalDpiX();
    const double dpiY = widget.logicalDpiY();
    const double twipsPerPixel = Module1::TwipsPerInch / dpiX;
    for (double pixels : {0.5, 1.5, 2.5, 3.5, 100.5, 7.25, 7.75}) {
        const double twips = pixels * twipsPerPixel;
        SCOPED_TRACE(twips);
        EXPECT_EQ(twipsToPixelsX(widget, twips), static_cast<int>(std::nearbyint(pixels)));
        EXPECT_EQ(twipsToPixelsX(widget, twips), Module1::TwipsToPixels(twips, dpiX));
        EXPECT_EQ(twipsToPixelsY(widget, twips * dpiX / dpiY),
                  Module1::TwipsToPixels(twips * dpiX / dpiY, dpiY));
        EXPECT_DOUBLE_EQ(pixelsToTwipsX(widget, pixels), twips);
    }
}

TEST(PictureWindow, FirstPictureFollowsTheRandomDraw)
{
    const std::array<int, 8> shownFirst = {0, 1, 4, 2, 3, 5, 6, 7};
    for (int r = 0; r < 8; ++r) {
        RandomScope random({r / 7.0});
        frmPic pic;
        expectShowing(pic, shownFirst[r]);
    }
}

// The picture decoded ahead greets from the next picture window only: the window after it draws
// its own.
TEST(PictureWindow, PreparedPictureGreetsOnce)
{
    RandomScope random({2 / 7.0, 5 / 7.0});
    EXPECT_EQ(frmPic::prepareFirstPicture(), 4);
    frmPic first;
    expectShowing(first, 4);
    frmPic second;
    expectShowing(second, 5);
}

TEST(PictureWindow, EndsOfTheRangeComeUpHalfAsOften)
{
    // Evenly spread draws: 0 and 7 take 1/14 of them each, 1 to 6 take 1/7 each.
    std::vector<double> draws;
    for (int i = 0; i < 1400; ++i)
        draws.push_back(i / 1400.0);
    RandomScope random(draws);
    std::map<qint16, int> counts;
    for (size_t i = 0; i < draws.size(); ++i)
        ++counts[RandomInRange(0, 7)];
    EXPECT_EQ(counts.size(), 8u);
    EXPECT_EQ(counts[0], 100);
    EXPECT_EQ(counts[7], 100);
    for (qint16 v = 1; v <= 6; ++v)
        EXPECT_EQ(counts[v], 200) << v;
}

TEST(PictureWindow, RandomInRangeKeepsToItsBounds)
{
    RandomScope random({0.0, 0.999999, 0.5});
    EXPECT_EQ(RandomInRange(3, 9), 3);
    EXPECT_EQ(RandomInRange(3, 9), 9);
    EXPECT_EQ(RandomInRange(-4, 4), 0);
    // A span wider than 16 bits fails with the overflow error.
    try {
        RandomInRange(-32768, 32767);
        ADD_FAILURE() << "no error raised";
    } catch (const vexl::Error &e) {
        EXPECT_EQ(e.number(), vexl::err::Overflow);
    }
}

TEST(PictureWindow, NextPictureCyclesThroughAllEight)
{
    RandomScope random({1.0 - 1e-9}); // picture 7 first
    frmPic pic;
    expectShowing(pic, 7);
    for (int i = 0; i < 8; ++i) {
        pic.cmdNext()->click();
        expectShowing(pic, i);
    }
    EXPECT_EQ(pic.windowTitle(), QStringLiteral("Pray the Rosary Daily!"));
    EXPECT_EQ(pic.cmdNext()->text(), QStringLiteral("Next picture"));
    EXPECT_EQ(pic.cmdOkay()->text(), QStringLiteral("Done"));
}

// Each picture shows at its own proportions inside its frame, and each caption whole, without a
// scroll bar: the St. Michael prayer takes room from its picture rather than scrolling.
TEST(PictureWindow, PicturesKeepTheirProportionsAndCaptionsShowWhole)
{
    RandomScope random({0.0}); // picture 0 first
    frmPic pic;
    const QRect pictureFrame = twipsRect(pic, 72, 60, 3228, 3276);
    QSet<QString> captions;
    std::array<int, frmPic::PictureCount> captionHeights{};
    for (int i = 0; i < frmPic::PictureCount; ++i) {
        SCOPED_TRACE(i);
        expectShowing(pic, i);
        const QRect shown = pic.Pic()->geometry();
        EXPECT_TRUE(pictureFrame.contains(shown));
        EXPECT_NEAR(double(shown.width()) / shown.height(), 349.0 / PictureHeights[i], 0.01);
        const QScrollArea *area = pic.findChild<QScrollArea *>();
        ASSERT_NE(area, nullptr);
        EXPECT_LE(pic.lblCaption()->heightForWidth(area->width()), area->height());
        EXPECT_LE(shown.bottom(), area->geometry().top());
        captions.insert(pic.lblCaption()->text());
        captionHeights[i] = area->height();
        pic.cmdNext()->click();
    }
    EXPECT_EQ(captions.size(), frmPic::PictureCount) << "each picture has a caption of its own";
    // The St. Michael prayer is the long one: its frame grew, where the first picture's did not.
    EXPECT_GT(captionHeights[7], captionHeights[0]);
}

// Runs the window modally; `close` is done to it once it is on screen.
void runModal(QDialog &dialog, const std::function<void(QDialog &)> &close, bool *wasModal = nullptr)
{
    QTimer::singleShot(0, &dialog, [&] {
        if (wasModal) *wasModal = QApplication::activeModalWidget() == &dialog;
        close(dialog);
    });
    dialog.exec();
}

TEST(PictureWindow, ClosingKeepsThePictureForTheNextShow)
{
    RandomScope random({2 / 7.0}); // picture 4
    frmPic pic;
    const std::function<void(QDialog &)> closes[] = {
        [](QDialog &d) { d.close(); }, // the title bar's close button
        [](QDialog &d) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &escape);
        },
        [](QDialog &d) { static_cast<frmPic &>(d).cmdOkay()->click(); },
    };
    for (const auto &close : closes) {
        bool modal = false;
        runModal(
            pic,
            [&](QDialog &d) {
                static_cast<frmPic &>(d).cmdNext()->click();
                close(d);
            },
            &modal);
        EXPECT_TRUE(modal);
        EXPECT_FALSE(pic.isVisible());
        // Closed, it holds no decoded picture for the rest of the run.
        EXPECT_TRUE(pic.Pic()->pixmap().isNull());
    }
    // Three "Next picture" clicks from picture 4, kept across the closes: the next show decodes it.
    runModal(pic, [](QDialog &d) {
        const auto &shown = static_cast<frmPic &>(d);
        expectShowing(shown, 7);
        // Laid out in the picture's own proportions again, not stretched over its frame.
        const QRect placed = shown.Pic()->geometry();
        EXPECT_NEAR(placed.width() * double(PictureHeights[7]) / 349, placed.height(), 1.0);
        d.close();
    });
}

TEST(PictureWindow, PicturesAreRealArtwork)
{
    for (int i = 0; i < 8; ++i) {
        const QImage image(QStringLiteral(":/pictures/picture%1.jpg").arg(i));
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_EQ(image.size(), QSize(349, PictureHeights[i])) << i;
        // Not a blank card: the picture uses many colours.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y) & 0xF0F0F0);
        EXPECT_GT(colours.size(), 60) << i;
    }
}

struct SeenExtra
{
    bool modal = false;
    bool topMost = false;
    QString title;
    QStringList lines;
    QSize size; // outer, frame included
};

// Presses Ok on the extra-prayer window as soon as it is shown, noting what it showed.
void pressOkWhenShown(CompanionTextWindow &window, SeenExtra &seen)
{
    QTimer::singleShot(0, &window, [&] {
        seen.modal = QApplication::activeModalWidget() == &window;
        seen.topMost = window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.title = window.windowTitle();
        seen.lines = window.Picture1()->printedTexts();
        seen.size = window.frameGeometry().size();
        window.Command1()->click();
    });
}

QString withoutBreaks(QString text)
{
    text.remove(u' ');
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

TEST(ExtraPrayerWindow, SizedToItsTextOnTopAndModal)
{
    frmExtra extra;
    const QString shortText = QStringLiteral("Amen.");
    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("Holy God, Holy Mighty One, have mercy on us. ");
    int previousWidth = 0;
    for (const QString &text : {shortText, GetPrayerText(114), longText}) {
        SeenExtra seen;
        extra.setWindowTitle(QStringLiteral("Test prayer"));
        pressOkWhenShown(extra, seen);
        ResizeForm(extra, text, true);
        EXPECT_TRUE(seen.modal);
        EXPECT_TRUE(seen.topMost);
        EXPECT_EQ(seen.title, QStringLiteral("Test prayer"));
        EXPECT_FALSE(extra.isVisible());
        ASSERT_FALSE(seen.lines.isEmpty());
        // What is shown is the text from its start; only the screen's line limit may cut its end.
        const QString shown = withoutBreaks(seen.lines.join(QString()));
        EXPECT_TRUE(withoutBreaks(text).startsWith(shown));
        EXPECT_FALSE(shown.isEmpty());
        // The layout's sizes are the outer ones, frame included. The width grows by 2500 twips per
        // 1000 characters from 3600; the height holds the lines, the Ok button, and 400 twips and a
        // line for the space around them and the title bar.
        const double twips = text.size() / 1000.0 * 2500 + 3600;
        EXPECT_NEAR(seen.size.width(), twips * extra.logicalDpiX() / 1440.0, 1.0);
        const double dpiY = extra.logicalDpiY();
        const double lineHeight =
            std::nearbyint(QFontMetricsF(extra.Picture1()->font()).height() * 1440 / dpiY);
        const double heightTwips =
            lineHeight * seen.lines.size() + extra.Command1()->height() * 1440 / dpiY + 50 + lineHeight + 350;
        EXPECT_NEAR(seen.size.height(), heightTwips * dpiY / 1440, 1.0);
        EXPECT_LT(extra.height(), seen.size.height()) << "the frame takes its share";
        EXPECT_GT(seen.size.width(), previousWidth);
        previousWidth = seen.size.width();
        // Every line lies inside the text area, and the Ok button below the lines.
        const QFontMetricsF metrics(extra.Picture1()->font());
        for (const QString &line : seen.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), extra.Picture1()->width()) << line.toStdString();
        EXPECT_GE(extra.Command1()->y(), extra.Picture1()->geometry().bottom());
        EXPECT_TRUE(extra.rect().contains(extra.Command1()->geometry()));
    }
}

TEST(ExtraPrayerWindow, WholePrayerShownWhenTheScreenHoldsIt)
{
    frmExtra extra;
    const QString text = GetPrayerText(114); // the longest companion text of the Prolife rosary
    SeenExtra seen;
    pressOkWhenShown(extra, seen);
    ResizeForm(extra, text, true);
    EXPECT_EQ(withoutBreaks(seen.lines.join(QString())), withoutBreaks(text));
}

TEST(ExtraPrayerWindow, EnterAndEscapeCloseIt)
{
    frmExtra extra;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTimer::singleShot(0, &extra, [&extra, key] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&extra, &press);
        });
        ResizeForm(extra, QStringLiteral("Amen."), true);
        EXPECT_FALSE(extra.isVisible()) << key;
    }
}

// The rows of ink in a picture of printed text: top and bottom (inclusive) of each run of rows
// holding a dark pixel.
std::vector<std::pair<int, int>> inkRows(const QImage &image)
{
    std::vector<std::pair<int, int>> rows;
    bool inInk = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inInk) rows.push_back({y, y});
        if (ink) rows.back().second = y;
        inInk = ink;
    }
    return rows;
}

// At every zoom the printed text is the design-size picture enlarged: each line as much lower and
// as much taller as the zoom says (within a pixel a line), none printed over another, the blank
// line between paragraphs kept, and all of them inside the text area.
TEST(CompanionWindows, PrintedTextKeepsItsProportionsAtEveryZoom)
{
    const QString text = QStringLiteral("Hail Mary, full of grace,\r\nthe Lord is with thee.\r\n\r\n"
                                        "Holy Mary, Mother of God,");
    const auto printedAt = [&](CompanionTextWindow &window, qint16 zoom) {
        Module1::Options.zoom = zoom;
        window.applyZoom();
        FillCompanionWindow(window, text);
        return inkRows(window.Picture1()->grab().toImage());
    };
    frmExtra extra;
    frmNovena novena;
    for (CompanionTextWindow *window :
         {static_cast<CompanionTextWindow *>(&extra), static_cast<CompanionTextWindow *>(&novena)}) {
        SCOPED_TRACE(window->metaObject()->className());
        const auto design = printedAt(*window, Preferences::NormalZoom);
        ASSERT_EQ(design.size(), 3u);
        const int pitch = design[1].first - design[0].first;
        EXPECT_GT(design[2].first - design[1].first, pitch * 3 / 2) << "the blank line";
        for (qint16 zoom = Preferences::NormalZoom + Preferences::ZoomStep; zoom <= Preferences::LargestZoom;
             zoom += Preferences::ZoomStep) {
            SCOPED_TRACE(zoom);
            const double scale = zoom / 100.0;
            const auto zoomed = printedAt(*window, zoom);
            ASSERT_EQ(zoomed.size(), design.size());
            for (size_t line = 0; line < design.size(); ++line) {
                SCOPED_TRACE(line);
                EXPECT_NEAR(zoomed[line].first, design[line].first * scale, line + 1.0);
                EXPECT_NEAR(zoomed[line].second - zoomed[line].first,
                            (design[line].second - design[line].first) * scale, 2.0);
            }
            EXPECT_LT(zoomed.back().second, window->Picture1()->height());
        }
    }
    Module1::Options.zoom = Preferences::NormalZoom;
}

const char *const kSmallScreen = "VEXL_SMALL_SCREEN";

// A prayer far longer than the screen holds, at the largest zoom on a small screen: the window, its
// frame and Ok button included, stays within the screen's free area and the text is cut instead.
TEST(OnASmallScreen, AVeryLongPrayerKeepsItsWindowOnTheScreen)
{
    if (!qEnvironmentVariableIsSet(kSmallScreen))
        GTEST_SKIP() << "runs on the screen of CompanionWindows.OnASmallScreen";
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(area.height(), 800) << "the small screen";
    QString text;
    for (int i = 0; i < 40; ++i)
        text += GetPrayerText(114) + QStringLiteral("\r\n");
    for (const qint16 zoom : {Preferences::NormalZoom, Preferences::LargestZoom}) {
        SCOPED_TRACE(zoom);
        Module1::Options.zoom = zoom;
        frmExtra extra;
        FillCompanionWindow(extra, text);
        extra.show();
        QApplication::processEvents();
        const QRect frame = extra.frameGeometry();
        EXPECT_LE(frame.height(), area.height()) << frame.width() << "x" << frame.height();
        EXPECT_LE(frame.width(), area.width()) << frame.width() << "x" << frame.height();
        EXPECT_TRUE(extra.rect().contains(extra.Command1()->geometry()));
        EXPECT_GT(extra.Picture1()->printedTexts().size(), 3) << "as many lines as fit";
        extra.hide();
    }
    Module1::Options.zoom = Preferences::NormalZoom;
}

// Runs this program's OnASmallScreen cases again on an offscreen screen of 1024x600.
TEST(CompanionWindows, OnASmallScreen)
{
    if (qEnvironmentVariableIsSet(kSmallScreen)) GTEST_SKIP() << "the inner run";
    QTemporaryDir dir;
    QFile screens(dir.filePath(QStringLiteral("screens.json")));
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    QProcess inner;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + screens.fileName());
    env.insert(QString::fromLatin1(kSmallScreen), QStringLiteral("1"));
    inner.setProcessEnvironment(env);
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=OnASmallScreen.*")});
    ASSERT_TRUE(inner.waitForStarted());
    ASSERT_TRUE(inner.waitForFinished(120000));
    const QByteArray output = inner.readAll();
    EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
}

TEST(NovenaWindow, HoldsTheSameControls)
{
    frmNovena novena;
    EXPECT_EQ(novena.windowTitle(), QStringLiteral("Novena"));
    EXPECT_EQ(novena.Command1()->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(novena.Command1()->isDefault());
    SeenExtra seen;
    pressOkWhenShown(novena, seen);
    ResizeForm(novena, QStringLiteral("Day 1\r\n\r\nJesus, I trust in You."), true);
    EXPECT_EQ(seen.lines,
              (QStringList{QStringLiteral("Day 1"), QString(), QStringLiteral("Jesus, I trust in You.")}));
}

TEST(PromisesWindow, DocumentHasHeadingFifteenPromisesAndAttribution)
{
    frmPromises promises;
    EXPECT_EQ(promises.windowTitle(), QStringLiteral("Promises"));
    EXPECT_EQ(promises.cmdOkay()->text(), QStringLiteral("Okay"));
    EXPECT_TRUE(promises.cmdOkay()->isDefault());
    const QTextDocument *document = promises.rtbPromises()->document();
    const QTextBlock heading = document->begin();
    EXPECT_EQ(heading.text(),
              QStringLiteral("The Fifteen Promises of Mary to\u2028Christians Who Recite the Rosary:"));
    EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const char *numerals[] = {"I",  "II", "III", "IV",  "V",    "VI",  "VII", "VIII",
                              "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV"};
    int promise = 0;
    QStringList centred;
    for (QTextBlock block = heading.next(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.textIndent() < 0) {
            ASSERT_LT(promise, 15);
            const QString numeral = QString::fromLatin1(numerals[promise]) + u'.';
            EXPECT_TRUE(block.text().startsWith(numeral + u'\t')) << block.text().toStdString();
            // The numeral is bold, the promise is not.
            const QTextCursor atNumeral = [&] {
                QTextCursor c(block);
                c.movePosition(QTextCursor::NextCharacter);
                return c;
            }();
            EXPECT_EQ(atNumeral.charFormat().fontWeight(), QFont::Bold) << promise;
            QTextCursor inText(block);
            inText.setPosition(block.position() + int(numeral.size()) + 3);
            EXPECT_NE(inText.charFormat().fontWeight(), QFont::Bold) << promise;
            // The hanging indent: following lines start where the tab takes the first one.
            EXPECT_GT(format.leftMargin(), 0);
            ASSERT_EQ(format.tabPositions().size(), 1);
            EXPECT_DOUBLE_EQ(format.tabPositions().first().position, -format.textIndent());
            ++promise;
        } else if ((format.alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter &&
                   !block.text().trimmed().isEmpty()) {
            centred.append(block.text());
        }
    }
    EXPECT_EQ(promise, 15);
    EXPECT_EQ(centred.size(), 2); // attribution and approval
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("signal graces")));
}

// The heading reads as a heading: each of its two lines on one line of the window, bold and centred,
// so the promises below it have the room.
TEST(PromisesWindow, HeadingKeepsToItsTwoLines)
{
    frmPromises promises;
    promises.show();
    QCoreApplication::processEvents();
    const QTextBlock heading = promises.rtbPromises()->document()->begin();
    EXPECT_EQ(heading.layout()->lineCount(), 2);
    const QTextCharFormat format = QTextCursor(heading).charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_GE(format.fontPointSize(), 9);
    EXPECT_LE(format.fontPointSize(), 14);
    promises.hide();
}

// It opens at its design size and can be made larger, maximized too: the document takes the room,
// its text flows to the new width (fewer, longer lines), and Okay stays below it, centred.
TEST(PromisesWindow, ResizesAndTheTextReflows)
{
    frmPromises promises;
    const QSize design(twipsToPixelsX(promises, 5184), twipsToPixelsY(promises, 3492));
    promises.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(promises.size(), design);
    const QTextDocument *document = promises.rtbPromises()->document();
    const double tallAtDesign = document->size().height();
    const QSize boxAtDesign = promises.rtbPromises()->size();

    const auto expectLaidOut = [&](const QSize &size) {
        QCoreApplication::processEvents();
        EXPECT_EQ(promises.size(), size);
        const QRect box = promises.rtbPromises()->geometry();
        const QRect okay = promises.cmdOkay()->geometry();
        EXPECT_EQ(box.size(), boxAtDesign + (size - design));
        EXPECT_LT(document->size().height(), tallAtDesign) << "the lines are longer, so fewer";
        EXPECT_GT(okay.top(), box.bottom());
        EXPECT_LE(okay.bottom(), promises.height());
        EXPECT_NEAR(okay.center().x(), promises.width() / 2, promises.width() / 20);
    };
    const QSize larger = design * 2;
    promises.resize(larger);
    expectLaidOut(larger);
    promises.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(promises.isMaximized());
    EXPECT_GT(promises.width(), design.width());
    expectLaidOut(promises.size());
    promises.hide();
}

TEST(PromisesWindow, OkayClosesIt)
{
    frmPromises promises;
    runModal(promises, [](QDialog &d) { static_cast<frmPromises &>(d).cmdOkay()->click(); });
    EXPECT_EQ(promises.result(), QDialog::Accepted);
    EXPECT_FALSE(promises.isVisible());
}

// A user's first key press works: once the window is up, Enter typed into it (as the window system
// delivers it, to the focused widget) presses the focused button, or the default one when no button
// has the focus. `focus` picks the widget to give the focus first (none: as the window comes up).
// Answers whether the window was still open after the key; it is closed then.
bool pressEnterIn(QDialog &dialog, QWidget *focus, const std::function<void()> &show)
{
    bool stillOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        if (focus) focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        stillOpen = dialog.isVisible();
        if (stillOpen) dialog.done(QDialog::Rejected);
    });
    show();
    return stillOpen;
}

TEST(EveryWindow, EnterPressesTheFocusedOrDefaultButton)
{
    RandomScope random({0.0}); // picture 0 first
    {
        SCOPED_TRACE("picture window, Done focused as it comes up");
        frmPic pic;
        EXPECT_FALSE(pressEnterIn(pic, nullptr, [&] { pic.exec(); }));
        EXPECT_EQ(pic.PicNo(), 0);
    }
    {
        SCOPED_TRACE("picture window, Next picture focused");
        frmPic pic;
        EXPECT_TRUE(pressEnterIn(pic, pic.cmdNext(), [&] { pic.exec(); }));
        EXPECT_EQ(pic.PicNo(), 1);
    }
    {
        SCOPED_TRACE("promises window, the document focused");
        frmPromises promises;
        EXPECT_FALSE(pressEnterIn(promises, promises.rtbPromises(), [&] { promises.exec(); }));
        EXPECT_EQ(promises.result(), QDialog::Accepted);
    }
    {
        SCOPED_TRACE("novena type, as it comes up and with Cancel focused");
        frmState type;
        std::optional<qint16> chosen;
        EXPECT_FALSE(pressEnterIn(type, nullptr, [&] { chosen = type.Choose(2); }));
        EXPECT_EQ(chosen, std::optional<qint16>(2));
        EXPECT_FALSE(pressEnterIn(type, type.cmdCancel(), [&] { chosen = type.Choose(2); }));
        EXPECT_EQ(chosen, std::nullopt);
    }
    {
        SCOPED_TRACE("intention editor, Cancel and Apply focused");
        frmIntention editor;
        std::optional<QString> applied;
        EXPECT_FALSE(pressEnterIn(editor, editor.cmdCancel(), [&] {
            applied = editor.Edit(QStringLiteral("Intention"), QStringLiteral("For peace"));
        }));
        EXPECT_EQ(applied, std::nullopt);
        QTimer::singleShot(0, &editor,
                           [&] { editor.Text1()->appendPlainText(QStringLiteral("and health")); });
        EXPECT_FALSE(pressEnterIn(editor, editor.cmdApply(), [&] {
            applied = editor.Edit(QStringLiteral("Intention"), QStringLiteral("For peace"));
        }));
        EXPECT_EQ(applied, std::optional<QString>(QStringLiteral("For peace\r\nand health")));
    }
    {
        SCOPED_TRACE("extra-prayer window");
        frmExtra extra;
        EXPECT_FALSE(pressEnterIn(extra, nullptr, [&] { ResizeForm(extra, QStringLiteral("Amen."), true); }));
    }
}

} // namespace
} // namespace rosary
