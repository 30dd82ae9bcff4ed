// The moment the unit tests' virtual clocks start at unless a test names its own: no test reads the real time.
#pragma once

#include <QDateTime>

inline const QDateTime testStartsAt = QDateTime(QDate(2026, 12, 29), QTime(10, 0));
