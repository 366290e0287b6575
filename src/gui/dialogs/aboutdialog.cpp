/*
 * Builds the About dialog in the session's language. It shows an icon from the program folder, the
 * name, the version, a description and a notice, with an OK button and, in the Chinese dialog
 * only, a System Info button. The texts sit in a column to the right of the icon, with the buttons
 * below. Each control gets an object name, so it can be found by that name.
 */
#include "gui/dialogs/aboutdialog.h"

#include "core/i18n/uitext.h"
#include "core/session/session.h"
#include "core/support/promptservice.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutDialog::AboutDialog(const Session &workspace, PromptService &prompts, QWidget *parent)
    : QDialog(parent), m_prompts(prompts)
{
    const Language language = workspace.settings.language;
    // The Chinese dialog has a button of its own (System Info).
    const bool chinese = language == Language::Chinese;
    // The two language forms get different object names, matching their different sets of buttons.
    setObjectName(chinese ? u"aboutDialogChinese"_s : u"aboutDialog"_s);
    setWindowTitle(QJ_TR("AboutDialog", "About QJ6150").text(language));

    auto *icon = new QLabel(this);
    icon->setObjectName(u"iconLabel"_s);
    // The icon is read from the PIC folder inside the program folder; a file that cannot be read
    // leaves the label empty.
    icon->setPixmap(
        QPixmap(QDir(workspace.settings.folders.program).filePath(u"PIC/qj6150-48.png"_s), "PNG"));

    auto *title = new QLabel(u"QJ6150"_s, this);
    title->setObjectName(u"titleLabel"_s);
    QFont titleFont = title->font();
    // The title is bold and 1.6 times the label's normal point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *version = new QLabel(versionText(language), this);
    version->setObjectName(u"versionLabel"_s);
    auto *description =
        new QLabel(QJ_TR("AboutDialog", "QJ_6150 RADIO PROGRAMMING SOFTWARE").text(language), this);
    description->setObjectName(u"descriptionLabel"_s);
    auto *notice = new QLabel(
        QJ_TR("AboutDialog",
              "This program reads, edits and writes the configuration of the QJ6150 radio. "
              "Check your data before writing it to the radio, and observe the radio "
              "regulations of your country when you transmit.")
            .text(language),
        this);
    notice->setObjectName(u"disclaimerLabel"_s);
    notice->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QJ_TR("AboutDialog", "&OK").text(language),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"okButton"_s);
    ok->setDefault(true);
    // Only the accept role is connected, so OK closes the dialog as accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    if (chinese) {
        QPushButton *info = buttons->addButton(
            QJ_TR("AboutDialog", "&System Info...").text(language), QDialogButtonBox::ActionRole);
        info->setObjectName(u"systemInfoButton"_s);
        connect(info, &QPushButton::clicked, this, &AboutDialog::showSystemInformation);
    }

    auto *texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addWidget(description);
    texts->addSpacing(12);
    texts->addWidget(notice);
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    // The stretch of 1 gives the text column all the spare width, and the icon keeps its own size
    // at the top.
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The width is fixed at a minimum of 420 pixels, so the notice wraps within a readable width.
    setMinimumWidth(420);
}

QString AboutDialog::versionText(Language language)
{
    // The three version numbers are joined with points, as "major.minor.patch", and put in place
    // of %1 in the translated "Version" text.
    return QJ_TR("AboutDialog", "Version %1")
        .arg(QString::number(QJ_VERSION_MAJOR) + u'.' + QString::number(QJ_VERSION_MINOR) + u'.' +
             QString::number(QJ_VERSION_PATCH))
        .text(language);
}

void AboutDialog::showSystemInformation()
{
    // The desktop has no system information tool of its own to start here.
    m_prompts.tell(QJ_TR("AboutDialog", "System information is not available at this time.")
                       .text(Language::Chinese));
}
