/*
 * Looks up the main window's captions by entry and renders them in a language. caption() keeps one
 * map from each Entry to its UiText, built on first use. withActionName() joins an action's name
 * into a rendered caption. plainText() strips a rendered caption's mnemonic and trailing dots.
 */
#include "core/i18n/maincaptions.h"

#include <map>

using namespace Qt::StringLiterals;

namespace MainCaptions {

const UiText &caption(Entry entry)
{
    // Keyed by Entry, so the lines need not follow the enum's order. Every enum value needs a line
    // here, because at() throws std::out_of_range for a key the map lacks.
    static const std::map<Entry, UiText> table{
        {Entry::FileMenu, QJ_TR("MainCaptions", "&File")},
        {Entry::New, QJ_TR("MainCaptions", "&New")},
        {Entry::Open, QJ_TR("MainCaptions", "&Open")},
        {Entry::Save, QJ_TR("MainCaptions", "&Save")},
        {Entry::SaveAs, QJ_TR("MainCaptions", "Save &As")},
        {Entry::Exit, QJ_TR("MainCaptions", "E&xit")},
        {Entry::EditMenu, QJ_TR("MainCaptions", "&Edit")},
        {Entry::ChannelInformation, QJ_TR("MainCaptions", "&Channel Information")},
        {Entry::ChannelList, QJ_TR("MainCaptions", "Channel &List")},
        {Entry::OptionFeatures, QJ_TR("MainCaptions", "&Option Features")},
        {Entry::ProgramMenu, QJ_TR("MainCaptions", "&Program")},
        {Entry::ReadFromRadio, QJ_TR("MainCaptions", "&Read from Radio")},
        {Entry::WriteToRadio, QJ_TR("MainCaptions", "&Write to Radio")},
        {Entry::WriteToGroup, QJ_TR("MainCaptions", "Write to &Group of Radios")},
        {Entry::SetupMenu, QJ_TR("MainCaptions", "&Setup")},
        {Entry::CommunicationPort, QJ_TR("MainCaptions", "&Communication Port")},
        {Entry::LanguageSetup, QJ_TR("MainCaptions", "&Language Setup")},
        {Entry::InitialSetting, QJ_TR("MainCaptions", "&Initial Setting")},
        {Entry::ViewMenu, QJ_TR("MainCaptions", "&View")},
        {Entry::TreeView, QJ_TR("MainCaptions", "Tree &View")},
        {Entry::Toolbar, QJ_TR("MainCaptions", "&Toolbar")},
        {Entry::StatusBar, QJ_TR("MainCaptions", "&Status Bar")},
        {Entry::WindowMenu, QJ_TR("MainCaptions", "&Window")},
        {Entry::Cascade, QJ_TR("MainCaptions", "&Cascade")},
        {Entry::CloseAllWindows, QJ_TR("MainCaptions", "Close All &Windows")},
        {Entry::HelpMenu, QJ_TR("MainCaptions", "&Help")},
        {Entry::About, QJ_TR("MainCaptions", "&About QJ6150")},
        {Entry::WeatherChannel, QJ_TR("MainCaptions", "&Weather Channel")},
        {Entry::RogerBeep, QJ_TR("MainCaptions", "&Roger Beep")},
        {Entry::Print, QJ_TR("MainCaptions", "&Print...")},
        {Entry::PrintPreview, QJ_TR("MainCaptions", "Print Pre&view...")},
        {Entry::ExportPdf, QJ_TR("MainCaptions", "&Export PDF...")},
        {Entry::OpenBackup, QJ_TR("MainCaptions", "Open &Backup...")},
        {Entry::CompareWith, QJ_TR("MainCaptions", "Co&mpare With...")},
        {Entry::VerifyAfterWrite, QJ_TR("MainCaptions", "&Verify After Write")},
        {Entry::Undo, QJ_TR("MainCaptions", "&Undo")},
        {Entry::Redo, QJ_TR("MainCaptions", "Re&do")},
        {Entry::ImportChannels, QJ_TR("MainCaptions", "&Import Channels...")},
        {Entry::ExportChannels, QJ_TR("MainCaptions", "Export &Channels...")},
        {Entry::ExportConfigurationText, QJ_TR("MainCaptions", "Export Configuration as &Text...")},
        {Entry::ImportConfigurationText,
         QJ_TR("MainCaptions", "Import Configuration &from Text...")},
        {Entry::PortCaption, QJ_TR("MainCaptions", "COM")},
    };
    return table.at(entry);
}

QString withActionName(Entry entry, const UiText &name, Language language)
{
    QString text = MainCaptions::text(entry, language);
    const QString action = name.text(language);
    // An empty name leaves the caption alone rather than adding a trailing space.
    if (action.isEmpty())
        return text;
    // A Chinese caption keeps its accelerator, "(&U)", at the end.
    const qsizetype accelerator = text.lastIndexOf(u"(&"_s);
    // The caption must hold a "(&" that is not at position 0 and must end in ")". For "撤销(&U)" the
    // name goes in before position 2. A caption that is only "(&U)" takes the append below, as
    // does an English caption such as "&Undo", which gets the name after a space.
    if (accelerator > 0 && text.endsWith(u')'))
        return text.insert(accelerator, u' ' + action);
    return text + u' ' + action;
}

QString plainText(QString caption)
{
    const qsizetype marker = caption.indexOf(u"(&"_s);
    // Only the first "(&" is tried, and only when ")" follows one character later. For "新建(&N)",
    // marker is 2 and position 5 holds ")", so four characters go and "新建" is left.
    if (marker >= 0 && caption.mid(marker + 3, 1) == u")"_s)
        caption.remove(marker, 4);
    // The dots go before the ampersands, so "Print Pre&view..." becomes "Print Preview". Every
    // remaining '&' is removed, not only the mnemonic's.
    if (caption.endsWith(u"..."_s))
        caption.chop(3);
    return caption.remove(u'&');
}

} // namespace MainCaptions
