/*
 * Turns a Prompt into a modal QMessageBox and a FileRequest into a Qt file dialog, both over the
 * widget given to setParentWidget. ask maps the prompt's icon and button set to Qt's, captions
 * each button from the program's own texts, sets the default and escape buttons, then maps the
 * clicked standard button back to a PromptAnswer. chooseFile is chooseFileAndFilter with the
 * filter index dropped.
 */
#include "gui/shell/messageboxprompts.h"

#include "core/i18n/uitext.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Exclamation shows Qt's Warning icon; None and any value the switch does not list give no icon.
QMessageBox::Icon iconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct AnswerButton
{
    QMessageBox::StandardButton button;
    PromptAnswer answer;
};

// Each set is listed in display order with its refusing choice last, because ask makes the last
// entry the escape button. RemoveKeepCancel and WriteAnywayCancel reuse Yes, No and Cancel, so
// only their captions differ, and ownCaption supplies those captions. Every case returns at least
// one entry, so the list is never empty.
QList<AnswerButton> buttonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return {{QMessageBox::Ok, PromptAnswer::Ok}};
    case PromptButtons::OkCancel:
        return {{QMessageBox::Ok, PromptAnswer::Ok}, {QMessageBox::Cancel, PromptAnswer::Cancel}};
    case PromptButtons::YesNo:
        return {{QMessageBox::Yes, PromptAnswer::Yes}, {QMessageBox::No, PromptAnswer::No}};
    case PromptButtons::YesNoCancel:
    case PromptButtons::RemoveKeepCancel:
        return {{QMessageBox::Yes, PromptAnswer::Yes},
                {QMessageBox::No, PromptAnswer::No},
                {QMessageBox::Cancel, PromptAnswer::Cancel}};
    case PromptButtons::RetryCancel:
        return {{QMessageBox::Retry, PromptAnswer::Retry},
                {QMessageBox::Cancel, PromptAnswer::Cancel}};
    case PromptButtons::WriteAnywayCancel:
        return {{QMessageBox::Yes, PromptAnswer::Yes}, {QMessageBox::Cancel, PromptAnswer::Cancel}};
    }
    // A value the switch does not list gets a lone OK.
    return {{QMessageBox::Ok, PromptAnswer::Ok}};
}

// The program's own caption of a standard button, in a language other than
// English (whose captions are Qt's).
UiText translatedCaption(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QJ_TR("MessageBoxPrompts", "OK");
    case QMessageBox::Cancel:
        return QJ_TR("MessageBoxPrompts", "Cancel");
    case QMessageBox::Yes:
        return QJ_TR("MessageBoxPrompts", "&Yes");
    case QMessageBox::No:
        return QJ_TR("MessageBoxPrompts", "&No");
    case QMessageBox::Retry:
        return QJ_TR("MessageBoxPrompts", "&Retry");
    // Only the five standard buttons that buttonsOf produces have captions of their own here.
    default:
        return {};
    }
}

// The caption of a button whose standard one would not say what it does.
UiText ownCaption(PromptButtons buttons, QMessageBox::StandardButton button)
{
    // An empty UiText means the button is not renamed, and ask falls back to the translated
    // caption or to Qt's.
    if (buttons == PromptButtons::WriteAnywayCancel && button == QMessageBox::Yes)
        return QJ_TR("MessageBoxPrompts", "&Write anyway");
    if (buttons != PromptButtons::RemoveKeepCancel)
        return {};
    if (button == QMessageBox::Yes)
        return QJ_TR("MessageBoxPrompts", "&Remove them");
    if (button == QMessageBox::No)
        return QJ_TR("MessageBoxPrompts", "&Keep them");
    return {};
}

} // namespace

MessageBoxPrompts::MessageBoxPrompts(LanguageSource language) : m_language(std::move(language)) {}

PromptAnswer MessageBoxPrompts::ask(const Prompt &prompt)
{
    // m_parent is a QPointer, so a parent that has been destroyed leaves the box without one.
    QMessageBox box(m_parent);
    box.setWindowTitle(u"QJ6150"_s);
    box.setIcon(iconOf(prompt.icon));
    // Windows-style line ends in the text become plain newlines before it is shown.
    box.setText(QString(prompt.text).replace(u"\r\n"_s, u"\n"_s));
    if (!prompt.informativeText.isEmpty())
        box.setInformativeText(prompt.informativeText);
    const QList<AnswerButton> specs = buttonsOf(prompt.buttons);
    // With no language source set, the captions stay in English, which means Qt's own.
    const Language language = m_language ? m_language() : Language::English;
    for (const AnswerButton &spec : specs) {
        QPushButton *button = box.addButton(spec.button);
        // A renaming caption wins over a translation, and English and None keep Qt's captions.
        if (const UiText own = ownCaption(prompt.buttons, spec.button); !own.isEmpty())
            button->setText(own.text(language));
        else if (language != Language::English && language != Language::None)
            button->setText(translatedCaption(spec.button).text(language));
    }
    for (const AnswerButton &spec : specs) {
        // If no entry matches the set's default answer, no default button is set.
        if (spec.answer == defaultAnswer(prompt.buttons))
            box.setDefaultButton(spec.button);
    }
    // For example, with YesNo the Escape key answers No, and with OkCancel it answers Cancel.
    box.setEscapeButton(box.button(specs.back().button));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const AnswerButton &spec : specs) {
        if (spec.button == clicked)
            return spec.answer;
    }
    // This is reached when the clicked button matches no entry.
    return escapeAnswer(prompt.buttons);
}

std::optional<QString> MessageBoxPrompts::chooseFile(const FileRequest &request)
{
    if (const auto choice = chooseFileAndFilter(request))
        return choice->path;
    return std::nullopt;
}

std::optional<FileChoice> MessageBoxPrompts::chooseFileAndFilter(const FileRequest &request)
{
    // Receives the filter the user selected, which is then located in request.filter. For example,
    // with the filter "CSV (*.csv);;All (*.*)" and "All (*.*)" picked, the index is 1; a filter
    // that is not found gives -1, which is raised to 0.
    QString filter;
    // The save dialog does not ask about replacing an existing file, so any such question has to
    // come from the caller.
    const QString path =
        request.kind == FileRequest::Kind::Open
            ? QFileDialog::getOpenFileName(m_parent, {}, request.proposedPath, request.filter,
                                           &filter)
            : QFileDialog::getSaveFileName(m_parent, {}, request.proposedPath, request.filter,
                                           &filter, QFileDialog::DontConfirmOverwrite);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return std::nullopt;
    return FileChoice{path,
                      int(std::max<qsizetype>(0, request.filter.split(u";;"_s).indexOf(filter)))};
}
