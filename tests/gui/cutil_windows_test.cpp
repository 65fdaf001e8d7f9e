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
#include <QFontDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vexl;
using vexl::testing::errorOf;

namespace {

TEST(CUtilTopMost, AFormStaysAboveOthersWhereItIsAndAnythingElseIsIgnored)
{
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
    auto gone = std::make_shared<Form>(nullptr);
    for (const std::shared_ptr<Object> &other :
         {std::shared_ptr<Object>(), std::shared_ptr<Object>(std::make_shared<StdFont>()),
          std::shared_ptr<Object>(std::make_shared<CUtil>()), std::shared_ptr<Object>(gone)})
        EXPECT_EQ(errorOf([&] { u.TopMost(other); }), 0);
}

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
    m_dialogs.dialogs().pushFont(FontChoice{QStringLiteral("Sans"), 14.5, true, 0x0000FF});
    std::shared_ptr<Object> x = m_font;
    Variant color(qint32(0x123456));
    m_util.GetNewFont(x, color);
    ASSERT_EQ(m_dialogs.dialogs().fontRequests().size(), 1u);
    const FontRequest &asked = m_dialogs.dialogs().fontRequests()[0];
    EXPECT_EQ(asked.name, QStringLiteral("Serif"));
    EXPECT_EQ(asked.size, 10);
    EXPECT_FALSE(asked.underline);
    EXPECT_EQ(asked.color, 0x123456);
    EXPECT_EQ(asked.flags, 66305);
    EXPECT_EQ(m_font->Name(), QStringLiteral("Sans"));
    EXPECT_EQ(m_font->Size(), 14.5);
    EXPECT_TRUE(m_font->Underline());
    EXPECT_TRUE(m_font->Bold() && m_font->Italic() && m_font->Strikethrough());
    EXPECT_EQ(color, Variant(qint32(0x0000FF)));
}

TEST_F(CUtilGetNewFont, CancellingChangesNothingAndBadArgumentsFailBeforeTheDialog)
{
    std::shared_ptr<Object> x = m_font;
    Variant color(qint32(7));
    m_util.GetNewFont(x, color);
    EXPECT_EQ(m_font->Name(), QStringLiteral("Serif"));
    EXPECT_EQ(m_font->Size(), 10);
    EXPECT_EQ(color, Variant(qint32(7)));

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
    EXPECT_EQ(m_dialogs.dialogs().fontRequests().size(), 1u);
}

// The real chooser: it opens on the font asked with and answers what the user took.
TEST(QtFontChooser, OpensOnTheRequestedFontAndAnswersTheChoiceOrNothing)
{
    QtDialogs dialogs;
    for (bool accept : {true, false}) {
        QString shownFamily;
        bool shownUnderline = false;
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
        const QString family = QFont().family();
        const auto choice = dialogs.chooseFont(FontRequest{family, 11, true, 0x00FF00, 66305});
        EXPECT_TRUE(shownUnderline);
        EXPECT_EQ(choice.has_value(), accept);
        if (choice) {
            EXPECT_EQ(choice->size, 20);
            EXPECT_TRUE(choice->underline);
            EXPECT_EQ(choice->color, 0x00FF00);
            EXPECT_FALSE(choice->name.isEmpty());
        }
    }
}

} // namespace
