/*
 * Runs one demo radio: start() opens a DemoLine, loads the packed configuration into the
 * simulator's memory and publishes the device in LinkSession::demoRadioDevice; stop() and a
 * disconnect fault both clear it.
 */
#include "core/radio/simulator/demoradio.h"

#include "core/data/configurationdocument.h"
#include "core/data/defaultdata.h"
#include "core/radio/image/linkimage.h"
#include "core/radio/image/memoryimage.h"
#include "core/radio/ports/linksession.h"
#include "core/radio/simulator/demoline.h"

DemoRadio::DemoRadio(LinkSession &link, QObject *parent)
    : QObject(parent), m_link(link), m_radio(std::make_unique<DemoLine>(link))
{
    // A disconnect fault takes the device away: it is no longer listed.
    connect(m_radio.get(), &DemoLine::disconnected, this,
            [this] { m_link.demoRadioDevice.clear(); });
}

DemoRadio::~DemoRadio()
{
    stop();
}

bool DemoRadio::start(const Configuration &contents, bool paced, QString *error)
{
    // The line is opened before anything else, so a failure leaves demoRadioDevice as it was.
    if (!m_radio->open(error))
        return false;
    LinkImage image;
    MemoryImage::PrepareImage(image);
    MemoryImage::Pack(contents, image);
    m_radio->radio().memory() = image.bytes();
    m_radio->setPaced(paced);
    // Published last, so the device is listed only once the radio holds its memory and pacing.
    m_link.demoRadioDevice = m_radio->devicePath();
    return true;
}

bool DemoRadio::startWithFactoryConfiguration(bool paced, QString *error)
{
    return start(factoryConfiguration(m_link.settings.folders, m_link.profile.bandText), paced,
                 error);
}

// Built in a standalone context and a scratch document, so the open document and the session's
// settings are untouched; the built-in defaults are dated today.
Configuration DemoRadio::factoryConfiguration(const ProgramFolders &folders,
                                              const QString &bandText)
{
    StandaloneDataContext factory;
    factory.settings.folders = folders;
    factory.profile.setBandText(bandText);
    ConfigurationDocument document;
    DefaultData defaults(document, factory.context());
    defaults.writeBuiltInDefaults(QDate::currentDate());
    defaults.LoadDefaultData(DefaultData::Kind::New);
    return document.data();
}

void DemoRadio::stop()
{
    if (m_radio->isOpen())
        m_radio->close();
    m_link.demoRadioDevice.clear();
}
