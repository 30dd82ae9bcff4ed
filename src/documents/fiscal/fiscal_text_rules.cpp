/*
 * Holds the text and number rules that receipt building applies to each item. Numbers given as
 * doubles are first written as text, so both kinds of input pass through the same clean-up and
 * formatter. Texts are cut by character count before quotes are replaced, and widths must be above
 * 0 because wrapping divides by them.
 */
#include "documents/fiscal/fiscal_text_rules.h"

#include "core/helpers.h"
#include "documents/decimal_text.h"
#include "utilities/numbers/number_format.h"

namespace {

int usableWidth(const QString& text, int fallback)
{
    bool ok = false;
    // Blanks around the number are accepted: " 42 " gives 42, while "", "0", "-5" and "42.5" give
    // the fallback.
    const int width = text.trimmed().toInt(&ok);
    return ok && width > 0 ? width : fallback;
}

const NumberFormat& formatOf(FiscalNumberForm form)
{
    switch (form) {
    case FiscalNumberForm::TwoDigits:
        return numberFormatter2;
    case FiscalNumberForm::FourDigits:
        return numberFormatter1;
    case FiscalNumberForm::Payable:
        break;
    }
    return currencyForPayFormatter;
}

} // namespace

FiscalWidths fiscalWidths(const QString& itemTextMaxLength, const QString& commentTextMaxLength)
{
    return {usableWidth(itemTextMaxLength, FiscalWidths::defaultItem),
        usableWidth(commentTextMaxLength, FiscalWidths::defaultComment)};
}

QString fiscalPrinterForbiddenChars(QString text)
{
    // One character replaces one, so the text's length and its fit to the width do not change.
    return text.replace(QLatin1Char('"'), QLatin1Char(' '));
}

QString fiscalPrinterFormatDate(const QString& date)
{
    if (date.isEmpty())
        return {};
    // Cut by position without checking: "2024-03-15T10:20" gives "15-03-2024".
    return date.mid(8, 2) + QLatin1Char('-') + date.mid(5, 2) + QLatin1Char('-') + date.left(4);
}

QString fiscalPrinterFormatTotalToWords(const QString& text, FiscalReceiptKind kind)
{
    if (!isReversal(kind))
        return text;
    QString words = text;
    words.remove(QStringLiteral("Минус "));
    return firstLetterUppercase(words);
}

QString fiscalPrinterFormatQuantityAndAmount(const QString& text, FiscalReceiptKind kind, FiscalNumberForm form)
{
    QString plain = text;
    plain.remove(QLatin1Char(' ')).remove(QLatin1Char(','));
    // Sale receipts keep the minus. In a reversal "-1,234.5" becomes 1234.5, written as "1234.50"
    // with two digits.
    if (isReversal(kind))
        plain.remove(QLatin1Char('-'));
    return formatOf(form).format(parseDecimal(plain).value_or(0));
}

QString fiscalPrinterFormatQuantityAndAmount(double value, FiscalReceiptKind kind, FiscalNumberForm form)
{
    return fiscalPrinterFormatQuantityAndAmount(wireNumber(value), kind, form);
}

double fiscalAmount(double value, FiscalReceiptKind kind)
{
    return fiscalPrinterFormatQuantityAndAmount(value, kind, FiscalNumberForm::FourDigits).toDouble();
}

QString fiscalPrinterFormatItemLine(const QString& text, const FiscalWidths& widths)
{
    return fiscalPrinterForbiddenChars(text.left(widths.item));
}

QList<FiscalItem> fiscalPrinterFormatCommentLine(
    const QString& text, const FiscalWidths& widths, FiscalItem::Type type, FiscalAlign align)
{
    const int width = widths.comment;
    // Rounds up: 80 characters at width 38 give (80 + 37) / 38 = 3 lines of 38, 38 and 4. An empty
    // text gives 0 lines. Words are not kept whole.
    const qsizetype count = (text.size() + width - 1) / width;
    if (count > 1)
        align = FiscalAlign::Left;
    QList<FiscalItem> lines;
    for (qsizetype k = 0; k < count; ++k) {
        const QString line = fiscalPrinterForbiddenChars(text.mid(k * width, width));
        const qsizetype room = width - line.size();
        qsizetype lead = 0;
        // Only leading blanks are added: "***" centred in 38 has 35 free places and gets 17.
        if (align == FiscalAlign::Center)
            lead = room / 2;
        else if (align == FiscalAlign::Right)
            lead = room;
        lines.append({type, QString(lead, QLatin1Char(' ')) + line, {}});
    }
    return lines;
}

FiscalItem fiscalPrinterSeparationLine(QChar symbol, const FiscalWidths& widths, FiscalItem::Type type)
{
    return {type, QString(widths.comment, symbol), {}};
}
