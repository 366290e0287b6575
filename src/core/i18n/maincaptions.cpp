#include "core/i18n/maincaptions.h"

#include <map>

using namespace Qt::StringLiterals;

namespace MainCaptions {

const TextPair &caption(Entry entry)
{
    static const std::map<Entry, TextPair> table{
        {Entry::FileMenu, {u"&File"_s, u"文件&F"_s}},
        {Entry::New, {u"&New"_s, u"新建(&N)"_s}},
        {Entry::Open, {u"&Open"_s, u"打开(&O)"_s}},
        {Entry::Save, {u"&Save"_s, u"保存(&S)"_s}},
        {Entry::SaveAs, {u"Save &As"_s, u"另存为(&A)"_s}},
        {Entry::Exit, {u"E&xit"_s, u"退出(&X)"_s}},
        {Entry::EditMenu, {u"&Edit"_s, u"编辑(&E)"_s}},
        {Entry::ChannelInformation, {u"&Channel Information"_s, u"信道信息(&C)"_s}},
        {Entry::ChannelList, {u"Channel &List"_s, u"信道列表(&L)"_s}},
        {Entry::OptionFeatures, {u"&Option Features"_s, u"可选功能(&O)"_s}},
        {Entry::ProgramMenu, {u"&Program"_s, u"编程(&P)"_s}},
        {Entry::ReadFromRadio, {u"&Read from Radio"_s, u"从对讲机读取数据(&R)"_s}},
        {Entry::WriteToRadio, {u"&Write to Radio"_s, u"向对讲机写入数据(&W)"_s}},
        {Entry::WriteToGroup, {u"&Write to Group of Radios"_s, u"批量写频(&G)"_s}},
        {Entry::SetupMenu, {u"&Setup"_s, u"设置(&S)"_s}},
        {Entry::CommunicationPort, {u"&Communication Port"_s, u"通讯端口(&C)"_s}},
        {Entry::LanguageSetup, {u"&Language Setup"_s, u"语言设置(&L)"_s}},
        {Entry::InitialSetting, {u"&Initial Setting"_s, u"初始化设置(&I)"_s}},
        {Entry::ViewMenu, {u"&View"_s, u"视图(&V)"_s}},
        {Entry::TreeView, {u"Tree &View"_s, u"树视图(&V)"_s}},
        {Entry::Toolbar, {u"&Toolbar"_s, u"工具栏(&T)"_s}},
        {Entry::StatusBar, {u"&Status Bar"_s, u"状态栏(&S)"_s}},
        {Entry::WindowMenu, {u"&Window"_s, u"窗口(&W)"_s}},
        {Entry::Cascade, {u"&Cascade"_s, u"层叠(&C)"_s}},
        {Entry::CloseAllWindows, {u"Close All &Windows"_s, u"关闭所有窗口(&W)"_s}},
        {Entry::HelpMenu, {u"&Help"_s, u"帮助(&H)"_s}},
        {Entry::About, {u"&About QJ6150"_s, u"关于 QJ6150(&A)"_s}},
        {Entry::WeatherChannel, {u"&Weather Channel"_s, u"气象信道(&W)"_s}},
        {Entry::RogerBeep, {u"&Roger Beep"_s, u"RB音(&R)"_s}},
        {Entry::Print, {u"&Print..."_s, u"打印(&P)..."_s}},
        {Entry::PrintPreview, {u"Print Pre&view..."_s, u"打印预览(&V)..."_s}},
        {Entry::ExportPdf, {u"&Export PDF..."_s, u"导出 PDF(&E)..."_s}},
        {Entry::OpenBackup, {u"Open &Backup..."_s, u"打开备份(&B)..."_s}},
        {Entry::CompareWith, {u"Co&mpare With..."_s, u"比较(&M)..."_s}},
        {Entry::VerifyAfterWrite, {u"&Verify After Write"_s, u"写入后校验(&V)"_s}},
        {Entry::Undo, {u"&Undo"_s, u"撤销(&U)"_s}},
        {Entry::Redo, {u"&Redo"_s, u"重做(&R)"_s}},
        {Entry::ImportChannels, {u"&Import Channels..."_s, u"导入信道(&I)..."_s}},
        {Entry::ExportChannels, {u"E&xport Channels..."_s, u"导出信道(&X)..."_s}},
        {Entry::ExportConfigurationText,
         {u"Export Configuration as &Text..."_s, u"导出为文本配置(&T)..."_s}},
        {Entry::ImportConfigurationText,
         {u"Import Configuration &from Text..."_s, u"从文本配置导入(&F)..."_s}},
        {Entry::PortCaption, {u"COM"_s, u"通信口"_s}},
    };
    return table.at(entry);
}

QString withActionName(Entry entry, const TextPair &name, Language language)
{
    QString text = MainCaptions::text(entry, language);
    const QString action = name.text(language);
    if (action.isEmpty())
        return text;
    // A Chinese caption keeps its accelerator, "(&U)", at the end.
    const qsizetype accelerator = text.lastIndexOf(u"(&"_s);
    if (accelerator > 0 && text.endsWith(u')'))
        return text.insert(accelerator, u' ' + action);
    return text + u' ' + action;
}

QString plainText(QString caption)
{
    const qsizetype marker = caption.indexOf(u"(&"_s);
    if (marker >= 0 && caption.mid(marker + 3, 1) == u")"_s)
        caption.remove(marker, 4);
    if (caption.endsWith(u"..."_s))
        caption.chop(3);
    return caption.remove(u'&');
}

} // namespace MainCaptions
