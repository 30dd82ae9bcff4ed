#include "core/texts/cyrillic.h"
#include "core/texts/labels.h"
#include "languages/languages.h"

#include <gtest/gtest.h>

namespace {

constexpr int english = languageIndex(Language::English);
constexpr int bulgarian = languageIndex(Language::Bulgarian);

} // namespace

TEST(Labels, EveryRowHasTextInBothLanguagesAndEnglishHasNoCyrillic)
{
    for (int n = 0; n < labelCount; ++n) {
        const auto label = static_cast<Label>(n);
        EXPECT_EQ(static_cast<int>(labelRow(label).label), n);
        EXPECT_FALSE(labelText(label, english).isEmpty()) << n;
        EXPECT_FALSE(labelText(label, bulgarian).isEmpty()) << n;
        // A look-alike Cyrillic letter in an English caption has slipped in before.
        EXPECT_FALSE(hasCyrillic(labelText(label, english))) << n;
        // Catches a row left untranslated; only the VAT rate is the same in both languages.
        if (label != Label::VatRatePercent) {
            EXPECT_TRUE(hasCyrillic(labelText(label, bulgarian))) << n;
        }
    }
    EXPECT_EQ(labelCount, 380);
}

TEST(Labels, GivenTextsInBothLanguages)
{
    struct Case {
        Label label;
        const char* en;
        const char* bg;
    };
    const Case cases[] = {
        {Label::Name, "Name", "Име"},
        {Label::PleaseEnterNamePasswordLicense, "Please enter name, password and license!", nullptr},
        {Label::EndDateForPayment, "End date for payment", "Крайна дата за плащане"},
        {Label::NoResults, "No results were found!", nullptr},
        {Label::Order, "Order", "Поръчка"},
        {Label::OrderVerb, "Order", "Поръчай"},
        {Label::CurrencyBgn, "BGN", "лв."},
        {Label::FeatureNotAvailableForYou, "This feature is not available for you!",
            "Тази функция не е налична за вас!"},
        {Label::Income, "Profit", "Приход"},
        {Label::Expense, "Expense", "Разход"},
        {Label::ErrorTryAgain, "Error\nPlease try again!", "Грешка\nМоля опитайте отново!"},
        {Label::DebtCannotBePaid, "The debt cannot be paid! There is no order for it.",
            "Задължението не може да бъде платено!\n\nКъм него няма поръчка."},
        {Label::NoCashPaymentSystemType, "There is no set system type for cash payment!", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelText(c.label, english), QString::fromUtf8(c.en));
        if (c.bg) {
            EXPECT_EQ(labelText(c.label, bulgarian), QString::fromUtf8(c.bg));
        }
    }
}

TEST(Labels, LanguageTableAndDefault)
{
    EXPECT_STREQ(languageRow(english).id, "en");
    EXPECT_STREQ(languageRow(bulgarian).id, "bg");
    EXPECT_EQ(QString::fromUtf8(languageRow(bulgarian).label), QStringLiteral("Български"));
    EXPECT_EQ(defaultLanguage, Language::Bulgarian);
    // A stored index without a language reads as the default language, never as an empty caption.
    EXPECT_EQ(labelText(Label::Yes, 7), QStringLiteral("Да"));
    EXPECT_STREQ(languageRow(-1).id, "bg");
}
