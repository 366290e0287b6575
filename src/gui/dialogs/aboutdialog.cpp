#include "gui/dialogs/aboutdialog.h"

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
    const bool chinese = workspace.settings.language != Language::English;
    setObjectName(chinese ? u"aboutDialogChinese"_s : u"aboutDialog"_s);
    setWindowTitle(chinese ? u"关于 QJ6150"_s : u"About QJ6150"_s);

    auto *icon = new QLabel(this);
    icon->setObjectName(u"iconLabel"_s);
    icon->setPixmap(
        QPixmap(QDir(workspace.settings.folders.program).filePath(u"PIC/qj6150-48.png"_s), "PNG"));

    auto *title = new QLabel(u"QJ6150"_s, this);
    title->setObjectName(u"titleLabel"_s);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *version = new QLabel(versionText(chinese), this);
    version->setObjectName(u"versionLabel"_s);
    auto *description = new QLabel(
        chinese ? u"QJ_6150 对讲机编程软件 "_s : u"QJ_6150 RADIO PROGRAMMING SOFTWARE"_s, this);
    description->setObjectName(u"descriptionLabel"_s);
    auto *notice = new QLabel(
        chinese ? u"本软件用于读取、编辑和写入 QJ6150 电台的配置。写入前请确认数据正确；"
                  "发射前请遵守所在地区的无线电管理规定。"_s
                : u"This program reads, edits and writes the configuration of the QJ6150 radio. "
                  "Check your data before writing it to the radio, and observe the radio "
                  "regulations of your country when you transmit."_s,
        this);
    notice->setObjectName(u"disclaimerLabel"_s);
    notice->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok =
        buttons->addButton(chinese ? u"确定(&O)"_s : u"&OK"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"okButton"_s);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    if (chinese) {
        QPushButton *info = buttons->addButton(u"系统信息(&S)..."_s, QDialogButtonBox::ActionRole);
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
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

QString AboutDialog::versionText(bool chinese)
{
    return (chinese ? u"版本 "_s : u"Version "_s) + QString::number(QJ_VERSION_MAJOR) + u'.' +
           QString::number(QJ_VERSION_MINOR) + u'.' + QString::number(QJ_VERSION_PATCH);
}

void AboutDialog::showSystemInformation()
{
    // The desktop has no system information tool of its own to start here.
    m_prompts.tell(u"此时系统信息不可用"_s);
}
