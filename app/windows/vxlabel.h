#pragma once

#include <QFont>
#include <QWidget>

class QLabel;

namespace rosary {

// The rich-text label the windows show their texts in (txtPray, txtMystery, lblCaption). The program
// only ever sets its text and shows or hides it; it never reads it back, moves or resizes it.
class VXLabel : public QWidget
{
    Q_OBJECT
public:
    enum class Weight { Regular, Bold };

    explicit VXLabel(QWidget *parent = nullptr, Weight weight = Weight::Bold);

    // The control's value: shown at once in the label's own font, broken into lines inside its
    // width; CR LF (or a lone CR or LF) starts a new line. Lines beyond its height are cut off.
    void setText(const QString &text);
    // What was last set, exactly as passed.
    QString text() const { return m_text; }
    // What the label shows: the text with its line breaks normalised.
    QString shownText() const;

    // "MS Sans Serif" 8 points in the given weight, falling back to the desktop's sans-serif face.
    static QFont labelFont(Weight weight);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label;
    QString m_text;
};

} // namespace rosary
