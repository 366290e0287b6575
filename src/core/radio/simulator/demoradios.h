#pragma once

#include "core/radio/simulator/demoline.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class RadioSimulator;
struct LinkSession;

// A group of demo radios for writing to many radios at once: simulated radios
// on lines of their own (see DemoLine), listed as COM200, COM201, ... while they run, each
// holding the factory configuration. Each can be told to fail in a way the
// simulator knows, or to be swapped for the next radio.
class DemoRadios : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRadios = 64;

    explicit DemoRadios(LinkSession &link, QObject *parent = nullptr);
    ~DemoRadios() override;

    // Starts `count` radios; paced, they answer at the speed of a 9600-baud
    // line. False with the reason in `error`.
    bool start(int count, bool paced, QString *error = nullptr);
    void stop();

    int count() const { return int(m_radios.size()); }
    DemoLine &radio(int index) { return *m_radios.at(size_t(index)); }

    // "COM201=silent": radio COM201 fails that way. The kinds: silent (no
    // answer), stop:N (silent from block N on), model (a wrong model), firmware (an incompatible
    // firmware), drop (drops a written block; a verify finds it), cable (the cable is lost half
    // way), swap:N (N more radios follow this one on its port). False with the reason in `error`.
    bool applyFault(const QString &spec, QString *error = nullptr);
    static bool applyFaultKind(const QString &kind, RadioSimulator &radio);
    static QStringList faultKinds();

private:
    void publish();

    LinkSession &m_link;
    std::vector<std::unique_ptr<DemoLine>> m_radios;
};
