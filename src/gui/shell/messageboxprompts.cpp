#include "gui/shell/messageboxprompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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
    return {{QMessageBox::Ok, PromptAnswer::Ok}};
}

QString chineseCaption(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return u"确定"_s;
    case QMessageBox::Cancel:
        return u"取消"_s;
    case QMessageBox::Yes:
        return u"是(&Y)"_s;
    case QMessageBox::No:
        return u"否(&N)"_s;
    case QMessageBox::Retry:
        return u"重试(&R)"_s;
    default:
        return {};
    }
}

// The caption of a button whose standard one would not say what it does.
QString ownCaption(PromptButtons buttons, QMessageBox::StandardButton button, bool chinese)
{
    if (buttons == PromptButtons::WriteAnywayCancel && button == QMessageBox::Yes)
        return chinese ? u"仍然写入(&W)"_s : u"&Write anyway"_s;
    if (buttons != PromptButtons::RemoveKeepCancel)
        return {};
    if (button == QMessageBox::Yes)
        return chinese ? u"删除它们(&R)"_s : u"&Remove them"_s;
    if (button == QMessageBox::No)
        return chinese ? u"保留它们(&K)"_s : u"&Keep them"_s;
    return {};
}

} // namespace

MessageBoxPrompts::MessageBoxPrompts(LanguageSource language) : m_language(std::move(language)) {}

PromptAnswer MessageBoxPrompts::ask(const Prompt &prompt)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(u"QJ6150"_s);
    box.setIcon(iconOf(prompt.icon));
    box.setText(QString(prompt.text).replace(u"\r\n"_s, u"\n"_s));
    if (!prompt.informativeText.isEmpty())
        box.setInformativeText(prompt.informativeText);
    const QList<AnswerButton> specs = buttonsOf(prompt.buttons);
    const bool chinese = m_language && m_language() == Language::Chinese;
    for (const AnswerButton &spec : specs) {
        QPushButton *button = box.addButton(spec.button);
        if (const QString own = ownCaption(prompt.buttons, spec.button, chinese); !own.isEmpty())
            button->setText(own);
        else if (chinese)
            button->setText(chineseCaption(spec.button));
    }
    for (const AnswerButton &spec : specs) {
        if (spec.answer == defaultAnswer(prompt.buttons))
            box.setDefaultButton(spec.button);
    }
    box.setEscapeButton(box.button(specs.back().button));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const AnswerButton &spec : specs) {
        if (spec.button == clicked)
            return spec.answer;
    }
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
    QString filter;
    const QString path =
        request.kind == FileRequest::Kind::Open
            ? QFileDialog::getOpenFileName(m_parent, {}, request.proposedPath, request.filter,
                                           &filter)
            : QFileDialog::getSaveFileName(m_parent, {}, request.proposedPath, request.filter,
                                           &filter, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return FileChoice{path,
                      int(std::max<qsizetype>(0, request.filter.split(u";;"_s).indexOf(filter)))};
}
