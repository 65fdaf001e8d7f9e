// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialogs/objects.h"
#include "platform/errors/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/qtdialogs.h"
#include "support/fixtures.h"
#include "support/scripted_dialogs.h"
#include "vexl/cutil.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

// Tests CUtil's TopMost and GetNewFont members and the Qt font chooser that GetNewFont opens by
// default. The GetNewFont fixture tests run against scripted dialogs that record each FontRequest
// and answer with queued FontChoice values, so they check what is asked and what is written back
// without a real window. The chooser tests instead drive a real QFontDialog: a zero-delay timer
// armed before each blocking call fires inside the dialog's modal loop, finds the dialog as the
// active modal widget, acts on it and closes it. The helpers below keep that order for the nested
// colour picker and for the Apply button.
TEST(CUtilTopMost, AFormStaysAboveOthersWhereItIsAndAnythingElseIsIgnored)
{
    // A window never shown and one already on screen must both come out visible, flagged on top
    // and at the geometry it had, so TopMost shows the window where it already is.
    for (bool shownBefore : {false, true}) {
        QWidget window;
        window.setGeometry(120, 140, 300, 200);
        if (shownBefore) window.show();
        const QRect before = window.geometry();
        CUtil().TopMost(std::make_shared<Form>(&window));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << shownBefore;
        EXPECT_TRUE(window.isVisible()) << shownBefore;
        EXPECT_EQ(window.geometry(), before) << shownBefore;
    }
    CUtil u;
    // A Form over no widget: a form whose window no longer exists.
    auto gone = std::make_shared<Form>(nullptr);
    // An empty pointer, a font, a non-form object and the windowless form must each pass without
    // raising an error (errorOf answers 0).
    for (const std::shared_ptr<Object> &other :
         {std::shared_ptr<Object>(), std::shared_ptr<Object>(std::make_shared<StdFont>()),
          std::shared_ptr<Object>(std::make_shared<CUtil>()), std::shared_ptr<Object>(gone)})
        EXPECT_EQ(errorOf([&] { u.TopMost(other); }), 0);
}

// The font starts as Serif 10 with bold, italic and strikethrough on, so a test can see which
// properties a choice leaves alone.
class CUtilGetNewFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_font->setName(QStringLiteral("Serif"));
        m_font->setSize(10);
        m_font->setBold(true);
        m_font->setItalic(true);
        m_font->setStrikethrough(true);
    }

    vexl::testing::ScriptedDialogsScope m_dialogs;
    std::shared_ptr<StdFont> m_font = std::make_shared<StdFont>();
    CUtil m_util;
};

TEST_F(CUtilGetNewFont, TheChoiceSetsNameSizeUnderlineAndColourOnly)
{
    // The queued answer: family Sans, size 14.5, underline on, colour 0x0000FF.
    m_dialogs.dialogs().pushFont(FontChoice{QStringLiteral("Sans"), 14.5, true, 0x0000FF});
    std::shared_ptr<Object> x = m_font;
    Variant color(qint32(0x123456));
    m_util.GetNewFont(x, color);
    ASSERT_EQ(m_dialogs.dialogs().fontRequests().size(), 1u);
    const FontRequest &asked = m_dialogs.dialogs().fontRequests()[0];
    EXPECT_EQ(asked.name, QStringLiteral("Serif"));
    EXPECT_EQ(asked.size, 10);
    // The request carries the caller's current font, whose underline is off, and the colour passed
    // in.
    EXPECT_FALSE(asked.underline);
    EXPECT_EQ(asked.color, 0x123456);
    // 66305 = 65536 + 512 + 256 + 1, so it holds both the bit that shows the colour button (256)
    // and the one that shows Apply (512), as the chooser test below checks.
    EXPECT_EQ(asked.flags, 66305);
    EXPECT_EQ(m_font->Name(), QStringLiteral("Sans"));
    EXPECT_EQ(m_font->Size(), 14.5);
    EXPECT_TRUE(m_font->Underline());
    // The choice carries no bold, italic or strikethrough, so those keep their set-up values.
    EXPECT_TRUE(m_font->Bold() && m_font->Italic() && m_font->Strikethrough());
    EXPECT_EQ(color, Variant(qint32(0x0000FF)));
}

