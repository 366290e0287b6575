#pragma once

#include "core/i18n/uitext.h"

// Captions of the main window's menus, status bar and tree.
namespace MainCaptions {

enum class Entry {
    FileMenu,
    New,
    Open,
    Save,
    SaveAs,
    Exit,
    EditMenu,
    ChannelInformation,
    ChannelList,
    OptionFeatures,
    ProgramMenu,
    ReadFromRadio,
    WriteToRadio,
    SetupMenu,
    CommunicationPort,
    LanguageSetup,
    InitialSetting,
    ViewMenu,
    TreeView,
    Toolbar,
    StatusBar,
    WindowMenu,
    Cascade,
    CloseAllWindows,
    HelpMenu,
    About,
    WeatherChannel,
    RogerBeep,
    Print,
    PrintPreview,
    ExportPdf,
    OpenBackup,
    CompareWith,
    VerifyAfterWrite,
    Undo,
    Redo,
    ImportChannels,
    ExportChannels,
    ExportConfigurationText,
    ImportConfigurationText,
    WriteToGroup,
    PortCaption, // status bar: "COM" + number
};

const UiText &caption(Entry entry);
// The entry's caption with an action's name: "&Undo Frequency of CH 12",
// "撤销 信道 12 频率(&U)".
QString withActionName(Entry entry, const UiText &name, Language language);
// A caption as plain text for a tool tip or a tree node: "&New" and "新建(&N)"
// lose their mnemonic, "Print Pre&view..." its dots too.
QString plainText(QString caption);
inline QString text(Entry entry, Language language)
{
    return caption(entry).text(language);
}

} // namespace MainCaptions
