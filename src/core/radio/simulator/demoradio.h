#pragma once

#include "core/radio/simulator/demoline.h"

#include <QObject>
#include <memory>

struct LinkSession;
struct ProgramFolders;
struct Configuration;

// The built-in demo radio: a simulated radio on a line of its own (see
// DemoLine), listed as COM200 while it runs, so that Read and Write can be tried without hardware.
class DemoRadio : public QObject
{
    Q_OBJECT

public:
    explicit DemoRadio(LinkSession &link, QObject *parent = nullptr);
    ~DemoRadio() override;

    // Starts the radio holding `contents`; paced, it answers at the speed of a
    // real 9600-baud line. False with the reason in `error`.
    bool start(const Configuration &contents, bool paced, QString *error = nullptr);
    // Starts it holding the shipped factory configuration of the band shown.
    bool startWithFactoryConfiguration(bool paced, QString *error = nullptr);

    // The configuration of the shipped factory files (Init/ below the program
    // folder) for the band shown, as a new radio would hold it.
    static Configuration factoryConfiguration(const ProgramFolders &folders,
                                              const QString &bandText);
    void stop();

    DemoLine &radio() { return *m_radio; }

private:
    LinkSession &m_link;
    std::unique_ptr<DemoLine> m_radio;
};
