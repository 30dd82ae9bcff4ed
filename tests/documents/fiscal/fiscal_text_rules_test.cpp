/*
 * These tests pin how receipt text, column widths, amounts, dates and sums in words are shaped for
 * a fiscal printer. Most cases pass literals straight to one formatting function and compare the
 * exact string, so padding and trailing spaces count. Layout cases share one narrow width pair,
 * while number and wording cases vary the receipt kind, because a refund drops the minus that a
 * sale keeps.
 */
#include "documents/fiscal/fiscal_text_rules.h"

#include <gtest/gtest.h>

namespace {

using Type = FiscalItem::Type;
// Item text gets 25 characters and comment text 38, the same pair that unusable width settings
// fall back to below.
const FiscalWidths narrow{25, 38};

QStringList textsOf(const QList<FiscalItem>& items)
{
    QStringList texts;
    for (const FiscalItem& item : items)
        texts << item.text;
    return texts;
}

TEST(FiscalTextRules, CommentLinesWrapAndAlignToTheCommentWidth)
{
    const QString eighty(80, QLatin1Char('a'));
    // 80 characters split as 38 + 38 + 4, and the short last piece is not padded.
    EXPECT_EQ(textsOf(fiscalPrinterFormatCommentLine(eighty, narrow)),
        QStringList({QString(38, 'a'), QString(38, 'a'), QString(4, 'a')}));
    // Centring pads on the left only and rounds down: (38 - 3) / 2 gives 17 spaces.
    EXPECT_EQ(
        textsOf(fiscalPrinterFormatCommentLine(QStringLiteral("***"), narrow, Type::Comment, FiscalAlign::Center)),
        QStringList{QString(17, ' ') + QStringLiteral("***")});
    EXPECT_EQ(textsOf(fiscalPrinterFormatCommentLine(QStringLiteral("ab"), narrow, Type::Comment, FiscalAlign::Right)),
        QStringList{QString(36, ' ') + QStringLiteral("ab")});
    // A text of two lines is left-aligned even when asked to be centred.
    EXPECT_EQ(fiscalPrinterFormatCommentLine(QString(39, 'b'), narrow, Type::FooterComment, FiscalAlign::Center),
        (QList<FiscalItem>{
            {Type::FooterComment, QString(38, 'b'), {}}, {Type::FooterComment, QStringLiteral("b"), {}}}));
    EXPECT_TRUE(fiscalPrinterFormatCommentLine(QString(), narrow).isEmpty());
    // Each double quote becomes a space, so the result holds a double space inside and a trailing
    // one; neither is trimmed.
    EXPECT_EQ(textsOf(fiscalPrinterFormatCommentLine(QStringLiteral("Сок \"Ябълка\""), narrow)),
        QStringList{QStringLiteral("Сок  Ябълка ")});
}

TEST(FiscalTextRules, ItemTextIsCutNotWrapped)
{
    // The cut falls after 25 characters, counted after quotes turn into spaces: 4 + 1 + 1 + 7 + 1
    // + 1 + 9 + 1, so the last one kept is a space.
    EXPECT_EQ(fiscalPrinterFormatItemLine(QStringLiteral("Вода \"Изворна\" минерална 1.5 л"), narrow),
        QStringLiteral("Вода  Изворна  минерална "));
    EXPECT_EQ(fiscalPrinterSeparationLine(QLatin1Char('-'), narrow).text, QString(38, '-'));
}

TEST(FiscalTextRules, WidthsThatCannotBeUsedTakeTheNarrowPrinters)
{
    struct Case {
        const char* item;
        const char* comment;
        int wantItem;
        int wantComment;
    };
    // Each width falls back on its own: a bad item width leaves a good comment width of 40 in
    // force. Empty, zero, negative, non-numeric and fractional texts count as unusable.
    const Case cases[]
        = {{"", "", 25, 38}, {"0", "-3", 25, 38}, {"32", "48", 32, 48}, {"abc", "40", 25, 40}, {"30", "2.5", 30, 38}};
    for (const Case& c : cases) {
        const FiscalWidths widths = fiscalWidths(QString::fromLatin1(c.item), QString::fromLatin1(c.comment));
        EXPECT_EQ(widths.item, c.wantItem) << c.item;
        EXPECT_EQ(widths.comment, c.wantComment) << c.comment;
    }
}

TEST(FiscalTextRules, NumbersDatesAndWords)
{
    const auto sale = FiscalReceiptKind::Sale;
    const auto refund = FiscalReceiptKind::RefundReversal;
    EXPECT_EQ(fiscalPrinterFormatQuantityAndAmount(QStringLiteral("1 234.5"), sale, FiscalNumberForm::TwoDigits),
        QStringLiteral("1234.50"));
    EXPECT_EQ(fiscalPrinterFormatQuantityAndAmount(QStringLiteral("1,234.5"), sale, FiscalNumberForm::TwoDigits),
        QStringLiteral("1234.50"));
    EXPECT_EQ(fiscalPrinterFormatQuantityAndAmount(QStringLiteral("-120"), refund, FiscalNumberForm::TwoDigits),
        QStringLiteral("120.00"));
    EXPECT_EQ(fiscalPrinterFormatQuantityAndAmount(QStringLiteral("-120"), sale, FiscalNumberForm::TwoDigits),
        QStringLiteral("-120.00"));
    EXPECT_EQ(
        fiscalPrinterFormatQuantityAndAmount(12.34567, sale, FiscalNumberForm::FourDigits), QStringLiteral("12.3457"));
    // The double nearest 1.005 lies slightly below it, so rounding the raw binary value would give
    // 1.00; the expected 1.01 needs decimal-aware rounding.
    EXPECT_EQ(fiscalPrinterFormatQuantityAndAmount(1.005, sale, FiscalNumberForm::TwoDigits), QStringLiteral("1.01"));
    EXPECT_EQ(
        fiscalPrinterFormatQuantityAndAmount(1234.5, sale, FiscalNumberForm::Payable), QStringLiteral("1\u00A0234.50"));
    EXPECT_EQ(fiscalPrinterFormatQuantityAndAmount(QStringLiteral("null"), sale, FiscalNumberForm::TwoDigits),
        QStringLiteral("0.00"));
    EXPECT_EQ(fiscalPrinterFormatDate(QStringLiteral("2026-03-05 10:11:12")), QStringLiteral("05-03-2026"));
    EXPECT_EQ(fiscalPrinterFormatDate(QString()), QString());
    // Once the leading minus word is gone, the next word takes the capital and the rest goes to
    // lower case.
    EXPECT_EQ(fiscalPrinterFormatTotalToWords(QStringLiteral("Минус сто И ДВАДЕСЕТ"), refund),
        QStringLiteral("Сто и двадесет"));
    EXPECT_EQ(fiscalPrinterFormatTotalToWords(QStringLiteral("Минус сто"), sale), QStringLiteral("Минус сто"));
}

} // namespace
