// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/errors/errors.h"
#include "platform/store/store.h"
#include "support/fixtures.h"
#include "support/storeprocess.h"
#include "vexl/creg.h"
#include "vexl/cvexl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vexl;

namespace {

// Built from Software\VEXL\, the program title and the version set in SetUp (6 and 0 give "6.0"),
// followed by the section name.
const QString kDefaults = QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.0\\.Defaults");

class CRegTest : public ::testing::Test
{
protected:
    // The title and the major and minor version set here make the key path in kDefaults.
    void SetUp() override { vexl::testing::initLibrary(QStringLiteral("RAZIVIRI60"), 6, 0); }

    // Reads straight from the store rather than through CReg, so tests see the exact type and
    // bytes written.
    std::optional<store::Value> stored(const QString &path, const QString &name)
    {
        return store::Store::instance().queryValue(store::Root::CurrentUser, path, name);
    }

    // Declared before reg, so it is constructed before reg and destroyed after it.
    vexl::testing::TempStore m_store;
    CReg reg;
};

TEST_F(CRegTest, WriteRegKeepsExactBytesAndReadRegAnswersByType)
{
    const QString zeros42(42, QChar(u'\0'));
    // Type 4 keeps a number low byte first (2 gives 02 00 00 00) and type 5 high byte first (-2
    // gives ff ff ff fe); the text "258" under type 4 becomes 258 = 0x0102, stored as 02 01 00 00.
    struct Case
    {
        const char *name;
        Variant written;
        qint32 type;
        QByteArray bytes;
        Variant readBack;
    } cases[] = {
        {"whichmystery", Variant(qint32(2)), 4, QByteArray("\x02\0\0\0", 4), Variant(qint32(2))},
        {"big", Variant(qint32(-2)), 5, QByteArray("\xff\xff\xff\xfe", 4), Variant(qint32(-2))},
        {"numtext", Variant(QStringLiteral("258")), 4, QByteArray("\x02\x01\0\0", 4), Variant(qint32(258))},
        {"abc", Variant(QStringLiteral("abc")), 1, QByteArray("abc"), Variant(QStringLiteral("abc"))},
        {"cut", Variant(QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd")), 1,
         QByteArray("ab\0cd", 5), Variant(QStringLiteral("ab"))},
        {"zeros", Variant(zeros42), 3, QByteArray(42, '\0'), Variant(zeros42)},
        {"bytes", Variant(QStringLiteral("\u00ff\u0001")), 3, QByteArray("\xff\x01", 2),
         Variant(QStringLiteral("\u00ff\u0001"))},
        {"unicode", Variant(QStringLiteral("Ave \u041c\u0430\u0440\u0438\u044f")), 1,
         QStringLiteral("Ave \u041c\u0430\u0440\u0438\u044f").toUtf8(),
         Variant(QStringLiteral("Ave \u041c\u0430\u0440\u0438\u044f"))},
        {"expand", Variant(QStringLiteral("%HOME%\u00e9")), 2, QStringLiteral("%HOME%\u00e9").toUtf8(),
         Variant(QStringLiteral("%HOME%\u00e9"))},
        {"list", Variant(QStringLiteral("a\u00e9")), 7, QByteArray("a\xe9", 2),
         Variant(QStringLiteral("a\u00e9"))},
        {"odd", Variant(qint32(5)), 11, QByteArray("5"), Variant(QStringLiteral("5"))},
        {"bool", Variant(true), 1, QByteArray("True"), Variant(QStringLiteral("True"))},
    };
    // Text keeps an embedded zero when stored but reads back only up to it ("ab\0cd" gives "ab");
    // types 1 and 2 store UTF-8, types 3 and 7 one byte per character, and type 11 and a bool are
    // stored and read back as text ("5", "True").
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // An empty subkey writes directly under the section key.
        reg.WriteReg(QStringLiteral(".Defaults"), {}, name, c.written, c.type);
        const auto v = stored(kDefaults, name);
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->type, store::ValueType(c.type)) << c.name;
        EXPECT_EQ(v->data, c.bytes) << c.name;
        // Every value here exists, so the default "dflt" must never come back.
        EXPECT_EQ(reg.ReadReg(QStringLiteral(".Defaults"), {}, name, QStringLiteral("dflt")), c.readBack)
            << c.name;
    }
}

