// The scripted user: works the running application by real input events and reports what a person would see.
#pragma once

#include "platform/platform.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <functional>
#include <optional>

class Stage;
class Clock;
class Tweens;
class HttpClient;
class RecordingBrowser;
class RecordingSoundPlayer;
class ManualPositionSource;

// What the driver needs of the application it drives.
struct DriveTarget {
    QQuickWindow* window = nullptr;
    Stage* stage = nullptr;
    Clock* clock = nullptr;
    Tweens* tweens = nullptr;
    HttpClient* http = nullptr;
    RecordingBrowser* browser = nullptr;
    RecordingSoundPlayer* sound = nullptr; // what the application has played
    ManualPositionSource* position = nullptr;
    // What the data folder refuses from now on (`storage writable|refuses-writes`).
    DataFolderFault* dataFolderFault = nullptr;
    std::function<QString()> screenLabel;
    // Work of the application's own threads (the result cache) that an answer waits for.
    std::function<bool()> backgroundBusy;
    // Brings a row of a recycled list that shows the text (exactly, or holds it) into view, so that it is built;
    // false when none does.
    std::function<bool(const QString& text, bool exact)> bringIntoView;
    // What a person would call the layer an element belongs to when it lies over what they meant to touch ("the
    // loading screen", "the action bar"); empty when it is none of the application's layers.
    std::function<QString(QQuickItem* element)> layerName;
    // The list row that holds an element, or null: a row's own controls are looked for in it alone, whatever
    // groups of rows lie between it and its list.
    std::function<QQuickItem*(QQuickItem* element)> rowOf;
};

class Driver {
public:
    explicit Driver(DriveTarget target);

    // Runs one command line and answers {ok, screen, texts, opened, sounds} after the application has settled, with
    // `error` when it failed and `at` for `locate`.
    QJsonObject run(const QString& line);

    // Lets tweens, delayed steps and requests finish on the virtual clock. While a finger is held the clock stands,
    // and behind an endless animation (the loading screen's) it stands once the slides and fades have ended: only
    // `wait` moves it on there.
    void settle();
    // Every visible text, in reading order, dialogs and toasts included.
    QStringList visibleTexts() const;
    QString lastError() const { return m_error; }
    // Where a finger could land now: the middle of every shown element that takes a touch there.
    QList<QPointF> touchPoints() const;
    // A tap at a point of the stage, as a finger would make it.
    void tapAt(QPointF pos);

private:
    // Where a finger lands for "TEXT", "@NAME" or "@NAME in TEXT", brought into view first; empty with m_error set
    // when nothing there takes a touch, or when another layer lies over it and it is no list row that can be moved
    // out from under it.
    std::optional<QPointF> aim(const QString& target);
    std::optional<QPointF> aimAtText(const QString& text);
    std::optional<QPointF> aimAtNamed(const QString& name, const QString& withinText);
    // `what` names the target in an error.
    std::optional<QPointF> aimAtItem(QQuickItem* item, const QString& what);
    QQuickItem* touchableInRow(QQuickItem* text) const;
    // The element shown with the text, on the stage before one off it; a long list's row is built first.
    QQuickItem* findShown(const QString& text);
    bool clearFocusedField();
    // Drags the list until the item is on the stage; false, with m_error naming the cover where another layer lies
    // over the list, when it cannot.
    bool scrollIntoView(QQuickItem* item, const QString& what);
    // What a touch at the middle of the item would meet.
    enum class Reach {
        Item, // an element of its own acts on it: itself, one it lies in, or another of its layer and its row
        Nothing, // nothing takes a touch there, or only a blocking element of its own
        Covered, // an element of another layer, of another row, or outside its list takes the touch
    };
    Reach reach(QQuickItem* item, QQuickItem** cover = nullptr) const;
    // Moves a list row out from under what covers it, by dragging the list as a person would; false with m_error
    // naming the cover when the item is covered and cannot be moved out.
    bool uncover(QQuickItem* item, const QString& what);
    bool dragFromUnder(QQuickItem* item, QQuickItem* list);
    // The scrolling list that holds the item, or null.
    QQuickItem* listOf(QQuickItem* item) const;
    QQuickItem* rowOf(QQuickItem* item) const;
    QString coverName(QQuickItem* cover) const;
    void press(QPointF pos);
    void moveTo(QPointF pos);
    void release(QPointF pos);
    // Moves the finger from `from` to `to` over `ms` of the clock. With `hold`, the finger rests at the end before it
    // lifts, so the list stops there instead of being thrown.
    void drag(QPointF from, QPointF to, qint64 ms, bool hold = false);
    // The same along the points of `path`, each leg taking `ms`.
    void dragAlong(const QList<QPointF>& path, qint64 ms, bool hold);
    bool typeText(const QString& text);
    bool key(const QString& name);
    // The topmost element that shows exactly `text`, or with `partialToo` failing that one whose text holds it.
    QQuickItem* findText(const QString& text, bool allowOffStage, bool partialToo) const;
    QList<QQuickItem*> findNamed(const QString& name, QQuickItem* within) const;
    bool onStage(QQuickItem* item) const;
    // What a command is answered with; the sounds it lists are heard from then on.
    QJsonObject answer(bool ok);
    // Lets the event loop sleep until something happens, at most `ms` of real time.
    void waitForEvents(int ms);
    // Whether an answer is still worth waiting for. A request left unanswered for longer than the wait is held by
    // its server: no command waits for it again, so the clock runs on and a tap reaches the loading screen's Cancel.
    bool awaitingAnswer();

    DriveTarget m_target;
    QString m_error;
    std::optional<QPointF> m_held; // where a finger rests, between `press` and `release`
    std::optional<QPointF> m_located; // the answer of `locate`
    qsizetype m_soundsHeard = 0; // the sounds played up to the last answer
    QElapsedTimer m_answerWait; // since the requests now out were first waited for
    int m_awaited = 0; // how many were out then
};

// Reads the text an element shows as it is drawn: markup decoded where the element draws markup, taken as it stands
// where it draws plain text (password inputs give their masked text).
QString shownText(const QQuickItem* item);
