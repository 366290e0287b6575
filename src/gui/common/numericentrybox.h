#pragma once

#include <QLineEdit>

// A text box for a number: it takes digits and the decimal point only, by
// whatever way the text comes (keys, paste, middle button, drop, input
// method), refuses cut, copy and paste, selects its whole text when it gets
// the focus and reports losing the focus so the owner can commit the entry.
class NumericEntryBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit NumericEntryBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
