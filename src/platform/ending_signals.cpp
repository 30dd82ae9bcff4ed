#include "platform/ending_signals.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> endingSignals{SIGTERM, SIGHUP, SIGINT};

// The handler reaches these and nothing else; both ends never block, so a flood of signals cannot stall it.
int markRead = -1;
int markWrite = -1;
struct sigaction previous[endingSignals.size()];
bool taken[endingSignals.size()] = {};

extern "C" void markSignal(int signal)
{
    const int saved = errno;
    const unsigned char mark = static_cast<unsigned char>(signal);
    // A full pipe already holds a mark: this signal adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(markWrite, &mark, 1);
    errno = saved;
}

} // namespace

EndingSignals::EndingSignals()
{
    Q_ASSERT(markRead < 0);
    int ends[2];
    if (::pipe(ends) != 0)
        return; // no pipe, no handlers: the signals keep their default, as before
    for (const int end : ends) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC); // not handed on to the browser the application starts
    }
    markRead = ends[0];
    markWrite = ends[1];
    struct sigaction action = {};
    action.sa_handler = markSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : endingSignals)
        sigaddset(&action.sa_mask, signal);
    for (size_t i = 0; i < endingSignals.size(); ++i) {
        if (::sigaction(endingSignals[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN)
            continue;
        taken[i] = ::sigaction(endingSignals[i], &action, nullptr) == 0;
    }
}

EndingSignals::~EndingSignals()
{
    m_notifier.reset();
    for (size_t i = 0; i < endingSignals.size(); ++i) {
        if (taken[i])
            ::sigaction(endingSignals[i], &previous[i], nullptr);
        taken[i] = false;
    }
    if (markRead >= 0) {
        ::close(markRead);
        ::close(markWrite);
    }
    markRead = markWrite = -1;
}

void EndingSignals::takeMarks()
{
    if (markRead < 0)
        return;
    unsigned char marks[64];
    for (ssize_t got; (got = ::read(markRead, marks, sizeof marks)) > 0;) {
        if (m_received == 0)
            m_received = marks[0];
    }
}

int EndingSignals::received()
{
    takeMarks();
    return m_received;
}

void EndingSignals::whenReceived(std::function<void(int)> ending)
{
    m_ending = std::move(ending);
    if (markRead < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(markRead, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { tell(); });
    // A mark already taken from the pipe no longer wakes the notifier.
    if (m_received != 0)
        QMetaObject::invokeMethod(
            m_notifier.get(), [this] { tell(); }, Qt::QueuedConnection);
}

void EndingSignals::tell()
{
    takeMarks();
    if (m_received == 0 || m_told || !m_ending)
        return;
    m_told = true;
    m_ending(m_received);
}

bool EndingSignals::waitForInput(int descriptor)
{
    for (;;) {
        if (received() != 0)
            return false;
        pollfd watched[2] = {{descriptor, POLLIN, 0}, {markRead, POLLIN, 0}};
        const nfds_t count = markRead >= 0 ? 2 : 1;
        const int ready = ::poll(watched, count, -1);
        if (ready < 0 && errno != EINTR)
            return true; // let the read itself say what is wrong
        if (ready > 0 && watched[0].revents != 0 && !(count == 2 && watched[1].revents != 0))
            return true;
    }
}