TEST_F(CUtilGetNewFont, CancellingChangesNothingAndBadArgumentsFailBeforeTheDialog)
{
    std::shared_ptr<Object> x = m_font;
    Variant color(qint32(7));
    // No answer is queued, so this call is the cancelled one the checks below expect.
    m_util.GetNewFont(x, color);
    EXPECT_EQ(m_font->Name(), QStringLiteral("Serif"));
    EXPECT_EQ(m_font->Size(), 10);
    EXPECT_EQ(color, Variant(qint32(7)));

    // Each bad argument must raise its own error number before any dialog opens.
    const struct
    {
        const char *what;
        std::shared_ptr<Object> x;
        Variant color;
        qint32 number;
    } cases[] = {
        {"no font", nullptr, Variant(qint32(0)), err::ObjectNotSet},
        {"an object without font properties", std::make_shared<CUtil>(), Variant(qint32(0)),
         err::NoSuchMember},
        {"a colour that is no number", m_font, Variant(QStringLiteral("red")), err::TypeMismatch},
    };
    for (const auto &c : cases) {
        std::shared_ptr<Object> arg = c.x;
        Variant colorArg = c.color;
        EXPECT_EQ(errorOf([&] { m_util.GetNewFont(arg, colorArg); }), c.number) << c.what;
    }
    // Still the single request from the cancelled call: none of the bad cases reached the dialog.
    EXPECT_EQ(m_dialogs.dialogs().fontRequests().size(), 1u);
}

// The real chooser: it opens on the font asked with and answers what the user took.
TEST(QtFontChooser, OpensOnTheRequestedFontAndAnswersTheChoiceOrNothing)
{
    QtDialogs dialogs;
    for (bool accept : {true, false}) {
        QString shownFamily;
        bool shownUnderline = false;
        // Fires once chooseFont's modal loop runs, when the font dialog is the active modal
        // widget; it records what the dialog opened with, sets the size to 20 and accepts or
        // rejects.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownFamily = dialog->currentFont().family();
            shownUnderline = dialog->currentFont().underline();
            QFont f = dialog->currentFont();
            f.setPointSizeF(20);
            dialog->setCurrentFont(f);
            accept ? dialog->accept() : dialog->reject();
        });
        // The default family, so the dialog can open on a font it surely has.
        const QString family = QFont().family();
        const auto choice = dialogs.chooseFont(FontRequest{family, 11, true, 0x00FF00, 66305, {}});
        EXPECT_TRUE(shownUnderline);
        EXPECT_EQ(choice.has_value(), accept);
        if (choice) {
            EXPECT_EQ(choice->size, 20);
            EXPECT_TRUE(choice->underline);
            // No colour picked: the one asked with comes back as it was.
            EXPECT_EQ(choice->color, 0x00FF00);
            EXPECT_FALSE(choice->name.isEmpty());
        }
    }
}

// Acts on the font dialog once it is up, then closes it if the act did not.
void whenFontDialogShows(const std::function<void(QFontDialog &)> &act)
{
    // The act runs inside the dialog's own loop, since the timer is armed before the blocking call
    // that shows the dialog.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // A check that failed half-way leaves no dialog waiting for ever.
        if (dialog->isVisible()) dialog->reject();
    });
}

