// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/accessible.h"

#include "engine/beadplace.h"
#include "engine/beadtable.h"
#include "windows/frmextra.h"
#include "windows/vxlabel.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace rosary {

namespace {

// A widget that draws a text of its own: the text is read-only, without caret or selection, and
// its lines are the lines as drawn, so a reader reading "by line" reads what a sighted user sees.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // Takes the StaticText role, so a reader treats the widget as a label whose text it reads
    // rather than as a field to type into.
    explicit AccessibleText(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    // Readers reach the text interface only through this cast. Without it the widget offers just a
    // name, and reading by line or word has nothing to work on.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // Unnamed, the text names itself, as a plain label's does.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return shown();
        // A name set by hand, and every other kind of text, comes from the widget as usual.
        return QAccessibleWidget::text(kind);
    }

    // Read-only and multi-line are added to whatever state the widget already has, such as focus
    // and visibility.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // There is no caret or selection, so each query answers an empty selection at offset 0, and
    // each request to change one is ignored.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    // Offsets are clamped to the shown text, and a negative end means "to the end". With
    // "Hail\nMary" (9 characters), (7, -1) gives "ry", and (20, 3) gives "".
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(shown().size()); }

    // The text carries no formatting: one empty attribute run spans all of it.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // Only line boundaries are answered here, from the lines as drawn. Qt's default handles
    // characters, words and sentences from text() and characterCount().
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineText(lineOf(offset), startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        // Before the first line the index is -1, and lineText answers empty with -1, -1.
        return lineText(lineOf(offset) - 1, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        return lineText(lineOf(offset) + 1, startOffset, endOffset);
    }

protected:
    // The text as shown, line breaks as "\n".
    virtual QString shown() const = 0;
    // Where each drawn line starts, in order; the first starts at 0.
    virtual QList<int> lineStarts() const = 0;

    // Only the top-left corner is mapped to the screen; the size stays as it is, rounded.
    QRect toScreen(const QRectF &rect) const
    {
        return QRect(widget()->mapToGlobal(rect.topLeft().toPoint()), rect.size().toSize());
    }

    // The drawn line `offset` lies on; -1 before the first.
    int lineOf(int offset) const
    {
        const QList<int> starts = lineStarts();
        const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
        return int(after - starts.begin()) - 1;
    }

private:
    // Line `index` with what ends it (its line break, or the space it was broken at); empty with
    // -1, -1 past either end.
    QString lineText(int index, int *startOffset, int *endOffset) const
    {
        // The last line ends at characterCount(), since no next start bounds it.
        const QList<int> starts = lineStarts();
        if (index < 0 || index >= starts.size()) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = starts[index];
        *endOffset = index + 1 < starts.size() ? starts[index + 1] : characterCount();
        return text(*startOffset, *endOffset);
    }
};

class AccessibleLabel : public AccessibleText
{
public:
    explicit AccessibleLabel(VXLabel *label) : AccessibleText(label) {}

    // Measures from the label's own QTextLayout. The right edge is where the next character
    // starts, or the line's natural width for its last character. The width is at least one pixel,
    // so the box never collapses.
    QRect characterRect(int offset) const override
    {
        const QTextLayout &layout = label()->textLayout();
        const QTextLine line = layout.lineForTextPosition(offset);
        if (!line.isValid()) return QRect();
        const qreal left = line.cursorToX(offset);
        const qreal right = offset + 1 < line.textStart() + line.textLength() ? line.cursorToX(offset + 1)
                                                                              : line.naturalTextWidth();
        return toScreen(QRectF(left, line.y(), std::max<qreal>(right - left, 1), line.height()));
    }

    // Finds the line whose vertical band holds the point and lets that line pick the cursor
    // position; a point above or below every line gives -1.
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPointF at = label()->mapFromGlobal(point);
        const QTextLayout &layout = label()->textLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (at.y() >= line.y() && at.y() < line.y() + line.height()) return line.xToCursor(at.x());
        }
        return -1;
    }

protected:
    QString shown() const override { return label()->shownText(); }
    QList<int> lineStarts() const override
    {
        const QTextLayout &layout = label()->textLayout();
        QList<int> starts;
        for (int i = 0; i < layout.lineCount(); ++i)
            starts.append(layout.lineAt(i).textStart());
        // An empty layout still reports one line at 0, so lineOf(0) is 0 rather than -1.
        if (starts.isEmpty()) starts.append(0);
        return starts;
    }

private:
    // The factory creates this interface only for widgets of class rosary::VXLabel, which is what
    // makes this cast hold.
    VXLabel *label() const { return static_cast<VXLabel *>(widget()); }
};

// A companion window's text, as printed line by line; the lines are joined by line breaks.
class AccessiblePrintArea : public AccessibleText
{
public:
    explicit AccessiblePrintArea(PrintArea *area) : AccessibleText(area) {}

