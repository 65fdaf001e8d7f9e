#include "vexl/cutil.h"

#include "core/modmain.h"

// Placeholder bodies, replaced by the text operations.
namespace vexl {
using namespace modMain;
void CUtil::ReplaceString(const QString &, const QString &, QString &) { notAvailable(QStringLiteral("Util.ReplaceString")); }
QString CUtil::Token(const QString &, const QString &, qint16) { notAvailable(QStringLiteral("Util.Token")); }
qint32 CUtil::CountTk(const QString &, const QString &) { notAvailable(QStringLiteral("Util.CountTk")); }
void CUtil::StripToken(qint16 &, const QString &, QString &) { notAvailable(QStringLiteral("Util.StripToken")); }
void CUtil::ReplaceToken(QString &, const QString &, qint16, const QString &) { notAvailable(QStringLiteral("Util.ReplaceToken")); }
qint32 CUtil::TokenPos(const QString &, const QString &, qint16) { notAvailable(QStringLiteral("Util.TokenPos")); }
QString CUtil::Quote(const QString &) { notAvailable(QStringLiteral("Util.Quote")); }
Variant CUtil::Rpad(const Variant &, const Variant &, const QString &) { notAvailable(QStringLiteral("Util.Rpad")); }
Variant CUtil::Lpad(const Variant &, const Variant &, const QString &) { notAvailable(QStringLiteral("Util.Lpad")); }
bool CUtil::AreYouSure(const QString &, const Variant &) { notAvailable(QStringLiteral("Util.AreYouSure")); }
} // namespace vexl