// Picks `color` in the colour dialog the colour button opens.
void pickColour(QFontDialog &dialog, const QColor &color)
{
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("color"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // Armed before the click because click() does not return until the colour dialog's modal loop
    // ends, which only this timer brings about by accepting the picker.
    QTimer::singleShot(0, [color] {
        auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        picker->setCurrentColor(color);
        picker->accept();
    });
    button->click();
}

// Null when the dialog has no button box or the box has no Apply button.
QPushButton *applyButtonOf(QFontDialog &dialog)
{
    auto *box = dialog.findChild<QDialogButtonBox *>();
    return box ? qobject_cast<QPushButton *>(box->button(QDialogButtonBox::Apply)) : nullptr;
}

TEST(QtFontChooser, TheColourButtonAndApplyShowOnlyWhenAskedFor)
{
    QtDialogs dialogs;
    const struct
    {
        qint32 flags;
        bool colour;
        bool apply;
    } cases[] = {{1, false, false}, {1 | 256, true, false}, {1 | 512, false, true}, {66305, true, true}};
    // Each case opens the dialog once and only looks at which buttons exist, rejecting at once.
    for (const auto &c : cases) {
        bool colourShown = false, applyShown = false;
        whenFontDialogShows([&](QFontDialog &d) {
            colourShown = d.findChild<QPushButton *>(QStringLiteral("color")) != nullptr;
            applyShown = applyButtonOf(d) != nullptr;
            d.reject();
        });
        dialogs.chooseFont(FontRequest{QFont().family(), 11, false, 0, c.flags, [](const FontChoice &) {}});
        EXPECT_EQ(colourShown, c.colour) << c.flags;
        EXPECT_EQ(applyShown, c.apply) << c.flags;
    }
}

TEST(QtFontChooser, TheColourPickedComesBackAsBlueGreenRed)
{
    QtDialogs dialogs;
    whenFontDialogShows([](QFontDialog &d) {
        pickColour(d, QColor(0x12, 0x34, 0x56));
        d.accept();
    });
    const auto choice = dialogs.chooseFont(FontRequest{QFont().family(), 11, false, 0x00FF00, 66305, {}});
    ASSERT_TRUE(choice.has_value());
    // Red 0x12, green 0x34, blue 0x56 packed with blue in the high byte: 0x56 << 16 | 0x34 << 8 |
    // 0x12 = 0x563412.
    EXPECT_EQ(choice->color, 0x563412);
    // A colour picked, then Cancel: nothing comes back.
    whenFontDialogShows([](QFontDialog &d) {
        pickColour(d, QColor(0x12, 0x34, 0x56));
        d.reject();
    });
    // The colour picked before Cancel is not returned: the whole choice is empty.
    EXPECT_FALSE(dialogs.chooseFont(FontRequest{QFont().family(), 11, false, 0x00FF00, 66305, {}}));
}

// Through the library member: Apply hands the choice to the caller's font and colour while the
// dialog stays open, and a Cancel after it keeps what was applied.
TEST(QtFontChooser, ApplySetsTheCallersFontAndColourAtOnce)
{
    // The test programs' default dialogs are the window ones.
    auto font = std::make_shared<StdFont>();
    // The default family and size 10, so the dialog opens on a font it has and the change to 18 is
    // visible.
    font->setName(QFont().family());
    font->setSize(10);
    std::shared_ptr<Object> x = font;
    Variant color(qint32(0x0000FF));
    double sizeWhileOpen = 0;
    Variant colorWhileOpen;
    bool stillOpen = false;
    whenFontDialogShows([&](QFontDialog &d) {
        QFont f = d.currentFont();
        f.setPointSizeF(18);
        d.setCurrentFont(f);
        pickColour(d, QColor(0x10, 0x20, 0x30));
        QPushButton *apply = applyButtonOf(d);
        ASSERT_NE(apply, nullptr);
        // Applied inside the dialog's loop, so the values read right after show what GetNewFont
        // wrote back while the dialog was still open.
        apply->click();
        sizeWhileOpen = font->Size();
        colorWhileOpen = color;
        stillOpen = d.isVisible();
        d.reject();
    });
    CUtil().GetNewFont(x, color);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(sizeWhileOpen, 18);
    // The picked 0x10, 0x20, 0x30 comes back blue-green-red as 0x302010.
    EXPECT_EQ(colorWhileOpen, Variant(qint32(0x302010)));
    // The dialog was rejected after Apply, yet the font and colour keep the applied values.
    EXPECT_EQ(font->Size(), 18);
    EXPECT_EQ(color, Variant(qint32(0x302010)));
}

} // namespace
