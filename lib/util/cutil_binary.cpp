#include "vexl/cutil.h"

#include "core/modmain.h"

// Placeholder bodies, replaced by the packing operations.
namespace vexl {
using namespace modMain;
#define NA(name) notAvailable(QStringLiteral("Util." name))
qint32 CUtil::CVLLittleEndian(const QString &) { NA("CVLLittleEndian"); }
qint32 CUtil::CVLBigEndian(const QString &) { NA("CVLBigEndian"); }
Variant CUtil::ASCIIZ(const QString &) { NA("ASCIIZ"); }
QString CUtil::MKLLittleEndian(qint32) { NA("MKLLittleEndian"); }
QString CUtil::MKLBigEndian(qint32) { NA("MKLBigEndian"); }
QString CUtil::MKB(qint16) { NA("MKB"); }
qint16 CUtil::CVB(const QString &) { NA("CVB"); }
qint32 CUtil::Unsigned(qint16) { NA("Unsigned"); }
double CUtil::UnsignedLong(qint32) { NA("UnsignedLong"); }
Variant CUtil::NoNulls(const Variant &, qint32) { NA("NoNulls"); }
void CUtil::StringToByte(const QString &, ByteArray &) { NA("StringToByte"); }
QString CUtil::ByteToString(const ByteArray &) { NA("ByteToString"); }
Currency CUtil::Motorola(const ByteArray &) { NA("Motorola"); }
QString CUtil::ToASCII(QString &, qint32) { NA("ToASCII"); }
QString CUtil::HexBytes(const Variant &, const Variant &) { NA("HexBytes"); }
QString CUtil::ToHex(const QString &, qint32) { NA("ToHex"); }
qint32 CUtil::LO(qint32) { NA("LO"); }
qint32 CUtil::HI(qint32) { NA("HI"); }
QString CUtil::CHex(const Variant &) { NA("CHex"); }
QString CUtil::Roman(qint16) { NA("Roman"); }
QString CUtil::MKI(qint16) { NA("MKI"); }
qint16 CUtil::CVI(const QString &) { NA("CVI"); }
QString CUtil::MKL(qint32) { NA("MKL"); }
qint32 CUtil::CVL(const QString &) { NA("CVL"); }
QString CUtil::MKS(float) { NA("MKS"); }
float CUtil::CVS(const QString &) { NA("CVS"); }
QString CUtil::MKD(double) { NA("MKD"); }
double CUtil::CVD(const QString &) { NA("CVD"); }
float CUtil::CVSMBF(const QString &) { NA("CVSMBF"); }
double CUtil::CVDMBF(const QString &) { NA("CVDMBF"); }
} // namespace vexl
