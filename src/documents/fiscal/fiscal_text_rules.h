// How texts and numbers are cut, wrapped and written on a fiscal receipt for the chosen printer's widths.
#pragma once

#include <QList>
#include <QString>

enum class FiscalReceiptKind { Sale, RefundReversal, OperatorErrorReversal };

inline bool isReversal(FiscalReceiptKind kind)
{
    return kind != FiscalReceiptKind::Sale;
}

// Characters per line of the chosen printer: an item's text and a comment line.
struct FiscalWidths {
    static constexpr int defaultItem = 25;
    static constexpr int defaultComment = 38;
    int item = defaultItem;
    int comment = defaultComment;
};

// The widths the printer reported; one that is missing or not a whole number above 0 takes the narrow printer's.
FiscalWidths fiscalWidths(const QString& itemTextMaxLength, const QString& commentTextMaxLength);

// Every double quote becomes a blank: the printer's protocol cannot carry it.
QString fiscalPrinterForbiddenChars(QString text);
// "yyyy-MM-dd..." as "dd-MM-yyyy"; the empty text stays empty.
QString fiscalPrinterFormatDate(const QString& date);
// For reversals the word "Минус " goes and the text starts with a capital; sale receipts keep the text.
QString fiscalPrinterFormatTotalToWords(const QString& text, FiscalReceiptKind kind);

enum class FiscalNumberForm {
    TwoDigits, // exactly 2 decimals, no grouping
    FourDigits, // up to 4 decimals without trailing zeros, no grouping
    Payable, // 2 decimals, grouped
};
// The number in a text, without blanks and commas, and for reversals without minus signs, in the given form.
// A text that holds no number counts as 0.
QString fiscalPrinterFormatQuantityAndAmount(const QString& text, FiscalReceiptKind kind, FiscalNumberForm form);
QString fiscalPrinterFormatQuantityAndAmount(double value, FiscalReceiptKind kind, FiscalNumberForm form);
// The same number read back, as the receipt works on it.
double fiscalAmount(double value, FiscalReceiptKind kind);

// One entry of a receipt's `items`.
struct FiscalItem {
    enum class Type { Comment, FooterComment, Sale, Discount };
    Type type = Type::Comment;
    QString text; // comments and sale items
    QString amount; // a two-decimal text: a sale item's unit price, a discount's amount
    bool operator==(const FiscalItem&) const = default;
};

enum class FiscalAlign { Left, Center, Right };

// The item text: cut to the item width, then quotes replaced.
QString fiscalPrinterFormatItemLine(const QString& text, const FiscalWidths& widths);
// A text wrapped into comment lines of the comment width; a text of several lines is always left-aligned.
QList<FiscalItem> fiscalPrinterFormatCommentLine(const QString& text, const FiscalWidths& widths,
    FiscalItem::Type type = FiscalItem::Type::Comment, FiscalAlign align = FiscalAlign::Left);
// One comment line of the symbol repeated to the comment width.
FiscalItem fiscalPrinterSeparationLine(
    QChar symbol, const FiscalWidths& widths, FiscalItem::Type type = FiscalItem::Type::Comment);
