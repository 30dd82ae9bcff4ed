/*
 * Fills a company with invented accounts, users, reference lists, clients and products, and offers
 * look-ups over the result. Nothing is random: clients and products are derived from their running
 * index, so the same sign-in and sizes give the same data. The parts are joined only by ids
 * written as literals, so a client's payment method or a product's category must match an entry of
 * the reference lists. The look-ups scan in order, return a pointer to the first match and give
 * nullptr when there is none.
 */
#include "standin/demo_company.h"

#include <cmath>

namespace standin {
namespace {

// The ids below are the business server's own; the application only echoes them back.
const QString kCompanyTrade = QStringLiteral("101");
const QString kCompanyDistribution = QStringLiteral("102");

// For records that belong to both companies by name. An empty list is a different state:
// addCompany in the client operations extends a list like this one but leaves an empty one empty.
QStringList both()
{
    return {kCompanyTrade, kCompanyDistribution};
}

// The ids here are repeated as plain text further down: stores 201 to 203 in product stock,
// categories 401 to 405 and units 501 to 505 in the product kinds, payment methods 601 and 602 and
// country 801 in the clients. Changing one here means changing it there too.
void addReferenceLists(DemoCompany& company)
{
    company.companies = {
        {kCompanyTrade, QStringLiteral("Вантор Трейд & Ко ООД"), {}},
        {kCompanyDistribution, QStringLiteral("\"Балкан Дистрибуция\" <Юг> АД"), {}},
    };
    company.stores = {
        {QStringLiteral("201"), QStringLiteral("Склад София - Илиянци"), both(),
            {{QStringLiteral("2011"), QStringLiteral("Стелаж А1")},
                {QStringLiteral("2012"), QStringLiteral("Стелаж Б2")},
                {QStringLiteral("2013"), QStringLiteral("Иван Петров")}}},
        {QStringLiteral("202"), QStringLiteral("Склад Пловдив & Тракия"), {kCompanyTrade},
            {{QStringLiteral("2021"), QStringLiteral("Хладилна камера")},
                {QStringLiteral("2022"), QStringLiteral("Рампа 3")}}},
        {QStringLiteral("203"), QStringLiteral("Бус \"Варна\" <CB 1234 AB>"), {kCompanyDistribution}, {}},
    };
    company.affiliates = {
        {QStringLiteral("301"), QStringLiteral("Клон София"), {kCompanyTrade}, false},
        {QStringLiteral("302"), QStringLiteral("Клон Пловдив"), {kCompanyTrade}, true},
        {QStringLiteral("303"), QStringLiteral("Клон Варна & Бургас"), {kCompanyDistribution}, false},
    };
    company.productCategories = {
        {QStringLiteral("401"), QStringLiteral("Безалкохолни напитки"), both()},
        {QStringLiteral("402"), QStringLiteral("Млечни продукти"), both()},
        {QStringLiteral("403"), QStringLiteral("Кафе & чай"), {kCompanyTrade}},
        {QStringLiteral("404"), QStringLiteral("Сладкарски изделия"), both()},
        {QStringLiteral("405"), QStringLiteral("Битова химия <промо>"), {kCompanyDistribution}},
    };
    company.measureUnits = {
        {QStringLiteral("501"), QStringLiteral("бр."), {}},
        {QStringLiteral("502"), QStringLiteral("кг"), {}},
        {QStringLiteral("503"), QStringLiteral("л"), {}},
        {QStringLiteral("504"), QStringLiteral("стек"), {}},
        {QStringLiteral("505"), QStringLiteral("кашон"), {}},
    };
    // The last value does not identify a method, as 602 and 603 share "BT"; only the id does.
    company.paymentMethods = {
        {QStringLiteral("601"), QStringLiteral("В брой"), both(), QStringLiteral("CH")},
        {QStringLiteral("602"), QStringLiteral("По банков път"), both(), QStringLiteral("BT")},
        {QStringLiteral("603"), QStringLiteral("Отложено плащане 30 дни"), {kCompanyTrade}, QStringLiteral("BT")},
    };
    // Several types share the same last value, for example 701 and 702, so a type has to be told
    // apart by its id. Names will not do either: two of them differ only in the case of the first
    // letter.
    company.documentTypes = {
        {QStringLiteral("701"), QStringLiteral("Поръчка от клиент"), both(), QStringLiteral("Crm_Sales_Orders")},
        {QStringLiteral("702"), QStringLiteral("Поръчка \"Експрес\""), {kCompanyTrade},
            QStringLiteral("Crm_Sales_Orders")},
        {QStringLiteral("703"), QStringLiteral("Оферта"), both(), QStringLiteral("Crm_Offers")},
        {QStringLiteral("704"), QStringLiteral("Касов ордер"), both(), QStringLiteral("Cash_Payment_Transactions")},
        {QStringLiteral("705"), QStringLiteral("Трансферна поръчка"), both(), QStringLiteral("Inv_Transfer_Orders")},
        {QStringLiteral("706"), QStringLiteral("Складова разписка"), both(), QStringLiteral("Inv_Transactions")},
        // The type every payment takes where the account fixes it.
        {QStringLiteral("44789a89-8eff-4f93-85bc-1d65247d0b64"), QStringLiteral("касов ордер"), both(),
            QStringLiteral("Cash_Payment_Transactions")},
    };
    company.deliveryMethods = {
        {QStringLiteral("Куриер - външен"), QStringLiteral("Куриерска фирма"),
            QStringLiteral("bf296974-8049-42c2-85d6-942c915c1fe8")},
        {QStringLiteral("Куриер - фирмен"), QStringLiteral("С наш транспорт"),
            QStringLiteral("9c84f587-e788-4acf-98fc-cc503d87de0c")},
        {QStringLiteral("Лична"), QStringLiteral("Взимане от склад"),
            QStringLiteral("15536334-cc1c-41a2-a073-1961f90e229e")},
    };
    company.countries = {
        {QStringLiteral("801"), QStringLiteral("BG"), QStringLiteral("България")},
        {QStringLiteral("802"), QStringLiteral("RO"), QStringLiteral("Румъния")},
        {QStringLiteral("803"), QStringLiteral("GR"), QStringLiteral("Гърция")},
        {QStringLiteral("804"), QStringLiteral("MK"), QStringLiteral("Северна Македония")},
        {QStringLiteral("805"), QStringLiteral("RS"), QStringLiteral("Сърбия")},
        {QStringLiteral("806"), QStringLiteral("TR"), QStringLiteral("Турция")},
    };
}

// Makes clients with one to three objects each, choosing every value by remainders of the client
// index n and the object index o. The different divisors mix the combinations, so even a small
// count covers many cases. A count of zero makes none.
void addClients(DemoCompany& company, int count)
{
    // The names and coordinates repeat the town table of the client operations, with a phone
    // prefix added. Keep the two in step, or an object's stored position and the address looked up
    // for it will name different towns.
    struct Town {
        const char* name;
        double latitude;
        double longitude;
        const char* phonePrefix;
    };
    const Town towns[] = {{"София", 42.6977, 23.3219, "02"}, {"Пловдив", 42.1354, 24.7453, "032"},
        {"Варна", 43.2141, 27.9147, "052"}, {"Бургас", 42.5048, 27.4626, "056"}, {"Русе", 43.8356, 25.9657, "082"},
        {"Стара Загора", 42.4258, 25.6345, "042"}};
    const char* names[] = {"Магазин \"Зора\" ЕООД", "Смарт & Фреш ООД", "Аптеки <Здраве> ЕООД", "Кафе 'Ъгъла' ЕТ",
        "Минимаркет \"Слънце\" & син", "Хипер Маркет Родопи АД", "ЕТ \"Петров - 95\"", "Ресторант <Старата къща>",
        "Денис & Ко ООД", "Супермаркет \"Лозенец\"", "Бакалия 'При Вуте'", "Хотел \"Морска звезда\" ООД"};
    const char* streets[] = {"ул. \"Витоша\"", "бул. \"България\"", "ул. \"Иван Вазов\"", "ул. \"Шипка\"",
        "бул. \"Христо Ботев\"", "ул. \"Раковски\""};
    const char* contacts[]
        = {"Мария Георгиева", "Георги Димитров", "Елена Николова", "Петър Стоянов", "Десислава Иванова"};
    const BranchCode branches[] = {{QStringLiteral("10"), QStringLiteral("Търговия на дребно"), QStringLiteral("9001")},
        {QStringLiteral("20"), QStringLiteral("Заведения & хотели"), QStringLiteral("9002")},
        {QStringLiteral("30"), QStringLiteral("Аптеки <дрогерии>"), QStringLiteral("9003")}};
    const int nameCount = int(std::size(names));
    for (int n = 0; n < count; ++n) {
        Client client;
        const QString base = QString::fromUtf8(names[n % nameCount]);
        // The first round uses the names as they are, and later rounds add the round's number to
        // keep them distinct. With twelve names, client 12 is the first name again with " 2" after
        // it.
        client.name = n < nameCount ? base : base + QStringLiteral(" %1").arg(n / nameCount + 1);
        // The remainder of n by 3 decides the companies: 0 gives an empty list, 1 both companies,
        // 2 distribution alone. Branch code and object count follow the same remainder, so the
        // clients of distribution alone are also the ones with three objects.
        client.companyIds = n % 3 == 2 ? QStringList{kCompanyDistribution} : n % 3 == 1 ? both() : QStringList();
        // Client party ids start at 70001 and object party ids at 80001, so the two ranges stay
        // apart for up to 10000 clients.
        client.partyId = QString::number(70001 + n);
        client.vatNumber = QStringLiteral("BG%1").arg(200000000 + n * 7919);
        // The registration number is the VAT number without "BG". Client 1 has BG200007919 and so
        // 200007919, whose nine digits pass the length check of the registry search.
        client.registrationNumber = client.vatNumber.mid(2);
        client.countryId = QStringLiteral("801");
        client.branchCode = branches[n % 3];
        const int objectCount = 1 + n % 3;
        for (int o = 0; o < objectCount; ++o) {
            // The objects of one client lie in successive towns, wrapping round at the end of the
            // table: client 5 has Стара Загора, София and Пловдив.
            const Town& town = towns[(n + o) % std::size(towns)];
            ClientObject object;
            // Every client has a block of ten ids, of which at most three are used. Object 1 of
            // client 2 gets 6001 + 20 + 1 = 6022. More than ten objects to a client would run into
            // the next block.
            object.id = QString::number(6001 + n * 10 + o);
            object.companyIds = client.companyIds;
            object.partyId = QString::number(80001 + n * 10 + o);
            // Latitude moves with the object and longitude with the client, so that objects in the
            // same town do not share one point. Client 6 is back in София, 0.024 degrees east of
            // client 0.
            object.latitude = QString::number(town.latitude + 0.003 * o, 'f', 6);
            object.longitude = QString::number(town.longitude + 0.004 * n, 'f', 6);
            object.weekday = QString::number((n + o) % 7);
            // The first object is visited in both kinds of week, the second only in odd weeks and
            // the third only in even ones.
            object.evenWeeks = o != 1;
            object.oddWeeks = o != 2;
            // Clients with an odd index pay by bank transfer within 30 days, the others in cash
            // with no days; paymentDays below uses the same test and must stay in step. The method
            // is fixed for every fourth client, starting with client 3, and these are all bank
            // transfer clients.
            object.paymentMethod = n % 2 ? QStringLiteral("602") : QStringLiteral("601");
            object.paymentMethodAlterable = n % 4 == 3 ? QStringLiteral("не") : QStringLiteral("да");
            object.deliveryDays = QString::number(1 + o);
            object.paymentDays = n % 2 ? QStringLiteral("30") : QStringLiteral("0");
            object.name = o == 0 ? QStringLiteral("%1 - централен").arg(QString::fromUtf8(town.name))
                                 : QStringLiteral("Обект %1 - %2").arg(o + 1).arg(QString::fromUtf8(town.name));
            object.address
                = QStringLiteral("гр. %1, %2 %3")
                      .arg(QString::fromUtf8(town.name), QString::fromUtf8(streets[(n + o) % std::size(streets)]))
                      .arg(10 + n * 3 + o);
            object.telephone
                = QStringLiteral("%1 %2").arg(QString::fromUtf8(town.phonePrefix)).arg(9100000 + n * 37 + o);
            object.email = QStringLiteral("obekt%1.%2@primer.bg").arg(n + 1).arg(o + 1);
            object.division = o == 0 ? QStringLiteral("Централа") : QStringLiteral("Филиал");
            object.contactPerson = QString::fromUtf8(contacts[(n + o) % std::size(contacts)]);
            // Only the first object takes the client's branch code; the others keep the default,
            // so both cases occur in the data.
            if (o == 0)
                object.branchCode = client.branchCode;
            client.objects.push_back(object);
        }
        company.clients.create(client);
    }
}

// Makes products from twelve kinds, with codes, prices and stock worked out from the index n. The
// category and unit of a kind are ids from the reference lists, not names.
void addProducts(DemoCompany& company, int count)
{
    struct Kind {
        const char* name;
        const char* category;
        const char* unit;
        double price;
    };
    const Kind kinds[] = {{"Сок \"Ябълка & Мента\" 1 л", "401", "503", 2.35},
        {"Минерална вода 'Горна баня' 1.5 л", "401", "503", 0.89},
        {"Кисело мляко 3.6% <Родопа> 400 г", "402", "501", 1.29}, {"Сирене краве БДС 1 кг", "402", "502", 12.90},
        {"Кафе мляно \"Арабика\" 250 г", "403", "501", 7.45}, {"Чай билков <Мента & Лайка>", "403", "501", 2.10},
        {"Вафла 'Боровец' 40 г", "404", "501", 0.65}, {"Шоколад \"Млечен\" 100 г", "404", "501", 2.79},
        {"Препарат за съдове <Лимон> 1 л", "405", "503", 3.20},
        {"Прах за пране & омекотител 3 кг", "405", "502", 15.60}, {"Лимонада \"Домашна\" 2 л стек", "401", "504", 9.80},
        {"Бисквити 'Закуска' кашон", "404", "505", 24.00}};
    const int kindCount = int(std::size(kinds));
    for (int n = 0; n < count; ++n) {
        const Kind& kind = kinds[n % kindCount];
        Product product;
        const QString base = QString::fromUtf8(kind.name);
        product.name = n < kindCount ? base : base + QStringLiteral(" (серия %1)").arg(n / kindCount + 1);
        // The number is padded to five digits, so the first code is P01001. The barcode below is
        // "380" followed by ten digits, for instance 3801000000007 for product 1.
        product.code = QStringLiteral("P%1").arg(1001 + n, 5, 10, QLatin1Char('0'));
        product.barcode = QStringLiteral("380%1").arg(1000000000LL + n * 7, 10, 10, QLatin1Char('0'));
        product.measureUnit = QString::fromLatin1(kind.unit);
        product.categoryId = QString::fromLatin1(kind.category);
        // The company follows from the category and repeats what the category list says: 405 is
        // for distribution only and 403 for trade only. Products of the other categories have an
        // empty list.
        product.companyIds = product.categoryId == QLatin1String("405") ? QStringList{kCompanyDistribution}
            : product.categoryId == QLatin1String("403")                ? QStringList{kCompanyTrade}
                                                                        : QStringList();
        // Each further round of the kinds adds 0.05, and the sum is rounded to two decimals. A
        // kind at 2.35 costs 2.40 in the second round.
        product.listPrice = std::round((kind.price + 0.05 * (n / kindCount)) * 100) / 100;
        // Eight per cent below the rounded list price, rounded again: 2.40 gives 2.208 and so
        // 2.21.
        product.standardPrice = std::round(product.listPrice * 0.92 * 100) / 100;
        product.accent = n % 5 == 0;
        // Store 201 has between 40 and 199 of each product, while the other two can be down to 0,
        // as they are for the first product. At most 19 are reserved, and only in store 201, so a
        // reservation never exceeds the stock there.
        product.stock = {{QStringLiteral("201"), double(40 + (n * 13) % 160)},
            {QStringLiteral("202"), double((n * 7) % 50)}, {QStringLiteral("203"), double((n * 3) % 24)}};
        product.reserved = {{QStringLiteral("201"), double((n * 5) % 20)}};
        company.products.create(product);
    }
}

} // namespace

// The account code matches in any case, as it does in user().
const Account* DemoCompany::account(const QString& code) const
{
    for (const Account& candidate : accounts)
        if (candidate.code.compare(code, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

// Here the database name has to match exactly, including case.
const Account* DemoCompany::accountOfDatabase(const QString& database) const
{
    for (const Account& candidate : accounts)
        if (candidate.database() == database)
            return &candidate;
    return nullptr;
}

// The user name must match exactly, while the account code may be in any case. The password is not
// compared here; that is left to the caller.
const User* DemoCompany::user(const QString& accountCode, const QString& name) const
{
    for (const User& candidate : users)
        if (candidate.name == name && candidate.accountCode.compare(accountCode, Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

Client* DemoCompany::clientOfObject(const QString& objectId)
{
    for (const Client* listed : clients.list()) {
        // The list gives read-only clients, so the client is fetched again by id to return one the
        // caller may change. The result is the owner and not the object, which the caller has to
        // find among the client's objects.
        Client* client = clients.find(listed->id);
        for (const ClientObject& object : client->objects)
            if (object.id == objectId)
                return client;
    }
    return nullptr;
}

const DeliveryMethod* DemoCompany::deliveryMethod(const QString& id) const
{
    for (const DeliveryMethod& method : deliveryMethods)
        if (method.id == id)
            return &method;
    return nullptr;
}

DemoCompany makeDemoCompany(const DemoSignIn& demo, const DemoSize& size)
{
    DemoCompany company;
    // The database name uses the account code in lower case: a code "ABC" gives "demo_abc".
    company.accounts
        = {{demo.accountCode, QStringLiteral("vantor_srv"), QStringLiteral("demo_%1").arg(demo.accountCode.toLower())}};
    // The first user has the name and password passed in. All three carry the code of the one
    // account, since user() finds nobody whose account code differs.
    company.users = {
        {demo.username, demo.password, demo.accountCode, QStringLiteral("Иван Петров"), QStringLiteral("11"),
            QStringLiteral("9011"), QStringLiteral("trader"), true},
        {QStringLiteral("maria"), QStringLiteral("Maria#2026"), demo.accountCode,
            QStringLiteral("Мария \"Мими\" Колева"), QStringLiteral("12"), QStringLiteral("9012"),
            QStringLiteral("distributor"), true},
        {QStringLiteral("sklad"), QStringLiteral("Sklad#2026"), demo.accountCode, QStringLiteral("Склад & Логистика"),
            QStringLiteral("13"), QStringLiteral("9013"), QStringLiteral("trader"), false},
    };
    addReferenceLists(company);
    addClients(company, size.clients);
    addProducts(company, size.products);
    return company;
}

} // namespace standin
