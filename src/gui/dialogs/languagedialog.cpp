/*
 * Offers the language names in a combo box, preselecting the current one. On accept, the chosen
 * text is mapped back to a Language and stored in the session settings, with the previous language
 * kept in appliedLanguage. The ini language slot is written on every accept, whether or not the
 * language changed. Enter pressed in the combo box accepts, through the event filter.
 */
#include "gui/dialogs/languagedialog.h"

#include "core/i18n/languagenames.h"
#include "core/i18n/messagetable.h"
#include "core/session/session.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

LanguageDialog::LanguageDialog(Session &workspace, QWidget *parent)
    : QDialog(parent), m_session(workspace)
{
    setObjectName(u"languageDialog"_s);
    const Language language = m_session.settings.language;
    setWindowTitle(TextPair{u"Language Setup"_s, u"语言设置"_s}.text(language));

    m_list = new QComboBox(this);
    m_list->setObjectName(u"languageList"_s);
    m_list->addItems(LanguageNames::offered(language));
    // Any language other than Chinese preselects "English". If the text matches no offered item,
    // the combo box keeps its first item.
    m_list->setCurrentText(language == Language::Chinese ? u"中文"_s : u"English"_s);
    m_list->installEventFilter(this);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(MessageTable::text(Message::OkCaption, language),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"okButton"_s);
    QPushButton *cancel = buttons->addButton(MessageTable::text(Message::CancelCaption, language),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &LanguageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    auto *label = new QLabel(TextPair{u"Language Mode"_s, u"语言模式"_s}.text(language), this);
    label->setObjectName(u"languageLabel"_s);
    form->addRow(label, m_list);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Wide enough for its title beside the title bar's buttons.
    constexpr int kTitleBarButtons = 160;
    // The width is the larger of the layout's hint and the title's text width plus 160 pixels for
    // the title bar's buttons. For example, a 200-pixel title and a 180-pixel hint give 360.
    setMinimumWidth(std::max(sizeHint().width(),
                             fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtons));
}

bool LanguageDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a language in the list chooses it.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Both Return and the keypad Enter accept. Returning true keeps the key from the combo
        // box.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LanguageDialog::accept()
{
    const Language chosen =
        LanguageNames::chosen(m_list->currentText(), m_session.settings.language);
    // A result of None, or the language already in use, leaves both language fields as they were.
    if (chosen != m_session.settings.language && chosen != Language::None) {
        m_session.settings.appliedLanguage = m_session.settings.language;
        m_session.settings.language = chosen;
    }
    // The slot is written from the settings' language, so accepting without a change rewrites the
    // current one.
    m_session.settings.ini.setLanguageSlot(languageSlot(m_session.settings.language));
    QDialog::accept();
}