TEST_F(CRegTest, MissingValuesAnswerTheDefaultAsTextButEmptyDataAnswersEmpty)
{
    // A missing value gives back the default as given, the text "1", not a number.
    EXPECT_EQ(
        reg.ReadReg(QStringLiteral(".Defaults"), {}, QStringLiteral("whichmystery"), QStringLiteral("1")),
        Variant(QStringLiteral("1")));
    // An empty value stored as type 1 or 3 reads back as an empty Variant rather than the default,
    // so it is told apart from a missing one.
    for (qint32 type : {1, 3}) {
        reg.WriteReg(QStringLiteral(".Defaults"), {}, QStringLiteral("empty"), Variant(QString()), type);
        EXPECT_EQ(reg.ReadReg(QStringLiteral(".Defaults"), {}, QStringLiteral("empty"), QStringLiteral("x")),
                  Variant())
            << type;
    }
}

TEST_F(CRegTest, KeyPathIsBuiltFromIdentitySectionAndSubKey)
{
    // An empty section and subkey write straight under the program's own key.
    reg.WriteReg({}, {}, QStringLiteral("top"), Variant(QStringLiteral("1")));
    // Section A\B and subkey C nest into one path, and an empty value name writes that key's
    // default value.
    reg.WriteReg(QStringLiteral("A\\B"), QStringLiteral("C"), {}, Variant(QStringLiteral("2")));
    EXPECT_TRUE(stored(QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.0"), QStringLiteral("top")).has_value());
    const auto deflt = stored(QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.0\\A\\B\\C"), {});
    ASSERT_TRUE(deflt.has_value());
    EXPECT_EQ(deflt->data, QByteArray("2"));
    // Key names are case-insensitive.
    EXPECT_EQ(reg.ReadReg(QStringLiteral("a\\b"), QStringLiteral("c"), {}), Variant(QStringLiteral("2")));
}

TEST_F(CRegTest, ReadReportsTypeAndClassAndLeavesOutputsAloneWhenTheKeyIsMissing)
{
    const qint32 root = HKEY_CURRENT_USER;
    // Creates the key with the class MyClass and writes 7 as type 4.
    ASSERT_TRUE(reg.Save(root, QStringLiteral("Software\\Test\\K"), QStringLiteral("MyClass"),
                         QStringLiteral("v"), Variant(qint32(7)), 4));
    Variant value;
    qint32 type = 0;
    QString cls;
    // Read fills the value, type and class through its reference arguments.
    EXPECT_TRUE(reg.Read(root, QStringLiteral("Software\\Test\\K"), QStringLiteral("v"), value, type, cls));
    EXPECT_EQ(value, Variant(qint32(7)));
    EXPECT_EQ(type, 4);
    EXPECT_EQ(cls, QStringLiteral("MyClass"));

    Variant untouched(QStringLiteral("keep"));
    qint32 t2 = 99;
    QString c2 = QStringLiteral("keep");
    // With the key missing, Read answers false and leaves all three outputs as they were.
    EXPECT_FALSE(reg.Read(root, QStringLiteral("Software\\Nowhere"), QStringLiteral("v"), untouched, t2, c2));
    EXPECT_EQ(untouched, Variant(QStringLiteral("keep")));
    EXPECT_EQ(t2, 99);
    EXPECT_EQ(c2, QStringLiteral("keep"));
    // The key exists but the value does not: the class is read, the value is not.
    EXPECT_FALSE(
        reg.Read(root, QStringLiteral("Software\\Test\\K"), QStringLiteral("none"), untouched, t2, c2));
    EXPECT_EQ(c2, QStringLiteral("MyClass"));
    EXPECT_EQ(untouched, Variant(QStringLiteral("keep")));
}

TEST_F(CRegTest, SaveOfANonNumberAsANumberTypeIsATypeMismatch)
{
    // Save raises here rather than answering false.
    try {
        reg.Save(HKEY_CURRENT_USER, QStringLiteral("Software\\Test"), {}, QStringLiteral("n"),
                 Variant(QStringLiteral("abc")), 4);
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
}

TEST_F(CRegTest, BinaryValueWithACharacterOutsideOneByteIsNotWritten)
{
    // A character above one byte makes Save answer false and store nothing, where WriteReg raises
    // for the same input.
    EXPECT_FALSE(reg.Save(HKEY_CURRENT_USER, QStringLiteral("Software\\Test"), {}, QStringLiteral("b"),
                          Variant(QStringLiteral("a\u0100")), 3));
    EXPECT_FALSE(stored(QStringLiteral("Software\\Test"), QStringLiteral("b")).has_value());
}

TEST_F(CRegTest, WriteRegRaisesWhenAValueOrItsKeyCannotBeStored)
{
    // Three failures: a character above one byte as binary, a path 600 levels deep against a
    // 512-level limit, and a 300-character key name against a 255-character limit.
    struct Case
    {
        const char *label;
        QString section;
        Variant value;
        qint32 type;
        qint32 error;
        const char *says;
    } cases[] = {
        {"characters beyond one byte as binary", QStringLiteral(".Defaults"),
         Variant(QStringLiteral("\u0100\u0102\u20ac")), 3, -2147221401, "invalid value"},
        {"a key nested too deep", QStringLiteral("a\\").repeated(600), Variant(QStringLiteral("x")), 1,
         -2147221402, "512 levels"},
        {"a key name too long", QString(300, QChar(u'k')), Variant(QStringLiteral("x")), 1, -2147221402,
         "255 characters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Error error(0, {}, {});
        // errorOf returns the raised number and fills error so its description can be searched.
        EXPECT_EQ(vexl::testing::errorOf(
                      [&] { reg.WriteReg(c.section, {}, QStringLiteral("t"), c.value, c.type); }, &error),
                  c.error);
        EXPECT_TRUE(error.description().contains(QString::fromLatin1(c.says), Qt::CaseInsensitive))
            << error.description().toStdString();
        // A failed write leaves no value behind, so ReadReg answers the default.
        EXPECT_EQ(reg.ReadReg(c.section, {}, QStringLiteral("t"), QStringLiteral("none")),
                  Variant(QStringLiteral("none")));
    }
}

TEST_F(CRegTest, DeleteRemovesValuesAndKeysButNeverWithAnEmptyPath)
{
    const qint32 root = HKEY_CURRENT_USER;
    reg.Save(root, QStringLiteral("Software\\D\\Sub"), {}, QStringLiteral("v"), Variant(QStringLiteral("1")),
             1);
    reg.Save(root, QStringLiteral("Software\\D"), {}, QStringLiteral("w"), Variant(QStringLiteral("2")), 1);

    // An empty path is refused for a value and, on the next line, for a key.
    EXPECT_FALSE(reg.Delete(root, QString(), QStringLiteral("w")));
    EXPECT_FALSE(reg.Delete(root, QString(), QString()));
    EXPECT_FALSE(reg.Delete(root, QStringLiteral("Software\\Nowhere"), QStringLiteral("w")));
    // A key that still has subkeys is not deleted.
    EXPECT_FALSE(reg.Delete(root, QStringLiteral("Software\\D"), QString()))
        << "a key with subkeys is refused";
    EXPECT_TRUE(reg.Delete(root, QStringLiteral("Software\\D"), QStringLiteral("w")));
    // The value is already gone, so a second delete answers false.
    EXPECT_FALSE(reg.Delete(root, QStringLiteral("Software\\D"), QStringLiteral("w")));
    // Once the subkey is removed, its parent can be deleted too.
    EXPECT_TRUE(reg.Delete(root, QStringLiteral("Software\\D\\Sub"), QString()));
    EXPECT_TRUE(reg.Delete(root, QStringLiteral("Software\\D"), QString()));
    EXPECT_FALSE(store::Store::instance().keyExists(store::Root::CurrentUser, QStringLiteral("Software\\D")));
}

TEST_F(CRegTest, ValueDropsTheLastCharacterAndReadsNumbersFromFourBytes)
{
    store::Store &s = store::Store::instance();
    const store::Root root = store::Root::CurrentUser;
    ASSERT_TRUE(s.createKey(root, QStringLiteral("Software\\VEXL")));
    // Another program's text with its terminating zero comes back whole...
    ASSERT_TRUE(s.setValue(root, QStringLiteral("Software\\VEXL"), {}, store::ValueType::Text,
                           QByteArray("C:\\msg.db\0", 10)));
    // Value drops the last character of text, which here is the zero written by the other program.
    EXPECT_EQ(reg.Value(HKEY_CURRENT_USER, QStringLiteral("Software\\VEXL"), {}),
              Variant(QStringLiteral("C:\\msg.db")));
    // ...and one written by Save, without it, one character short.
    reg.Save(HKEY_CURRENT_USER, QStringLiteral("Software\\VEXL"), {}, QStringLiteral("s"),
             Variant(QStringLiteral("h\u00e9llo")), 1);
    // Save writes no terminating zero, so the five characters of "héllo" come back as "héll".
    EXPECT_EQ(reg.Value(HKEY_CURRENT_USER, QStringLiteral("Software\\VEXL"), QStringLiteral("s")),
              Variant(QStringLiteral("h\u00e9ll")));
    reg.Save(HKEY_CURRENT_USER, QStringLiteral("Software\\VEXL"), {}, QStringLiteral("n"),
             Variant(qint32(-3)), 5);
    // A type 5 value is read from its four bytes back to -3.
    EXPECT_EQ(reg.Value(HKEY_CURRENT_USER, QStringLiteral("Software\\VEXL"), QStringLiteral("n")),
              Variant(qint32(-3)));

    // A missing key gives a missing Variant with no default, and the default when one is given.
    EXPECT_TRUE(reg.Value(HKEY_CURRENT_USER, QStringLiteral("Software\\None"), {}).isMissing());
    EXPECT_EQ(reg.Value(HKEY_CURRENT_USER, QStringLiteral("Software\\None"), {}, Variant(qint32(9))),
              Variant(qint32(9)));
}

TEST_F(CRegTest, SaveBelowAHandleThatIsNoRootRaisesTheWriteError)
{
    try {
        // 0x12345 is not one of the roots, so no key can be created under it and Save raises.
        reg.Save(0x12345, QStringLiteral("Software\\X"), {}, QStringLiteral("v"),
                 Variant(QStringLiteral("1")), 1);
        ADD_FAILURE() << "a key below a non-root was created";
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), -2147221398);
        EXPECT_EQ(e.source(), QStringLiteral("ZODO_Dirivir.RegEdit.Save"));
        EXPECT_EQ(e.description(), QStringLiteral("An error occurred while writing data to the registry."));
    }
}

TEST(CRegUnwritable, WriteRegRaisesTheRegistryWriteErrorWhenTheStoreCannotBeWritten)
{
    // A test without the fixture: the blocked store makes every write fail, then the library is
    // set up.
    vexl::testing::BlockedStore unwritable;
    vexl::testing::initLibrary();
    CReg reg;
    try {
        reg.WriteReg(QStringLiteral(".Defaults"), {}, QStringLiteral("x"), Variant(QStringLiteral("1")));
        ADD_FAILURE() << "the write was reported as done";
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), -2147221398);
    }
    // The refused write left nothing, so ReadReg answers the default.
    EXPECT_EQ(reg.ReadReg(QStringLiteral(".Defaults"), {}, QStringLiteral("x"), QStringLiteral("d")),
              Variant(QStringLiteral("d")));
}

TEST_F(CRegTest, CallsByNameWriteBackReadsOutputs)
{
    // Save by name takes root, path, class, value name, value and type, in that order.
    Args save{Variant(HKEY_CURRENT_USER),       Variant(QStringLiteral("Software\\N")),
              Variant(QStringLiteral("C")),     Variant(QStringLiteral("v")),
              Variant(QStringLiteral("hello")), Variant(qint32(1))};
    EXPECT_EQ(reg.invoke(QStringLiteral("Save"), save), Variant(true));
    Args read{Variant(HKEY_CURRENT_USER),   Variant(QStringLiteral("Software\\N")),
              Variant(QStringLiteral("v")), Variant(),
              Variant(qint32(0)),           Variant(QString())};
    // Read by name writes its outputs back into arguments 3, 4 and 5 of the list.
    EXPECT_EQ(reg.invoke(QStringLiteral("Read"), read), Variant(true));
    EXPECT_EQ(read[3], Variant(QStringLiteral("hello")));
    EXPECT_EQ(read[4], Variant(qint32(1)));
    EXPECT_EQ(read[5], Variant(QStringLiteral("C")));
}

} // namespace
