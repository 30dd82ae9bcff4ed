/*
 * Draws a roll that picks the kind of move, draws that move's details, and carries it out through
 * the driver. A touch goes straight to tapAt and settle, while other moves are worded as a command
 * line for run. One generator serves all the draws, so their order matters, and a seed repeats its
 * moves only while the application offers the same touch points.
 */
#include "drive/random_user.h"

#include <QStringList>

RandomUser::RandomUser(Driver& driver, quint32 seed, QSize stage)
    : m_driver(driver)
    , m_random(seed)
    , m_stage(stage)
{
}

QString RandomUser::randomText()
{
    // Digits and separators for the number fields, letters of both alphabets, and the characters that break
    // markup, queries and file names.
    static const QStringList pieces = {QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("0.5"),
        QStringLiteral("-3"), QStringLiteral("1.2.3"), QStringLiteral(","), QStringLiteral("Сок"),
        QStringLiteral("abc"), QStringLiteral("<b>"), QStringLiteral("&"), QStringLiteral("'\""), QStringLiteral("%"),
        QStringLiteral(" "), QStringLiteral("/..")};
    QString text;
    const int count = pick(1, 4);
    for (int i = 0; i < count; ++i)
        text += pieces[pick<qsizetype>(0, pieces.size() - 1)];
    return text;
}

QString RandomUser::step()
{
    // The bounds below add up to shares of 100: 62 touches, 10 back, 3 menu, 4 enter, 7 type, 7
    // drag, 4 wait and 3 resize.
    const int roll = pick(0, 99);
    QString command;
    if (roll < 62) {
        const QList<QPointF> points = m_driver.touchPoints();
        if (!points.isEmpty()) {
            const QPointF at = points[pick<qsizetype>(0, points.size() - 1)];
            m_driver.tapAt(at);
            m_driver.settle();
            return QStringLiteral("touch %1 %2").arg(at.x()).arg(at.y());
        }
        // With nothing to touch, the step still makes a move.
        command = QStringLiteral("key back");
    } else if (roll < 72) {
        command = QStringLiteral("key back");
    } else if (roll < 75) {
        command = QStringLiteral("key menu");
    } else if (roll < 79) {
        command = QStringLiteral("key enter");
    } else if (roll < 86) {
        command = QStringLiteral("type ") + randomText();
    } else if (roll < 93) {
        // The max keeps the upper bound above the lower one on a tiny stage, as the distribution
        // requires.
        const int x = pick(20, std::max(21, m_stage.width() - 20));
        const int y1 = pick(100, std::max(101, m_stage.height() - 50));
        const int y2 = pick(100, std::max(101, m_stage.height() - 50));
        command = QStringLiteral("drag %1 %2 %1 %3").arg(x).arg(y1).arg(y2);
    } else if (roll < 97) {
        command = QStringLiteral("wait %1").arg(pick(100, 8000));
    } else {
        // Turning the device, or a window dragged to another width.
        static constexpr int widths[] = {360, 480, 720, 1080, 1440};
        const int width = widths[pick<size_t>(0, std::size(widths) - 1)];
        const int height = pick(0, 1) ? width * 16 / 9 : width * 9 / 16;
        // Remembered so that later drags stay within the new size; 360 wide on its side gives 202,
        // raised to 320.
        m_stage = QSize(width, std::max(320, height));
        command = QStringLiteral("resize %1 %2").arg(m_stage.width()).arg(m_stage.height());
    }
    m_driver.run(command);
    return command;
}
