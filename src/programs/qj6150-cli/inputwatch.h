#pragma once

#include <QObject>
#include <memory>

// Tells once when a line is entered on standard input (or the input ends),
// without holding up the event loop: how a command that runs until Enter is
// stopped. The system's part is in inputwatch_unix.cpp and inputwatch_win.cpp.
class InputWatch : public QObject
{
    Q_OBJECT

public:
    explicit InputWatch(QObject *parent = nullptr);
    ~InputWatch() override;

Q_SIGNALS:
    void lineEntered();

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};
