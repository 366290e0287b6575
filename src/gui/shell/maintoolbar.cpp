/*
 * Builds the tool bar from one ordered table. Each entry with a picture becomes an action that
 * emits buttonTriggered with its ToolButton, and each entry without one becomes a separator. The
 * picture comes from the program folder when that file exists, and from the style's standard icon
 * otherwise. Actions carry no text, and their tool tips exist only after recaption has run.
 */
#include "gui/shell/maintoolbar.h"

#include "core/i18n/maincaptions.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <vector>

using namespace Qt::StringLiterals;
using MainCaptions::Entry;

namespace {

// Tool bar buttons in order; a button without a picture is a separator.
struct ButtonSpec
{
    // Key under which the action is stored and the value sent by buttonTriggered.
    ToolButton button;
    // Caption entry whose plain text becomes the tool tip.
    Entry tip;
    QStyle::StandardPixmap icon; // when the program's own picture is missing
    const char *picture;         // PIC/tb_<picture>.png, drawn when the program is built
};

const std::vector<ButtonSpec> &buttonSpecs()
{
    // Separator rows fill the button field with ToolButton::New. They are skipped when actions are
    // stored, so the real New keeps its action. Write and GroupWrite share the write picture. The
    // print button's tip is Print Preview's caption, the command it runs.
    static const std::vector<ButtonSpec> specs{
        {ToolButton::New, Entry::New, QStyle::SP_FileIcon, "new"},
        {ToolButton::Open, Entry::Open, QStyle::SP_DialogOpenButton, "open"},
        {ToolButton::Save, Entry::Save, QStyle::SP_DialogSaveButton, "save"},
        {ToolButton::New, Entry::New, QStyle::SP_CustomBase, nullptr},
        {ToolButton::Print, Entry::PrintPreview, QStyle::SP_FileDialogDetailedView, "print"},
        {ToolButton::New, Entry::New, QStyle::SP_CustomBase, nullptr},
        {ToolButton::Read, Entry::ReadFromRadio, QStyle::SP_ArrowDown, "read"},
        {ToolButton::Port, Entry::CommunicationPort, QStyle::SP_ComputerIcon, "port"},
        {ToolButton::Write, Entry::WriteToRadio, QStyle::SP_ArrowUp, "write"},
        {ToolButton::New, Entry::New, QStyle::SP_CustomBase, nullptr},
        {ToolButton::GroupWrite, Entry::WriteToGroup, QStyle::SP_ArrowUp, "write"},
        {ToolButton::New, Entry::New, QStyle::SP_CustomBase, nullptr},
        {ToolButton::About, Entry::About, QStyle::SP_MessageBoxInformation, "about"},
    };
    return specs;
}

} // namespace

MainToolBar::MainToolBar(const QString &programFolder, QWidget *parent) : QToolBar(parent)
{
    setObjectName(u"toolBar"_s);
    setMovable(false);
    for (const ButtonSpec &spec : buttonSpecs()) {
        if (!spec.picture) {
            addSeparator();
            continue;
        }
        // Example: the picture name open gives PIC/tb_open.png inside programFolder.
        const QString picture =
            QDir(programFolder)
                .filePath(u"PIC/tb_"_s + QString::fromLatin1(spec.picture) + u".png"_s);
        // The file is read as PNG when it exists; otherwise the style icon named in the spec is
        // used.
        QAction *action = addAction(QFileInfo::exists(picture) ? QIcon(QPixmap(picture, "PNG"))
                                                               : style()->standardIcon(spec.icon),
                                    QString());
        m_buttons[spec.button] = action;
        // Copied into the lambda so that each action emits its own button.
        const ToolButton button = spec.button;
        connect(action, &QAction::triggered, this,
                [this, button] { Q_EMIT buttonTriggered(button); });
    }
}

void MainToolBar::recaption(Language language)
{
    // at() finds every entry that has a picture, because the constructor stored each of them.
    for (const ButtonSpec &spec : buttonSpecs()) {
        if (spec.picture)
            m_buttons.at(spec.button)
                ->setToolTip(MainCaptions::plainText(MainCaptions::text(spec.tip, language)));
    }
}
