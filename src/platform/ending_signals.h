// The signals by which a desktop session, a service manager or a terminal asks a program to end (SIGTERM, SIGHUP,
// SIGINT), taken so that the program ends as its own exit does, with the last try at writing what waits for it.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// While it lives, each of the three signals only marks a pipe: nothing else can safely run inside a handler, and the
// program ends through its own way out once it looks at the pipe. A second signal while it ends only marks the pipe
// again. A signal its starter set to be ignored stays ignored (a program started with nohup keeps running when its
// terminal closes). One lives at a time, made before any store is opened; it gives the signals back as it found them.
class EndingSignals {
public:
    EndingSignals();
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Calls `ending` from the event loop, once, when the first of the signals has come (also one that came before
    // the loop ran). Needs the application object.
    void whenReceived(std::function<void(int signal)> ending);
    // Waits until `descriptor` can be read; false once one of the signals has come instead.
    bool waitForInput(int descriptor);
    // The first of the signals that came, 0 while none has.
    int received();

private:
    void takeMarks();
    void tell();

    int m_received = 0;
    bool m_told = false;
    std::function<void(int)> m_ending;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
