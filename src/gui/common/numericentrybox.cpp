#include "gui/common/numericentrybox.h"

#include "core/rules/options/numerickeyfilter.h"

#include <QKeyEvent>
#include <QTimer>
#include <QValidator>

namespace {

// The key filter's rule for text that arrives any other way: a paste, the
// middle button's selection, a drop or an input method's commit.
class NumericTextValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (QChar c : std::as_const(input)) {
            if (c.unicode() < 32 || !NumericKeyFilter::passes(c.unicode()))
                return Invalid;
        }
        return Acceptable;
    }
};

// The character code a key press types: its text, or Ctrl plus a letter as
// the control code it stands for. Keys that type nothing (arrows, Delete)
// give no code.
std::optional<int> characterCode(const QKeyEvent &event)
{
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    if (!event.text().isEmpty())
        return int(event.text().front().unicode());
    return std::nullopt;
}

} // namespace

NumericEntryBox::NumericEntryBox(QWidget *parent) : QLineEdit(parent)
{
    // Dropped text would bypass the key filter as pasting would.
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setValidator(new NumericTextValidator(this));
}

void NumericEntryBox::keyPressEvent(QKeyEvent *event)
{
    const bool clipboard = event->matches(QKeySequence::Cut) ||
                           event->matches(QKeySequence::Copy) ||
                           event->matches(QKeySequence::Paste);
    const auto code = characterCode(*event);
    if (clipboard || (code && !NumericKeyFilter::passes(*code))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEntryBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click places the cursor after the focus arrived; select once it has.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void NumericEntryBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT focusLost();
}
