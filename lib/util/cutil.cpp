#include "vexl/cutil.h"

#include "core/modmain.h"

namespace vexl {

using namespace modMain;

CUtil::CUtil()
{
    ensureLoaded();
}

// Dates, database schema and window helpers arrive with the database layer; until then they
// answer the library's invalid-context error.
double CUtil::J2000(double)
{
    notAvailable(QStringLiteral("Util.J2000"));
}

double CUtil::VBDate(double)
{
    notAvailable(QStringLiteral("Util.VBDate"));
}

QString CUtil::Bookmark(const std::shared_ptr<Object> &)
{
    notAvailable(QStringLiteral("Util.Bookmark"));
}

void CUtil::GetNewFont(std::shared_ptr<Object> &, Variant &)
{
    notAvailable(QStringLiteral("Util.GetNewFont"));
}

bool CUtil::AddIndex(const std::shared_ptr<Object> &, const QString &, const QString &, bool, bool)
{
    notAvailable(QStringLiteral("App.AddIndex"));
}

bool CUtil::AddField(const std::shared_ptr<Object> &, const QString &, qint32, qint32, bool)
{
    notAvailable(QStringLiteral("Util.AddField"));
}

Variant CUtil::AddDescription(const std::shared_ptr<Object> &, const QString &, const QString &)
{
    notAvailable(QStringLiteral("Util.AddDescription"));
}

bool CUtil::AddRelation(const std::shared_ptr<Object> &, const QString &, const QString &, const QString &,
                        const QString &, const QString &, qint32)
{
    notAvailable(QStringLiteral("Util.AddRelation"));
}

void CUtil::TopMost(const std::shared_ptr<Object> &)
{
    notAvailable(QStringLiteral("Util.TopMost"));
}

const DispatchTable &CUtil::dispatchTable() const
{
    static const DispatchTable table = [] {
        using V = VarType;
        using U = CUtil;
        DispatchTable t(QStringLiteral("CUtil"));
        // The interface passes every argument by reference; `out` marks the ones a member changes.
        auto in = [](const char *n, V type) { return Param{QString::fromLatin1(n), type, false}; };
        auto out = [](const char *n, V type) { return Param{QString::fromLatin1(n), type, true}; };
        auto opt = [](Param p, Variant def) {
            p.optional = true;
            p.defaultValue = std::move(def);
            return p;
        };
        auto fn = [&t](const char *name, QList<Param> params, std::optional<V> result,
                       std::function<Variant(U &, Args &)> call) {
            t.add<U>(QString::fromLatin1(name), MemberKind::Method, std::move(params), result, std::move(call));
        };
        const V S = V::String, L = V::Long, I = V::Integer, Var = V::Variant, O = V::Object;

        fn("J2000", {in("d", V::Date)}, V::Double, [](U &u, Args &a) { return Variant(u.J2000(a[0].toDate())); });
        fn("VBDate", {in("j2000Date", V::Double)}, V::Date,
           [](U &u, Args &a) { return Variant::date(u.VBDate(a[0].toDouble())); });
        fn("CVLLittleEndian", {in("y", S)}, L, [](U &u, Args &a) { return Variant(u.CVLLittleEndian(a[0].toString())); });
        fn("CVLBigEndian", {in("y", S)}, L, [](U &u, Args &a) { return Variant(u.CVLBigEndian(a[0].toString())); });
        fn("ASCIIZ", {in("x", S)}, Var, [](U &u, Args &a) { return u.ASCIIZ(a[0].toString()); });
        fn("MKLLittleEndian", {in("l", L)}, S, [](U &u, Args &a) { return Variant(u.MKLLittleEndian(a[0].toLong())); });
        fn("MKLBigEndian", {in("l", L)}, S, [](U &u, Args &a) { return Variant(u.MKLBigEndian(a[0].toLong())); });
        fn("MKB", {in("i", I)}, S, [](U &u, Args &a) { return Variant(u.MKB(a[0].toInteger())); });
        fn("CVB", {in("x", S)}, I, [](U &u, Args &a) { return Variant(u.CVB(a[0].toString())); });
        fn("Unsigned", {in("i", I)}, L, [](U &u, Args &a) { return Variant(u.Unsigned(a[0].toInteger())); });
        fn("AreYouSure", {in("msg", S), opt(in("msgTitle", Var), Variant::missing())}, V::Boolean,
           [](U &u, Args &a) { return Variant(u.AreYouSure(a[0].toString(), a[1])); });
        fn("UnsignedLong", {in("l", L)}, V::Double, [](U &u, Args &a) { return Variant(u.UnsignedLong(a[0].toLong())); });
        fn("NoNulls", {in("x", Var), in("vType", L)}, Var, [](U &u, Args &a) { return u.NoNulls(a[0], a[1].toLong()); });
        fn("Bookmark", {in("rs", O)}, S, [](U &u, Args &a) { return Variant(u.Bookmark(a[0].toObject())); });
        fn("Quote", {in("x", S)}, S, [](U &u, Args &a) { return Variant(u.Quote(a[0].toString())); });
        fn("GetNewFont", {out("x", O), out("sColor", Var)}, {}, [](U &u, Args &a) {
            auto font = a[0].toObject();
            u.GetNewFont(font, a[1]);
            a[0] = Variant(font);
            return Variant();
        });
        fn("StringToByte", {in("y", S), out("x", V::ByteArray)}, {}, [](U &u, Args &a) {
            ByteArray x = a[1].toByteArray();
            u.StringToByte(a[0].toString(), x);
            a[1] = Variant(std::move(x));
            return Variant();
        });
        fn("ByteToString", {in("x", V::ByteArray)}, S,
           [](U &u, Args &a) { return Variant(u.ByteToString(a[0].toByteArray())); });
        fn("Motorola", {in("b", V::ByteArray)}, V::Currency,
           [](U &u, Args &a) { return Variant(u.Motorola(a[0].toByteArray())); });
        fn("ToASCII", {out("x", S), opt(in("HexMode", L), Variant(qint32(0)))}, S, [](U &u, Args &a) {
            QString x = a[0].toString();
            const QString r = u.ToASCII(x, a[1].toLong());
            a[0] = Variant(x);
            return Variant(r);
        });
        fn("HexBytes", {in("v", Var), opt(in("Size", Var), Variant(qint32(2)))}, S,
           [](U &u, Args &a) { return Variant(u.HexBytes(a[0], a[1])); });
        fn("Rpad", {in("v", Var), in("Size", Var), opt(in("FillChar", S), Variant(QStringLiteral("0")))}, Var,
           [](U &u, Args &a) { return u.Rpad(a[0], a[1], a[2].toString()); });
        fn("Lpad", {in("v", Var), in("Size", Var), opt(in("FillChar", S), Variant(QStringLiteral(" ")))}, Var,
           [](U &u, Args &a) { return u.Lpad(a[0], a[1], a[2].toString()); });
        fn("ToHex", {in("x", S), opt(in("HexMode", L), Variant(qint32(0)))}, S,
           [](U &u, Args &a) { return Variant(u.ToHex(a[0].toString(), a[1].toLong())); });
        fn("AddIndex",
           {in("td", O), in("indexname", S), in("fieldlist", S), opt(in("primary", V::Boolean), Variant(false)),
            opt(in("unique", V::Boolean), Variant(true))},
           V::Boolean, [](U &u, Args &a) {
               return Variant(u.AddIndex(a[0].toObject(), a[1].toString(), a[2].toString(), a[3].toBool(),
                                         a[4].toBool()));
           });
        fn("AddField",
           {in("td", O), in("fldname", S), in("fldtype", L), opt(in("fldsize", L), Variant(qint32(0))),
            opt(in("Autonum", V::Boolean), Variant(false))},
           V::Boolean, [](U &u, Args &a) {
               return Variant(u.AddField(a[0].toObject(), a[1].toString(), a[2].toLong(), a[3].toLong(),
                                         a[4].toBool()));
           });
        fn("AddDescription", {in("td", O), in("fldname", S), in("flddesc", S)}, Var, [](U &u, Args &a) {
            return u.AddDescription(a[0].toObject(), a[1].toString(), a[2].toString());
        });
        fn("AddRelation",
           {in("db", O), in("sRelationName", S), in("sSourceTable", S), in("sTargetTable", S),
            in("sSourceFields", S), in("sTargetFields", S), in("lAttributes", L)},
           V::Boolean, [](U &u, Args &a) {
               return Variant(u.AddRelation(a[0].toObject(), a[1].toString(), a[2].toString(), a[3].toString(),
                                            a[4].toString(), a[5].toString(), a[6].toLong()));
           });
        fn("ReplaceString", {in("Search", S), in("REPLACE", S), out("Text", S)}, {}, [](U &u, Args &a) {
            QString text = a[2].toString();
            // Changes made before a failure stay with the caller's argument.
            struct WriteBack
            {
                Args &args;
                QString &text;
                ~WriteBack() { args[2] = Variant(text); }
            } writeBack{a, text};
            u.ReplaceString(a[0].toString(), a[1].toString(), text);
            return Variant();
        });
        fn("LO", {in("x", L)}, L, [](U &u, Args &a) { return Variant(u.LO(a[0].toLong())); });
        fn("HI", {in("x", L)}, L, [](U &u, Args &a) { return Variant(u.HI(a[0].toLong())); });
        fn("CHex", {in("x", Var)}, S, [](U &u, Args &a) { return Variant(u.CHex(a[0])); });
        fn("CountTk", {in("x", S), in("Delimiter", S)}, L,
           [](U &u, Args &a) { return Variant(u.CountTk(a[0].toString(), a[1].toString())); });
        fn("StripToken", {out("startp", I), in("x", S), out("Token", S)}, {}, [](U &u, Args &a) {
            qint16 startp = a[0].toInteger();
            QString token = a[2].toString();
            u.StripToken(startp, a[1].toString(), token);
            a[0] = Variant(startp);
            a[2] = Variant(token);
            return Variant();
        });
        fn("Token", {in("Lookin", S), in("Delim", S), in("TkNo", I)}, S,
           [](U &u, Args &a) { return Variant(u.Token(a[0].toString(), a[1].toString(), a[2].toInteger())); });
        fn("ReplaceToken", {out("Lookin", S), in("Delimiter", S), in("TkNo", I), in("NewToken", S)}, {},
           [](U &u, Args &a) {
               QString lookin = a[0].toString();
               struct WriteBack
               {
                   Args &args;
                   QString &text;
                   ~WriteBack() { args[0] = Variant(text); }
               } writeBack{a, lookin};
               u.ReplaceToken(lookin, a[1].toString(), a[2].toInteger(), a[3].toString());
               return Variant();
           });
        fn("TokenPos", {in("Lookin", S), in("Delimiter", S), in("TkNo", I)}, L,
           [](U &u, Args &a) { return Variant(u.TokenPos(a[0].toString(), a[1].toString(), a[2].toInteger())); });
        fn("Roman", {in("iNum", I)}, S, [](U &u, Args &a) { return Variant(u.Roman(a[0].toInteger())); });
        fn("TopMost", {in("x", O)}, {}, [](U &u, Args &a) {
            u.TopMost(a[0].toObject());
            return Variant();
        });
        fn("MKI", {in("x", I)}, S, [](U &u, Args &a) { return Variant(u.MKI(a[0].toInteger())); });
        fn("CVI", {in("x", S)}, I, [](U &u, Args &a) { return Variant(u.CVI(a[0].toString())); });
        fn("MKL", {in("x", L)}, S, [](U &u, Args &a) { return Variant(u.MKL(a[0].toLong())); });
        fn("CVL", {in("x", S)}, L, [](U &u, Args &a) { return Variant(u.CVL(a[0].toString())); });
        fn("MKS", {in("x", V::Single)}, S, [](U &u, Args &a) { return Variant(u.MKS(a[0].toSingle())); });
        fn("CVS", {in("x", S)}, V::Single, [](U &u, Args &a) { return Variant(u.CVS(a[0].toString())); });
        fn("MKD", {in("x", V::Double)}, S, [](U &u, Args &a) { return Variant(u.MKD(a[0].toDouble())); });
        fn("CVD", {in("x", S)}, V::Double, [](U &u, Args &a) { return Variant(u.CVD(a[0].toString())); });
        fn("CVSMBF", {in("Num", S)}, V::Single, [](U &u, Args &a) { return Variant(u.CVSMBF(a[0].toString())); });
        fn("CVDMBF", {in("Num", S)}, V::Double, [](U &u, Args &a) { return Variant(u.CVDMBF(a[0].toString())); });
        return t;
    }();
    return table;
}

} // namespace vexl
