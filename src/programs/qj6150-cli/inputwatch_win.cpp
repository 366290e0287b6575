#include "programs/qj6150-cli/inputwatch.h"

#include <QMetaObject>
#include <mutex>
#include <windows.h>

// Windows' event loop cannot watch a console or a pipe: a thread of its own
// waits for the line and tells the watch through the event loop.
struct InputWatch::Reader
{
    // Shared with the thread, which may outlive the watch while it waits.
    struct Shared
    {
        std::mutex mutex;
        InputWatch *watch = nullptr;
    };

    static DWORD WINAPI readLine(void *parameter);

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    HANDLE thread = nullptr;
};

DWORD WINAPI InputWatch::Reader::readLine(void *parameter)
{
    const std::unique_ptr<std::shared_ptr<Shared>> shared(
        static_cast<std::shared_ptr<Shared> *>(parameter));
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char byte = 0;
    DWORD count = 0;
    while (ReadFile(input, &byte, 1, &count, nullptr) && count == 1 && byte != '\n') {
    }
    const std::lock_guard lock((*shared)->mutex);
    if (InputWatch *watch = (*shared)->watch)
        QMetaObject::invokeMethod(watch, &InputWatch::lineEntered, Qt::QueuedConnection);
    return 0;
}

InputWatch::InputWatch(QObject *parent) : QObject(parent), m_reader(std::make_unique<Reader>())
{
    m_reader->shared->watch = this;
    auto *shared = new std::shared_ptr<Reader::Shared>(m_reader->shared);
    m_reader->thread = CreateThread(nullptr, 0, &Reader::readLine, shared, 0, nullptr);
    if (!m_reader->thread)
        delete shared;
}

InputWatch::~InputWatch()
{
    {
        const std::lock_guard lock(m_reader->shared->mutex);
        m_reader->shared->watch = nullptr;
    }
    if (m_reader->thread) {
        // A thread still waiting for input is woken where Windows can; one
        // left waiting on a console ends with the program.
        CancelSynchronousIo(m_reader->thread);
        CloseHandle(m_reader->thread);
    }
}
