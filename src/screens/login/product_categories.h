// The user's own product categories as stored: category ids joined by ",".
#pragma once

#include <QString>
#include <QStringList>

// The stored ids, each whole; blanks around an id and empty parts are dropped.
QStringList productCategoryIds(const QString& stored);

// Whether the stored text holds this very id ("12" holds "12" but not "1" or "2").
bool productCategoryChosen(const QString& stored, const QString& id);

// The ticked ids in list order, joined with "," and no blanks; empty when none.
QString productCategoriesJoined(const QStringList& tickedIds);
