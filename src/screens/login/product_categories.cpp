/*
 * Converts between the comma-joined text of category ids and a list of them, keeping order and
 * duplicates.
 */
#include "screens/login/product_categories.h"

QStringList productCategoryIds(const QString& stored)
{
    QStringList ids;
    for (const QString& part : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString id = part.trimmed();
        // A part made only of blanks passes SkipEmptyParts, so it is dropped here.
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

bool productCategoryChosen(const QString& stored, const QString& id)
{
    return !id.isEmpty() && productCategoryIds(stored).contains(id);
}

QString productCategoriesJoined(const QStringList& tickedIds)
{
    return tickedIds.join(QLatin1Char(','));
}
