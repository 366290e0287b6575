#pragma once

#include <QObject>
#include <memory>

class LinkEngine;
class PromptService;
class SerialLink;
struct LinkSession;

// The radio link of a program run: the serial port with its reply timer and
// the protocol engine on it. Its owner (the main window, a command-line
// command) keeps it for as long as transfers may run; the engine keeps the
// memory image and the last identification between transfers.
class RadioLink : public QObject
{
    Q_OBJECT

public:
    RadioLink(LinkSession &link, PromptService &prompts, QObject *parent = nullptr);
    ~RadioLink() override;

    LinkEngine &engine() { return *m_engine; }
    SerialLink &port() { return *m_port; }

private:
    LinkSession &m_link;
    std::unique_ptr<SerialLink> m_port;
    std::unique_ptr<LinkEngine> m_engine;
};
