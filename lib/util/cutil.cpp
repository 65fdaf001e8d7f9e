// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/cutil.h"

#include "core/modmain.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/objects.h"
#include "platform/errors/errors.h"

namespace vexl {

using namespace modMain;

// Constructs a CUtil with no state of its own, so every instance behaves the same.
CUtil::CUtil() = default;

// Edits the font object in place and hands the chosen colour back through sColor, which is why
// both are non-const references; the same `take` step serves both Apply and OK.
void CUtil::GetNewFont(std::shared_ptr<Object> &x, Variant &sColor)
{
    // Reading the font and the colour fails to the caller; the dialog's own failure changes nothing.
    if (!x) fail(err::ObjectNotSet);
    // A set object that is not a StdFont fails with NoSuchMember, unlike a null one, which fails
    // with ObjectNotSet.
    const auto font = std::dynamic_pointer_cast<StdFont>(x);
    if (!font) fail(err::NoSuchMember);
    using namespace fontdialog;
    // Screen fonts, effects, an apply button, existing fonts only.
    FontRequest request{font->Name(),
                        font->Size(),
                        font->Underline(),
                        sColor.toLong(),
                        ScreenFonts | Effects | Apply | ExistingFontsOnly,
                        {}};
    // Apply hands the choice over at once, as OK does; a Cancel after it takes back nothing the
    // user applied.
    const auto take = [&font, &sColor](const FontChoice &choice) {
        // `take` holds `font` and `sColor` by reference, which is sound because the dialog, and so
        // every Apply callback, runs inside this call.
        font->setName(choice.name);
        font->setSize(choice.size);
        font->setUnderline(choice.underline);
        // The colour goes back as a new Variant, so sColor's earlier type is replaced, whatever it
        // was.
        sColor = Variant(choice.color);
    };
    // The apply hook is set after the request is built because the brace initialiser leaves it
    // empty.
    request.apply = take;
    // Stays empty when the user cancels or the dialog fails; only changes already applied then
    // remain.
    std::optional<FontChoice> choice;
    try {
        choice = Dialogs::instance().chooseFont(request);
    } catch (const Error &) {
        // Clearing the error leaves no current error behind, so the caller sees a normal return
        // with `choice` still empty.
        clearError();
    }
    // OK applies the final choice last, overwriting anything applied earlier from the same dialog.
    if (choice) take(*choice);
}

// Takes the object by const reference, so nothing goes back to the caller; a null pointer fails
// the cast and is ignored like any non-window.
void CUtil::TopMost(const std::shared_ptr<Object> &x)
{
    // Only a form has a window to place; anything else is ignored.
    if (const auto window = std::dynamic_pointer_cast<ToolkitWindow>(x)) window->placeTopMost();
}

// The table is built on the first call and shared by every CUtil; each entry maps a member name to
// its function and its parameter names in call order.
const DispatchTable &CUtil::dispatchTable() const
{
    // The interface passes every argument by reference; the ones a member changes are the
    // non-const references of its signature, and only those go back to the caller.
    using U = CUtil;
    // A function-local static is initialised once even under concurrent first calls. `opt` marks a
    // parameter that may be left out, with its default where one is given; AreYouSure's title has
    // none and is tested for missing.
    static const DispatchTable table =
        Members<U>(QStringLiteral("CUtil"))
            .method("J2000", &U::J2000, {as("d", VarType::Date)})
            .method("VBDate", &U::VBDate, {"j2000Date"}, VarType::Date)
            .method("CVLLittleEndian", &U::CVLLittleEndian, {"y"})
            .method("CVLBigEndian", &U::CVLBigEndian, {"y"})
            .method("ASCIIZ", &U::ASCIIZ, {"x"})
            .method("MKLLittleEndian", &U::MKLLittleEndian, {"l"})
            .method("MKLBigEndian", &U::MKLBigEndian, {"l"})
            .method("MKB", &U::MKB, {"i"})
            .method("CVB", &U::CVB, {"x"})
            .method("Unsigned", &U::Unsigned, {"i"})
            .method("AreYouSure", &U::AreYouSure, {"msg", opt("msgTitle")})
            .method("UnsignedLong", &U::UnsignedLong, {"l"})
            .method("NoNulls", &U::NoNulls, {"x", "vType"})
            .method("Bookmark", &U::Bookmark, {"rs"})
            .method("Quote", &U::Quote, {"x"})
            .method("GetNewFont", &U::GetNewFont, {"x", "sColor"})
            .method("StringToByte", &U::StringToByte, {"y", "x"})
            .method("ByteToString", &U::ByteToString, {"x"})
            .method("Motorola", &U::Motorola, {"b"})
            .method("ToASCII", &U::ToASCII, {"x", opt("HexMode", HEX_FIXED_DELIM)})
            .method("HexBytes", &U::HexBytes, {"v", opt("Size", 2)})
            .method("Rpad", &U::Rpad, {"v", "Size", opt("FillChar", QStringLiteral("0"))})
            .method("Lpad", &U::Lpad, {"v", "Size", opt("FillChar", QStringLiteral(" "))})
            .method("ToHex", &U::ToHex, {"x", opt("HexMode", HEX_FIXED_DELIM)})
            .method("AddIndex", &U::AddIndex,
                    {"td", "indexname", "fieldlist", opt("primary", false), opt("unique", true)})
            .method("AddField", &U::AddField,
                    {"td", "fldname", "fldtype", opt("fldsize", 0), opt("Autonum", false)})
            .method("AddDescription", &U::AddDescription, {"td", "fldname", "flddesc"})
            .method("AddRelation", &U::AddRelation,
                    {"db", "sRelationName", "sSourceTable", "sTargetTable", "sSourceFields", "sTargetFields",
                     "lAttributes"})
            .method("ReplaceString", &U::ReplaceString, {"Search", "REPLACE", "Text"})
            .method("LO", &U::LO, {"x"})
            .method("HI", &U::HI, {"x"})
            .method("CHex", &U::CHex, {"x"})
            .method("CountTk", &U::CountTk, {"x", "Delimiter"})
            .method("StripToken", &U::StripToken, {"startp", "x", "Token"})
            .method("Token", &U::Token, {"Lookin", "Delim", "TkNo"})
            .method("ReplaceToken", &U::ReplaceToken, {"Lookin", "Delimiter", "TkNo", "NewToken"})
            .method("TokenPos", &U::TokenPos, {"Lookin", "Delimiter", "TkNo"})
            .method("Roman", &U::Roman, {"iNum"})
            .method("TopMost", &U::TopMost, {"x"})
            .method("MKI", &U::MKI, {"x"})
            .method("CVI", &U::CVI, {"x"})
            .method("MKL", &U::MKL, {"x"})
            .method("CVL", &U::CVL, {"x"})
            .method("MKS", &U::MKS, {"x"})
            .method("CVS", &U::CVS, {"x"})
            .method("MKD", &U::MKD, {"x"})
            .method("CVD", &U::CVD, {"x"})
            .method("CVSMBF", &U::CVSMBF, {"Num"})
            .method("CVDMBF", &U::CVDMBF, {"Num"})
            .table();
    // The reference stays valid for the whole program because it refers to the static table.
    return table;
}

} // namespace vexl
