#pragma once

#include "core/i18n/language.h"

#include <QDialog>

class PromptService;
class Session;

// The About window: the English one, or the Chinese one with its system
// information button, after the interface language.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(const Session &workspace, PromptService &prompts, QWidget *parent = nullptr);

    // "Version 1.0.0" / "版本 1.0.0".
    static QString versionText(Language language);

private:
    void showSystemInformation();

    PromptService &m_prompts;
};
