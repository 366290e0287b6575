/*
 * On Unix the event loop watches the standard input descriptor, and the watch signals once when
 * input becomes readable.
 */
#include "programs/qj6150-cli/inputwatch.h"

#include <QSocketNotifier>
#include <unistd.h>

// The event loop watches the input's descriptor.
struct InputWatch::Reader
{
    QSocketNotifier notifier{STDIN_FILENO, QSocketNotifier::Read};
};

InputWatch::InputWatch(QObject *parent) : QObject(parent), m_reader(std::make_unique<Reader>())
{
    connect(&m_reader->notifier, &QSocketNotifier::activated, this, [this] {
        // Disabled first, so input still unread never signals again.
        m_reader->notifier.setEnabled(false);
        Q_EMIT lineEntered();
    });
}

InputWatch::~InputWatch() = default;
