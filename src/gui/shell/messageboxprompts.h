#pragma once

#include "core/i18n/language.h"
#include "core/support/promptservice.h"

#include <QPointer>
#include <QWidget>
#include <functional>

// The prompt service of the desktop: message boxes and file dialogs over a
// parent window, with button captions in the interface language.
class MessageBoxPrompts : public PromptService
{
public:
    using LanguageSource = std::function<Language()>;

    explicit MessageBoxPrompts(LanguageSource language);

    void setParentWidget(QWidget *parent) { m_parent = parent; }

    PromptAnswer ask(const Prompt &prompt) override;
    std::optional<QString> chooseFile(const FileRequest &request) override;
    std::optional<FileChoice> chooseFileAndFilter(const FileRequest &request) override;

private:
    LanguageSource m_language;
    QPointer<QWidget> m_parent;
};