    // Offsets count through the joined text, so the column is the offset minus its line's start.
    // The break after a line's last character gets a box one pixel wide, and an offset at or past
    // the end gets none.
    QRect characterRect(int offset) const override
    {
        const QList<int> starts = lineStarts();
        const int index = lineOf(offset);
        const QList<QRectF> rects = area()->printedRects();
        if (index < 0 || index >= rects.size() || offset >= characterCount()) return QRect();
        const QString line = area()->printedTexts().at(index);
        const QFontMetricsF metrics(area()->font(), area());
        const int column = offset - starts[index];
        const qreal left = rects[index].left() + metrics.horizontalAdvance(line.left(column));
        const qreal width = column < line.size() ? metrics.horizontalAdvance(line.at(column)) : 1;
        return toScreen(QRectF(left, rects[index].top(), width, rects[index].height()));
    }

    // Within the printed rectangle that holds the point, steps through the columns until the width
    // of the text up to and including a column passes the point's x. A point beyond a line's last
    // character matches no column.
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPointF at = area()->mapFromGlobal(point);
        const QList<QRectF> rects = area()->printedRects();
        const QStringList lines = area()->printedTexts();
        const QList<int> starts = lineStarts();
        const QFontMetricsF metrics(area()->font(), area());
        for (int i = 0; i < rects.size(); ++i) {
            if (!rects[i].contains(at)) continue;
            for (int column = 0; column < lines[i].size(); ++column)
                if (rects[i].left() + metrics.horizontalAdvance(lines[i].left(column + 1)) > at.x())
                    return starts[i] + column;
        }
        return -1;
    }

protected:
    QString shown() const override { return area()->printedTexts().join(u'\n'); }
    // Each line after the first starts one past the previous line's end, for the joining "\n":
    // lines "Hail" and "Mary" give {0, 5}.
    QList<int> lineStarts() const override
    {
        QList<int> starts{0};
        const QStringList lines = area()->printedTexts();
        for (int i = 0; i + 1 < lines.size(); ++i)
            starts.append(starts.last() + int(lines[i].size()) + 1);
        return starts;
    }

private:
    PrintArea *area() const { return static_cast<PrintArea *>(widget()); }
};

// Qt passes the meta-object class name, namespace included. A nullptr answer leaves the widget to
// Qt's other factories.
QAccessibleInterface *programWidget(const QString &className, QObject *object)
{
    if (className == u"rosary::VXLabel") return new AccessibleLabel(static_cast<VXLabel *>(object));
    if (className == u"rosary::PrintArea") return new AccessiblePrintArea(static_cast<PrintArea *>(object));
    // A picture that takes the focus, so the pointer's place is read where the user is.
    if (className == u"rosary::RosaryPicture")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

// Moves the focus to the text each time the window is shown while a reader is active.
class FocusTextWhenRead : public QObject
{
public:
    // Parented to the window, so the filter is deleted with it; the caller keeps no pointer.
    FocusTextWhenRead(QWidget &window, QWidget &text) : QObject(&window), m_text(text)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window shown beside another without taking the keyboard (the novena's) leaves it alone.
        const bool takesKeyboard =
            !static_cast<QWidget *>(watched)->testAttribute(Qt::WA_ShowWithoutActivating);
        if (event->type() == QEvent::Show && takesKeyboard && QAccessible::isActive()) {
            // The text may not accept focus by default, and setFocus would then do nothing; strong
            // focus makes it accept focus.
            m_text.setFocusPolicy(Qt::StrongFocus);
            m_text.setFocus();
        }
        // The event always continues to the window; the filter only watches it.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_text;
};

} // namespace

void installAccessibility()
{
    // Qt keeps the factories in a list of its own; one entry is enough for the whole run.
    static const bool installed = [] {
        // A second call to installAccessibility never reaches this line, because the static is
        // initialised only once.
        QAccessible::installFactory(programWidget);
        return true;
    }();
    Q_UNUSED(installed);
}

void describePointer(QWidget &picture, qint16 beadNo, qint16 whichmystery, const QString &mysteryShown)
{
    // An empty place leaves the old name in place rather than clearing it.
    const QString place = BeadPlace(beadNo, whichmystery);
    const BeadStep *step = BeadTableRow(beadNo);
    // Rows the table does not know, and steps outside a decade, get an empty description, so no
    // mystery is heard there.
    const QString mystery = step && step->Decade > 0 ? mysteryShown : QString();
    if (!place.isEmpty() && picture.accessibleName() != place) picture.setAccessibleName(place);
    if (picture.accessibleDescription() != mystery) picture.setAccessibleDescription(mystery);
}

void focusPicture(QWidget &picture)
{
    if (!QAccessible::isActive()) {
        picture.setFocus();
        return;
    }
    // Runs after the current event is handled, once the step has set the new name. Using the
    // picture as context drops the call if the picture is destroyed first, and a hidden picture is
    // not focused.
    QTimer::singleShot(0, &picture, [&picture] {
        if (picture.isVisible()) picture.setFocus();
    });
}

void announceTextChange(QWidget &label, const QString &before, const QString &after)
{
    if (!QAccessible::isActive() || before == after) return;
    // Position 0 with both whole texts: the reader is told the entire old text was replaced by the
    // new one.
    QAccessibleTextUpdateEvent event(&label, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

void focusTextWhenRead(QWidget &window, QWidget &text)
{
    // Owned by `window` through its parent, so it lives exactly as long as the window.
    new FocusTextWhenRead(window, text);
}

} // namespace rosary
