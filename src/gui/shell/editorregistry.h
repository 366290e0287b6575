#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The editor windows the main window opens.
enum class Editor { ChannelWindow, ChannelList, OptionFeatures, WeatherChannels, ToneDesigner };

// Knows how to make each editor and which of them are open in the main
// window's area, at most one of each kind. Editors are found by their kind,
// never by name.
class EditorRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *()>;

    explicit EditorRegistry(QMdiArea &area, QObject *parent = nullptr);

    // The editor is made by `factory` when it is first opened.
    void add(Editor editor, Factory factory);

    // Brings the editor to the front, or makes it, shows it and cascades.
    QWidget *open(Editor editor);
    // The editor when it is open, else null.
    QWidget *find(Editor editor) const;
    // The open editors in the order they were opened.
    QList<QWidget *> openEditors() const;
    // Closes every editor window.
    void closeAll();

private:
    QMdiSubWindow *subWindowOf(Editor editor) const;

    QMdiArea &m_area;
    std::map<Editor, Factory> m_factories;
    std::map<Editor, QPointer<QMdiSubWindow>> m_open;
};
