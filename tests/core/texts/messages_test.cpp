#include "core/texts/cyrillic.h"
#include "core/texts/messages.h"
#include "languages/languages.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int english = languageIndex(Language::English);
constexpr int bulgarian = languageIndex(Language::Bulgarian);

} // namespace

TEST(Messages, RowsExistByNumberWithTextsInBothLanguages)
{
    EXPECT_EQ(messagesList().size(), 186U);
    std::set<int> numbers;
    for (const MessageRow& row : messagesList()) {
        const int number = static_cast<int>(row.message);
        numbers.insert(number);
        EXPECT_EQ(messageFromNumber(number), row.message);
        for (int language : {english, bulgarian}) {
            const MessageText text = messageText(row.message, language);
            EXPECT_FALSE(text.name.isEmpty()) << number << " " << language;
            EXPECT_FALSE(text.info.isEmpty()) << number << " " << language;
            EXPECT_EQ(hasCyrillic(text.name), language == bulgarian) << number;
            EXPECT_EQ(hasCyrillic(text.info), language == bulgarian) << number;
        }
    }
    for (int number = 0; number <= 188; ++number) {
        const bool missing = number == 38 || number == 41 || number == 42;
        EXPECT_EQ(numbers.count(number) == 0, missing) << number;
        EXPECT_EQ(messageFromNumber(number).has_value(), !missing) << number;
    }
    EXPECT_FALSE(messageFromNumber(-1));
    EXPECT_FALSE(messageFromNumber(189));
}

TEST(Messages, ServerErrorCodesPickRowsByNumber)
{
    EXPECT_EQ(messageFromNumber(32), Message::WrongPassword);
    EXPECT_EQ(messageFromNumber(139), Message::TransferClientWithSameUic);
    EXPECT_EQ(messageFromNumber(37), Message::OnlineDatabaseSelectError);
    EXPECT_EQ(messageFromNumber(43), Message::DeleteClientOrderDate);
    EXPECT_EQ(messageText(*messageFromNumber(40), english).info, QStringLiteral("Error removing!"));
}

TEST(Messages, GivenTextsInBothLanguages)
{
    const MessageText filterEn = messageText(Message::FilterDatesIncorrect, english);
    EXPECT_EQ(filterEn.name, QStringLiteral("Filter"));
    EXPECT_EQ(filterEn.info, QStringLiteral("The dates are incorrect!"));
    const MessageText filterBg = messageText(Message::FilterDatesIncorrect, bulgarian);
    EXPECT_EQ(filterBg.name, QStringLiteral("Филтър"));
    EXPECT_EQ(filterBg.info, QStringLiteral("Посочените дати са некоректни!"));

    EXPECT_EQ(messageText(Message::InvalidVatNumber, bulgarian).info, QStringLiteral("Невалиден ДДС номер!"));
    EXPECT_EQ(messageText(Message::WrongPassword, bulgarian).name, QStringLiteral("Вход"));
    EXPECT_EQ(messageText(Message::UserNotTrader, bulgarian).name, QStringLiteral("Потребител"));
    EXPECT_EQ(messageText(Message::FiscalPrinterUnavailableSearch, bulgarian).info,
        QStringLiteral("Избрания от вас фискален принтер не е наличен!\n\nЖелаете ли да стартирате търсене?"));
    EXPECT_EQ(
        messageText(Message::CorrectLotOfOrderLines, english).name, QStringLiteral("Method to selection the lots"));
    EXPECT_EQ(
        messageText(Message::CorrectLotOfOrderLines, bulgarian).name, QStringLiteral("Начин на изписване от партиди"));
    // The warehouse receipt screen asks this before it removes its note.
    EXPECT_EQ(messageText(Message::WarehouseReceiptDeleteNote, english).info,
        QStringLiteral("This option will delete note?"));
}

TEST(Messages, LotQuestionFillsEveryPlaceholderLiterally)
{
    const MessageText en = productNotFromOneLotText(english, QStringLiteral("Milk"), QStringLiteral("Automatically"));
    EXPECT_EQ(en.name, QStringLiteral("Order"));
    EXPECT_EQ(en.info,
        QStringLiteral("Product 'Milk' cannot be selected from the one lot!\n\nDo you want to change the method of "
                       "selection lots of this product to 'Automatically'?"));

    const MessageText bg = productNotFromOneLotText(bulgarian, QStringLiteral("Мляко"), QStringLiteral("Автоматично"));
    EXPECT_EQ(bg.name, QStringLiteral("Поръчка"));
    EXPECT_TRUE(bg.info.startsWith(QStringLiteral("Продукт 'Мляко' не може")));
    EXPECT_TRUE(bg.info.endsWith(QStringLiteral("на 'Автоматично'?")));
    EXPECT_FALSE(bg.info.contains(QStringLiteral("{")));

    // Every occurrence is filled, and a product name that looks like a placeholder stays as typed.
    EXPECT_EQ(fillPlaceholders(QStringLiteral("{0}-{1}-{0}{1}"), QStringLiteral("a"), QStringLiteral("b")),
        QStringLiteral("a-b-ab"));
    EXPECT_EQ(fillPlaceholders(QStringLiteral("'{0}' to '{1}'"), QStringLiteral("X{1}$1\\"), QStringLiteral("L")),
        QStringLiteral("'X{1}$1\\' to 'L'"));
    EXPECT_EQ(
        fillPlaceholders(QStringLiteral("{2} {0"), QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("{2} {0"));
}
