#include "core/radio/link/radiolink.h"

#include "core/radio/link/linkengine.h"
#include "core/radio/link/seriallink.h"
#include "core/radio/ports/linksession.h"

RadioLink::RadioLink(LinkSession &link, PromptService &prompts, QObject *parent)
    : QObject(parent), m_link(link), m_port(std::make_unique<SerialLink>(link, prompts)),
      m_engine(std::make_unique<LinkEngine>(link, *m_port, prompts))
{
    // Another release takes over the radio: the port must be free before it starts.
    m_link.versions.hooks().closePort = [port = m_port.get()] {
        port->close();
    };
}

RadioLink::~RadioLink()
{
    m_link.versions.hooks().closePort = [] {
    };
}
